/*
 * Runs a chest that offers equipment and grants the one chosen. Init resolves the record's ids
 * into items with matching tiers and dresses the chest in the last tier read. OpenGiftBox drops
 * locked items, sends the hero over and starts a routine that plays the opening, waits, and passes
 * the items to the selection screen. The screen calls back into PlayerSelectedItem, which marks
 * the record, grants the item, closes the offer and then asks for a save. The items and tiers are
 * parallel lists, so whatever changes one must change the other.
 */
#include "level/objects/placed/ItemSelectionChest.h"

#include <algorithm>
#include <utility>

#include "analytics/AnalyticsService.h"
#include "combat/BattleServices.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "combat/RewardGrants.h"
#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/PrefabsConfig.h"
#include "config/QuestConfig.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"
#include "level/generation/Level.h"
#include "level/objects/ChestScreens.h"
#include "level/objects/Dropper.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/objects/PlayerResources.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

// A used chest is hidden and returns early, leaving the lists, textures and glow as they were.
void ItemSelectionChest::Init(LevelSection* section, const ItemSelectionChestData& data) {
  PlacedObject::Init(section, data);
  _selectionMade = data.SelectionMade;
  if (_selectionMade) {
    gameObject().SetActive(false);
    return;
  }
  // Both lists start again, so the items and their tiers stay in step.
  _items.clear();
  _itemTiers.clear();
  _currentTier = ItemTier::Common;
  const auto* finder = ConfigFinder::Instance();
  const AllEquipmentConfig* equipment = finder ? finder->AllEquipmentConfig() : nullptr;
  // Choosing between the stored list and an empty temporary yields a new vector, which the const
  // reference keeps alive to the end of the method; absent lists simply read as empty.
  const auto& ids = data.ItemIDs ? *data.ItemIDs : std::vector<std::string>{};
  const auto& tiers = data.ItemTiers ? *data.ItemTiers : std::vector<ItemTier>{};
  for (size_t i = 0; i < ids.size(); ++i) {
    // An id past the end of the tiers keeps the tier before it: with two ids and one tier, the
    // second id takes the first's tier and an error is logged. With no tiers at all it is Common.
    if (i < tiers.size())
      _currentTier = tiers[i];
    else
      engine::Log::Error("No tiers set!");
    auto item = equipment ? equipment->GetEquipmentConfigFromID(ids[i], _currentTier) : nullptr;
    // An id that resolves to nothing adds to neither list, which keeps them in step, though its
    // tier still counts as the current one.
    if (!item) continue;
    _items.push_back(std::move(item));
    _itemTiers.push_back(_currentTier);
  }
  // The tier is used as an index below, so the textures are touched only when there is exactly one
  // per tier.
  if (_tierTextures.size() == static_cast<size_t>(cItemTierCount)) {
    for (const auto& ref : _renderers)
      if (engine::Renderer* r = ref.Get())
        if (auto material = r->material())
          material->SetTexture("_BaseTexture", _tierTextures[static_cast<size_t>(_currentTier)]);
  } else {
    engine::Log::Error("ItemSelectionChest tier textures not equal to number of tiers, texture not set");
  }
  const ItemTierUISettings* look = equipment ? equipment->GetItemTierUISettingsForTier(_currentTier) : nullptr;
  if (engine::ParticleSystem* glow = _chestGlowParticles.Get()) {
    if (look) {
      engine::Color colour = look->TierColour;
      // The glow takes the tier's colour at half opacity, whatever alpha the settings hold.
      colour.a = 0.5f;
      glow->main.startColor = colour;
    }
    glow->Play();
  }
}

void ItemSelectionChest::OpenGiftBox() {
  if (_selectionMade) return;
  // Opening again before the offer appears drops the pending routine, so only the newest one goes
  // on to the screen.
  StopRoutine(_opening);
  // The locked stand-in is never offered; its tier goes with it.
  for (size_t i = _items.size(); i-- > 0;)
    if (_items[i] && _items[i]->UniqueID == cAbilityLockedID) {
      // The loop runs from the back so that an erase shifts only entries already seen. With a
      // locked item at 0 of 2, index 1 is checked first, then 0 is erased and the other item moves
      // down with its tier.
      _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < _itemTiers.size()) _itemTiers.erase(_itemTiers.begin() + static_cast<std::ptrdiff_t>(i));
    }
  // The theme song and the ambience make way for the chest.
  Battle::PlaySoundWithValue("FadeOutThemeSong", 0.3f);
  // The hero walks to the activation circle, or to the chest itself if there is none.
  engine::Transform* circle = ActivationAreaCircle() ? ActivationAreaCircle() : &transform();
  engine::Ref<ItemSelectionChest> self(this);
  WalkCharacterTo(&transform(), circle->position(), [self] {
    auto* players = Service<PlayerController>::Get();
    Character* hero = players ? players->Character() : nullptr;
    if (self && hero) hero->FaceDirection(self->transform().position() - hero->transform().position());
  });
  // The handle is kept so that a later opening can stop this routine and Opening() can report it.
  _opening = StartRoutine(OpenRoutine());
}

engine::Routine ItemSelectionChest::OpenRoutine() {
  if (_animation && _openAnimation) _animation->Play(_openAnimation);
  if (auto* vfx = _openChestVFX.Get()) vfx->Play();
  Battle::PlaySound("ChestOpen");
  if (auto* glow = _chestGlowParticles.Get()) glow->Stop();
  // Waits one second beyond the clip: a 0.6 second clip gives 1.6 seconds, no clip gives 1.
  co_await engine::WaitForSeconds((_openAnimation ? _openAnimation->length : 0.0f) + 1.0f);
  // The opening is over once the wait ends, so the handle is cleared before the offer, on the path
  // without a screen too.
  _opening.Reset();
  auto* screen = Service<ItemSelectionScreen>::Get();
  if (!screen) {
    engine::Log::Error("[ItemSelectionChest] No item selection screen to offer the items on");
    ReleaseCharacter();
    co_return;
  }
  LevelSection* section = Section();
  // The quest's chest tier wins over the tier read from the record, which serves only when the
  // section has no quest config.
  const ItemTier tier = section && section->_questConfig
                            ? static_cast<ItemTier>(section->_questConfig->EquipmentChestTier)
                            : _currentTier;
  engine::Ref<ItemSelectionChest> self(this);
  // The screen may answer long after this routine has ended, so the callback tests its reference
  // to the chest.
  screen->OfferTwoItems(_items, tier, true, [self](const std::shared_ptr<ItemConfig>& chosen) {
    if (self) self->PlayerSelectedItem(chosen);
  });
  for (const auto& item : _items) {
    if (!item) continue;
    engine::Log::Info("[ItemSelectionChest] Item to offer is: " + item->UniqueID);
    Track("Offered Equipment From Chest", *item);
  }
}

// Reports equipment only; other items are ignored. Any event text but the offered one is reported
// as a selection, so a third event would need its own branch.
void ItemSelectionChest::Track(const char* event, const ItemConfig& item) const {
  const auto* equipment = item.AsEquipment();
  if (!equipment) return;
  const AnalyticsService::Equipment tracked{equipment->EquipmentID, equipment->ResourceTitle,
                                            EnumName(equipment->ItemTier)};
  if (std::string(event) == "Offered Equipment From Chest")
    AnalyticsService::TrackOfferedEquipmentFromChest(tracked);
  else
    AnalyticsService::TrackSelectedEquipmentFromChest(tracked);
}

void ItemSelectionChest::PlayerSelectedItem(const std::shared_ptr<ItemConfig>& config) {
  if (_selectionMade || !config) return;
  AssignChest::PlayerSelectedItem();
  // The chest is marked used before anything is granted, so a second call during the grant returns
  // at the top.
  _selectionMade = true;
  _data.SelectionMade = true;
  if (auto* model = _model.Get()) model->SetActive(false);
  if (auto* area = _activationArea.Get()) area->SetActive(false);
  if (auto* vfx = _destroyChestVFX.Get()) vfx->Play();
  if (auto* vfx = _openChestVFX.Get()) vfx->Stop();
  if (auto* glow = _chestGlowParticles.Get()) glow->Clear();

  const bool isEquipment = config->AsEquipment() != nullptr;
  if (isEquipment) {
    // The store's one grant path; the save follows below, once.
    if (auto* grants = Service<RewardGrants>::Get())
      grants->ProcessItem({config, 1}, false);
    else
      engine::Log::Error("[ItemSelectionChest] No grant path for '" + config->UniqueID + "'");
  } else {
    // An item that is not equipment is granted nothing, yet the steps below still run and the
    // chest stays used.
    engine::Log::Error("Config type needs relevant destination to assign");
  }
  if (auto* screen = Service<ItemSelectionScreen>::Get()) screen->HideOffer();
  // The save is asked for after the record is marked and the grant made, so one checkpoint can
  // hold both.
  if (auto* saves = Service<SaveCheckpoints>::Get()) saves->CacheSaveCheckpoint();
  Track("Selected Equipment From Chest", *config);
  // Inside a quest the item is also added to that quest's loot; elsewhere this step is skipped.
  if (auto* loot = Service<QuestLoot>::Get(); loot && loot->IsInQuest()) loot->AddResourceItemAwardedFromQuest(*config);
}

void ItemSelectionChest::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.ItemSelectionChestData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::ItemOfferChest), "item selection chest", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<ItemSelectionChest>(*go);
    placing.objects.Track(o);
    // A used chest is still built and tracked; Init then hides it.
    o.Init(placing.section, r);
  }
}

}  // namespace Quenzo
