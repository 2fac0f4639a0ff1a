/*
 * Extends the basic item slot with what a receiving slot needs: a fixed object name, a faint
 * outline of its item type while empty, and an alert when the next upgrade is affordable. Filling
 * and emptying both go through the base class first and then set these extras. A press depends on
 * the mode the slot was last filled in: on the fuse screen it takes the item out again, elsewhere
 * it opens the item's information.
 */
#include "screens/equipment/EquippableDestinationContainer.h"

#include "combat/Character.h"
#include "config/EquipmentConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "loadout/CharacterEquipment.h"
#include "screens/Screens.h"
#include "screens/equipment/EquipmentFuseViewModel.h"
#include "screens/equipment/EquipmentInfoViewModel.h"
#include "screens/equipment/EquipmentScreens.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

EquippableDestinationContainer* EquippableDestinationContainer::BuildFor(Transform& parent, const std::string& name,
                                                                         Vector2 anchor, Vector2 position, float size,
                                                                         EquipmentType type, bool showTypeOutline) {
  auto& go = MakeSlotObject(parent, name, anchor, position, size);
  auto* slot = go.AddComponent<EquippableDestinationContainer>();
  slot->LayoutSlot(size);
  slot->_equipmentType = type;
  // Has to be set before SetAsEmpty below, which names the object from it.
  slot->_slotName = name;
  if (showTypeOutline) {
    slot->_backgroundItemTypeImage = UiKit::Icon(slot->transform(), "TypeOutline", TypeIconOf(type), {0.5f, 0.5f},
                                                 {0, 0}, {size * 0.6f, size * 0.6f});
    slot->_backgroundItemTypeImage->color = Color{1, 1, 1, 0.35f};
    slot->_backgroundItemTypeImage->raycastTarget = false;
    // Moved to the front of the sibling order, so the outline is drawn behind the slot's other
    // children.
    slot->_backgroundItemTypeImage->transform().SetSiblingIndex(0);
  }
  UiKit::SetActive(slot->_upgradeAlertIcon.Get(), false);
  slot->SetAsEmpty();
  return slot;
}

// The base call comes first because IsEmpty looks at the data it stores. A null entry leaves the
// slot empty, which brings the outline back.
void EquippableDestinationContainer::InitCharacterItem(const CharacterItemsData* entry, CharacterEquipmentMode mode) {
  CharacterItemSlotContainer::InitCharacterItem(entry, mode);
  gameObject().SetName(_slotName);
  if (_backgroundItemTypeImage) _backgroundItemTypeImage->gameObject().SetActive(IsEmpty());
  if (mode == CharacterEquipmentMode::EquipmentScreen) RefreshIfCanAffordUpgrade();
}

// The level limit is checked before the price: with a maximum of 10, an item of level 10 fails 10
// < 10 and shows no alert, while one of level 9 is asked about level 10. An empty slot or an item
// without configuration shows none either.
void EquippableDestinationContainer::RefreshIfCanAffordUpgrade() {
  bool show = false;
  const auto* item = Item();
  auto* equipment = HeroEquipment();
  if (item && equipment)
    if (auto config = EquipmentConfigOf(*item))
      show = item->ItemLevel < config->MaxItemLevel &&
             equipment->CheckIfPlayerCanAffordUpgradeForLevel(*item, item->ItemLevel + 1);
  UiKit::SetActive(_upgradeAlertIcon.Get(), show);
}

void EquippableDestinationContainer::SetAsEmpty() {
  CharacterItemSlotContainer::SetAsEmpty();
  gameObject().SetName(_slotName);
  UiKit::SetActive(_upgradeAlertIcon.Get(), false);
  if (_backgroundItemTypeImage) _backgroundItemTypeImage->gameObject().SetActive(true);
}

void EquippableDestinationContainer::OnPressEquipmentSlot() {
  const auto* item = Item();
  if (!item) return;
  // Copied because Item points at the slot's own data, which SetAsEmpty clears below.
  const auto record = *item;
  if (_characterEquipmentMode == CharacterEquipmentMode::FuseScreen) {
    if (auto* fuse = FindScreen<EquipmentFuseViewModel>()) {
      fuse->CancelledFuseOnItem(record);
      SetAsEmpty();
      // Comes last, so the progress is worked out after the item was cancelled and its slot
      // emptied.
      fuse->RefreshFuseProgress();
    }
    return;
  }
  if (auto* info = EnsureScreenOnTop<EquipmentInfoViewModel>("EquipmentInfoViewModel"))
    info->ShowEquippedEquipmentInfo(record);
}

}  // namespace Quenzo
