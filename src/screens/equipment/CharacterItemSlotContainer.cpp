/*
 * Draws an equipment item or a resource in a square slot and decides what a press on it opens.
 * LayoutSlot creates the pictures, texts and marks once; InitCharacterItem then stores a copy of
 * the entry and fills them, or empties the slot. The screen mode chooses the marks: the normal
 * grid compares the item with what the hero wears, while the fuse screen reads the selection held
 * by EquipmentFuseViewModel. Slots are reused, so each path must also switch off what an earlier
 * entry left on. The press handler works from the stored copy and the same mode.
 */
#include "screens/equipment/CharacterItemSlotContainer.h"

#include "combat/Character.h"
#include "config/AllEquipmentConfig.h"
#include "config/EquipmentConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "loadout/CharacterEquipment.h"
#include "screens/Screens.h"
#include "screens/equipment/EquipmentFuseViewModel.h"
#include "screens/equipment/EquipmentInfoViewModel.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentViewModel.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;
using Data = ClientServerShared::CharacterEquipmentData;

namespace {

// Marks start hidden and take no raycasts, so a press on one still reaches the slot's button.
GameObject* Badge(Transform& parent, const char* name, const char* glyph, Vector2 anchor, Vector2 position, float size,
                  Color colour) {
  auto* panel = UiKit::Panel(parent, name, anchor, position, {size, size}, colour);
  panel->raycastTarget = false;
  UiKit::Label(panel->transform(), glyph, size * 0.7f);
  panel->gameObject().SetActive(false);
  return &panel->gameObject();
}

}  // namespace

GameObject& CharacterItemSlotContainer::MakeSlotObject(Transform& parent, const std::string& name, Vector2 anchor,
                                                       Vector2 position, float size) {
  auto* rt = UiKit::Rect(parent, name, anchor, position, {size, size});
  return rt->gameObject();
}

// Lengths are fractions of the size, so a slot scales as a whole: at 100 the picture is 72 wide,
// the type icon 28 and a mark 26.
void CharacterItemSlotContainer::LayoutSlot(float size) {
  auto& t = transform();
  _rectTransform = GetComponent<engine::RectTransform>();
  _backgroundTierImageContainer = gameObject().AddComponent<Image>();
  _backgroundTierImageContainer->color = cEmptyBackground;
  _equipmentSlotContainerButton = gameObject().AddComponent<Button>();
  Ref<CharacterItemSlotContainer> self(this);
  _equipmentSlotContainerButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressEquipmentSlot();
  });
  auto* item = UiKit::Fill(t, "ItemContainer");
  // Holds the picture, type icon, level and quantity, so one switch hides them together. The marks
  // and the dark cover hang from the slot itself and have to be switched one by one.
  _itemContainer = &item->gameObject();
  _itemImage = UiKit::Icon(item->transform(), "ItemImage", "", {0.5f, 0.5f}, {0, 0}, {size * 0.72f, size * 0.72f});
  _itemImage->raycastTarget = false;
  _itemTypeImage = UiKit::Icon(item->transform(), "TypeIcon", "", {0, 1}, {size * 0.16f, -size * 0.16f},
                               {size * 0.28f, size * 0.28f});
  _itemTypeImage->raycastTarget = false;
  auto* levelBg = UiKit::Panel(item->transform(), "LevelBadge", {1, 0}, {-size * 0.17f, size * 0.15f},
                               {size * 0.32f, size * 0.26f}, Color{0.08f, 0.08f, 0.12f, 0.85f});
  levelBg->raycastTarget = false;
  _itemLevelBGImage = &levelBg->gameObject();
  _itemLevelText = UiKit::Label(levelBg->transform(), "", size * 0.2f);
  auto* quantity = UiKit::Rect(item->transform(), "Quantity", {0.5f, 0}, {0, size * 0.14f}, {size, size * 0.26f});
  _itemQuantityText = UiKit::Label(quantity->transform(), "", size * 0.22f);
  _currentlyEquippedContainer =
      Badge(t, "WornMark", "E", {1, 1}, {-size * 0.14f, -size * 0.14f}, size * 0.26f, Color{0.2f, 0.6f, 0.3f, 1});
  // Shares its corner with the worn mark. The normal grid clears the worn mark and the fuse screen
  // clears this one, which keeps them from overlapping.
  _strongerItemIcon = Badge(t, "StrongerIcon", "\xE2\x96\xB2", {1, 1}, {-size * 0.14f, -size * 0.14f}, size * 0.26f,
                            Color{0.15f, 0.55f, 0.2f, 1});
  _upgradeAlertIcon = Badge(t, "UpgradeAlert", "\xE2\x86\x91", {1, 1}, {-size * 0.14f, -size * 0.42f}, size * 0.26f,
                            Color{0.9f, 0.55f, 0.1f, 1});
  _fuseAlertIcon =
      Badge(t, "FuseAlert", "F", {0, 0}, {size * 0.14f, size * 0.14f}, size * 0.26f, Color{0.6f, 0.3f, 0.85f, 1});
  auto* cannot = UiKit::Panel(t, "CannotSelect", {0.5f, 0.5f}, {0, 0}, {size, size}, Color{0, 0, 0, 0.6f});
  cannot->raycastTarget = false;
  _cannotSelectContainer = &cannot->gameObject();
  _cannotSelectContainer->SetActive(false);
  _itemContainer->SetActive(false);
}

// Can be called on each refill, since it does its work once. It looks the rect up itself for a
// slot that LayoutSlot has not given one.
void CharacterItemSlotContainer::Init() {
  if (_initiated) return;
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  _initiated = true;
}

// Points into the slot's own stored entry, so don't keep the result past the next
// InitCharacterItem or SetAsEmpty.
const Data* CharacterItemSlotContainer::Item() const {
  return _characterItemsData && _characterItemsData->CharacterEquipmentData
             ? &*_characterItemsData->CharacterEquipmentData
             : nullptr;
}

bool CharacterItemSlotContainer::StrongerShown() const { return ObjectShown(_strongerItemIcon.Get()); }
bool CharacterItemSlotContainer::WornShown() const { return ObjectShown(_currentlyEquippedContainer.Get()); }
bool CharacterItemSlotContainer::FuseAlertShown() const { return ObjectShown(_fuseAlertIcon.Get()); }
bool CharacterItemSlotContainer::CannotSelectShown() const { return ObjectShown(_cannotSelectContainer.Get()); }
bool CharacterItemSlotContainer::UpgradeAlertShown() const { return ObjectShown(_upgradeAlertIcon.Get()); }

void CharacterItemSlotContainer::InitCharacterItem(const CharacterItemsData* entry, CharacterEquipmentMode mode) {
  Init();
  // Stored before the slot is filled, because SetSlotContainerUI and later presses both read it.
  _characterEquipmentMode = mode;
  if (!entry || (!entry->CharacterEquipmentData && !entry->ResourceQuantityData)) {
    SetAsEmpty();
    return;
  }
  // A copy, so a press can still use the entry after the caller's list has changed.
  _characterItemsData = *entry;
  SetSlotContainerUI(*entry);
}

void CharacterItemSlotContainer::SetSlotContainerUI(const CharacterItemsData& entry) {
  if (entry.CharacterEquipmentData) {
    const Data& item = *entry.CharacterEquipmentData;
    // The bot and the tests find an item's slot by its seed.
    gameObject().SetName("EquipmentSlot-" + item.EquipmentItemSeed.value_or(""));
    if (auto config = EquipmentConfigOf(item)) SetSlotContainerUIFromConfig(*config);
    if (_itemLevelText) _itemLevelText->text = std::to_string(item.ItemLevel);
    // Runs after the config has been applied, since that step hides the worn mark, which fuse mode
    // may need to show.
    if (_characterEquipmentMode == CharacterEquipmentMode::FuseScreen) {
      SetUIForFuseMode(entry);
    } else {
      CheckIfEquipmentItemIsStrongerThanEquipped(item);
      SetCannotSelectContainerActiveState(false);
      UiKit::SetActive(_currentlyEquippedContainer.Get(), false);
      SetFuseAlertContainerActiveState(false);
    }
  } else if (entry.ResourceQuantityData) {
    gameObject().SetName("ResourceSlot");
    SetContainerUIFromResourceQuantityData(*entry.ResourceQuantityData);
  }
}

void CharacterItemSlotContainer::SetAsEmpty() {
  // With the entry gone, a later press finds nothing and returns.
  _characterItemsData.reset();
  gameObject().SetName("ItemSlot");
  if (_backgroundTierImageContainer) _backgroundTierImageContainer->color = cEmptyBackground;
  UiKit::SetActive(_itemTypeImage.Get(), false);
  UiKit::SetActive(_itemLevelBGImage.Get(), false);
  UiKit::SetActive(_itemContainer.Get(), false);
  UiKit::SetActive(_strongerItemIcon.Get(), false);
  SetCannotSelectContainerActiveState(false);
  SetFuseAlertContainerActiveState(false);
  UiKit::SetActive(_currentlyEquippedContainer.Get(), false);
}

void CharacterItemSlotContainer::SetSlotContainerUIFromConfig(const EquipmentConfig& config) {
  SetContainerUIFromItemConfig(config);
}

// Serves abilities as well as equipment. The type icon and level badge apply to equipment alone,
// so for another kind of item they are hidden in case the slot showed equipment before.
void CharacterItemSlotContainer::SetContainerUIFromItemConfig(const ItemConfig& config) {
  UiKit::SetActive(_itemContainer.Get(), true);
  if (_itemImage) {
    // AbilitySlotContainer switches the picture off by itself when empty, so showing the item
    // container is not enough.
    _itemImage->gameObject().SetActive(true);
    _itemImage->spriteName = config.Sprite;
  }
  if (_backgroundTierImageContainer)
    _backgroundTierImageContainer->color = AllEquipmentConfig::TierColourOf(config.ItemTier);
  if (const auto* equipment = config.AsEquipment()) {
    if (_itemTypeImage) _itemTypeImage->spriteName = TypeIconOf(equipment->EquipmentType);
    UiKit::SetActive(_itemTypeImage.Get(), true);
    UiKit::SetActive(_itemLevelBGImage.Get(), true);
    UiKit::SetActive(_currentlyEquippedContainer.Get(), false);
  } else {
    UiKit::SetActive(_itemTypeImage.Get(), false);
    UiKit::SetActive(_itemLevelBGImage.Get(), false);
  }
  // The slot may have shown a resource before, and only resources have a quantity.
  UiKit::SetActive(_itemQuantityText.Get(), false);
}

// Clears the equipment marks first, as a resource has no tier, level or worn state to compare. A
// quantity of 25 is shown as "x25".
void CharacterItemSlotContainer::SetContainerUIFromResourceQuantityData(const ResourceQuantityData& resource) {
  UiKit::SetActive(_itemContainer.Get(), true);
  UiKit::SetActive(_itemTypeImage.Get(), false);
  UiKit::SetActive(_itemLevelBGImage.Get(), false);
  UiKit::SetActive(_strongerItemIcon.Get(), false);
  UiKit::SetActive(_currentlyEquippedContainer.Get(), false);
  SetCannotSelectContainerActiveState(false);
  SetFuseAlertContainerActiveState(false);
  if (_itemImage) {
    _itemImage->gameObject().SetActive(true);
    _itemImage->spriteName = resource.ResourceConfig ? resource.ResourceConfig->Sprite : std::string();
  }
  const auto* catalogue = EquipmentCatalogue();
  if (_backgroundTierImageContainer)
    _backgroundTierImageContainer->color = catalogue ? catalogue->StandardItemColour : Color::gray;
  UiKit::SetActive(_itemQuantityText.Get(), true);
  if (_itemQuantityText) _itemQuantityText->text = "x" + std::to_string(resource.Quantity);
}

void CharacterItemSlotContainer::CheckIfEquipmentItemIsStrongerThanEquipped(const Data& item) {
  // Hidden first, so the mark also stays off when the catalogue or the hero's equipment is not
  // there to compare with.
  UiKit::SetActive(_strongerItemIcon.Get(), false);
  const auto* catalogue = EquipmentCatalogue();
  auto* equipment = HeroEquipment();
  if (catalogue && equipment &&
      EquipmentGridRules::IsStrongerThanEquipped(item, equipment->CurrentlyEquippedItems(), *catalogue))
    UiKit::SetActive(_strongerItemIcon.Get(), true);
}

// Needs the fuse screen, the hero's equipment and an item; if one is absent it returns before
// touching the marks.
void CharacterItemSlotContainer::SetUIForFuseMode(const CharacterItemsData& entry) {
  auto* fuse = FindScreen<EquipmentFuseViewModel>();
  auto* equipment = HeroEquipment();
  if (!entry.CharacterEquipmentData || !fuse || !equipment) return;
  const Data& item = *entry.CharacterEquipmentData;
  bool worn = false;
  // Compared by seed rather than by equipment ID, so a second copy of a worn item is not marked as
  // worn.
  for (const auto& w : equipment->CurrentlyEquippedItems())
    if (w.EquipmentItemSeed == item.EquipmentItemSeed) worn = true;
  UiKit::SetActive(_currentlyEquippedContainer.Get(), worn);
  const auto& selection = fuse->EquipmentSelectedForFuse();
  if (fuse->HasBeganFusing() && fuse->CurrentActiveFuseData()) {
    const Data& f = *fuse->CurrentActiveFuseData();
    bool selected = false;
    for (const auto& s : selection)
      if (s.EquipmentItemSeed == item.EquipmentItemSeed) selected = true;
    // Despite the name, this is also false for an item already selected. An unselected copy with
    // the same type, tier and ID stays open, while the same item one tier higher, or a copy
    // already picked, is covered.
    const bool sameKind = item.EquipmentType == f.EquipmentType && item.ItemTier == f.ItemTier &&
                          item.EquipmentID == f.EquipmentID && !selected;
    SetCannotSelectContainerActiveState(!sameKind);
    // Selected copies are not left out here, so they carry the mark too until the selection is
    // full.
    SetFuseAlertContainerActiveState(!fuse->FuseSelectionFull() && item.EquipmentID == f.EquipmentID &&
                                     item.ItemTier == f.ItemTier);
  } else {
    // Before fusing starts nothing is covered, and the mark shows which items are owned in
    // sufficient number to fuse.
    SetFuseAlertContainerActiveState(equipment->CheckIfEquipmentOwnedQuantityEnoughForFusing(item));
    SetCannotSelectContainerActiveState(false);
  }
  UiKit::SetActive(_strongerItemIcon.Get(), false);
}

void CharacterItemSlotContainer::SetFuseAlertContainerActiveState(bool active) {
  UiKit::SetActive(_fuseAlertIcon.Get(), active);
}

void CharacterItemSlotContainer::SetCannotSelectContainerActiveState(bool active) {
  UiKit::SetActive(_cannotSelectContainer.Get(), active);
}

void CharacterItemSlotContainer::OnPressEquipmentSlot() {
  if (!_initiated) Log::Error("[FIX] Equipment Slot not initiated!");
  if (!_characterItemsData) return;
  // A resource opens a popup with its title and description at most, and never goes on to the
  // equipment screens.
  if (_characterItemsData->ResourceQuantityData) {
    const auto& resource = _characterItemsData->ResourceQuantityData->ResourceConfig;
    if (auto* ui = Service<UIService>::Get(); ui && resource)
      ui->ShowConfirmationPopup(resource->ResourceTitle, resource->ResourceDescription, nullptr, nullptr);
    return;
  }
  const Data* item = Item();
  if (!item) return;
  if (_characterEquipmentMode == CharacterEquipmentMode::FuseScreen) {
    // Epic is treated as the top tier, so the item is turned away before the fuse screen is
    // brought up.
    if (item->ItemTier == ItemTier::Epic) {
      if (auto* ui = Service<UIService>::Get())
        ui->ShowConfirmationPopup("Max Tier", "This item is already at max tier!", nullptr, nullptr);
      return;
    }
    if (auto* fuse = PushScreenToTop<EquipmentFuseViewModel>()) {
      // The slot is handed over before the item, so the fuse screen already has it while it
      // handles the selection.
      fuse->SetDummyOrigin(this);
      fuse->SelectedEquipmentToFuse(*item);
    }
    return;
  }
  if (!EquipmentConfigOf(*item)) return;
  // The equipment page is only looked up, not opened, so the information screen also works for
  // slots shown without that page.
  if (auto* page = FindScreen<EquipmentViewModel>()) page->SetDummyOrigin(this);
  if (auto* info = EnsureScreenOnTop<EquipmentInfoViewModel>("EquipmentInfoViewModel"))
    info->ShowEquipmentInfoWithResultStats(*item, true);
}

}  // namespace Quenzo
