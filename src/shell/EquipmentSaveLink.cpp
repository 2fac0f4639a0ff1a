/*
 * Joins the hero's equipment to the save in both directions: Update loads the saved equipment once
 * it can be reached, and PlayerEquipment hands the current lists back through the EquipmentSource
 * service.
 */
#include "shell/EquipmentSaveLink.h"

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "foundation/Service.h"
#include "loadout/CharacterEquipment.h"
#include "shell/boot/LoadingController.h"

namespace Quenzo {

EquipmentSaveLink::~EquipmentSaveLink() { OnDestroy(); }

void EquipmentSaveLink::Awake() { Service<EquipmentSource>::Register(this, true); }

void EquipmentSaveLink::OnDestroy() { Service<EquipmentSource>::Unregister(this); }

CharacterEquipment* EquipmentSaveLink::HeroEquipment() {
  auto* players = Service<PlayerController>::Get();
  Character* hero = players ? players->Character() : nullptr;
  return hero ? hero->GetPart<CharacterEquipment>() : nullptr;
}

// Tries again each frame, because the hero and the player data may turn up in either order; once
// the equipment reports itself loaded, nothing more happens.
void EquipmentSaveLink::Update() {
  CharacterEquipment* equipment = HeroEquipment();
  if (!equipment || equipment->Loaded()) return;
  auto* loading = Service<LoadingController>::Get();
  auto* playerData = loading ? loading->PlayerData() : nullptr;
  if (playerData && playerData->PlayerEquipmentData()) equipment->LoadSaved(*playerData->PlayerEquipmentData());
}

bool EquipmentSaveLink::PlayerEquipment(Items& owned, Items& equipped) const {
  const CharacterEquipment* equipment = HeroEquipment();
  // Until the load is done the answer is false and both output lists stay untouched, so unloaded
  // equipment is not mistaken for an empty collection.
  if (!equipment || !equipment->Loaded()) return false;
  owned = equipment->OwnedEquipment();
  equipped = equipment->CurrentlyEquippedItems();
  return true;
}

}  // namespace Quenzo
