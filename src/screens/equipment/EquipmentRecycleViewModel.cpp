/*
 * Shows an item beside its level 1 self with the refund, then carries out the recycle when the
 * button is pressed. Show(item, onRecycle) stores a copy of the item and turns the refund into
 * store items; the row displays that list and OnPressedRecycle hands the same list to the store,
 * so what is shown is what is granted. The press resets the item and processes the refund at once,
 * and RecycleRoutine afterwards only plays the claim visuals, closes the popups and refreshes the
 * page. The stored item doubles as the pending flag: once it is cleared, further presses do
 * nothing.
 */
#include "screens/equipment/EquipmentRecycleViewModel.h"

#include <fmt/format.h>

#include "combat/Character.h"
#include "config/AllEquipmentConfig.h"
#include "config/EquipmentConfig.h"
#include "config/ResourceConfig.h"
#include "config/ResourceQuantityData.h"
#include "economy/GrantCommit.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "loadout/CharacterEquipment.h"
#include "screens/Screens.h"
#include "screens/equipment/EquipmentInfoViewModel.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentViewModel.h"
#include "screens/itemselection/StoreItemRow.h"
#include "screens/menu/PopupScrim.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

// Builds the whole popup in code and leaves it switched off; the item, refund and callback arrive
// later through Show.
void EquipmentRecycleViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {900, 1000}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  auto& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -80}, {800, 90})->transform(), "RECYCLE", 56);
  // Lays out one tile and its level label and fills the references passed in. It runs twice, at x
  // -220 and 220, so the before and after sides share one layout.
  auto item = [&](const char* name, float x, Ref<Image>& bg, Ref<Image>& image, Ref<Image>& type, Ref<Text>& level) {
    bg = UiKit::Panel(p, name, {0.5f, 1}, {x, -320}, {240, 240}, Color::gray);
    image = UiKit::Icon(bg->transform(), "Image", "", {0.5f, 0.5f}, {0, 0}, {190, 190});
    type = UiKit::Icon(bg->transform(), "TypeIcon", "", {0, 1}, {32, -32}, {56, 56});
    level =
        UiKit::Label(UiKit::Rect(p, std::string(name) + "Level", {0.5f, 1}, {x, -480}, {300, 60})->transform(), "", 34);
  };
  item("Item", -220, _equipmentImageBackground, _equipmentImage, _equipmentTypeImage, _equipmentLevelText);
  item("RecycledItem", 220, _recycledEquipmentImageBackground, _recycledEquipmentImage, _recycledEquipmentTypeImage,
       _recycledLevelText);
  UiKit::Label(UiKit::Rect(p, "Arrow", {0.5f, 1}, {0, -320}, {120, 120})->transform(), "\xE2\x86\x92", 80);
  UiKit::Label(UiKit::Rect(p, "RefundTitle", {0.5f, 1}, {0, -545}, {800, 60})->transform(), "You get back", 36);
  _storeItemRowForRecycledItems =
      StoreItemRow::Create(p, "RecycleRefundRow", {0.5f, 1}, {0, -685}, {800, StoreItemRow::cTileSize}, false);
  // The handlers hold a Ref and test it, so a press that comes after the screen is gone does
  // nothing.
  Ref<EquipmentRecycleViewModel> self(this);
  _recycleButton = UiKit::MakeButton(p, "EquipmentRecycleButton", "RECYCLE", {0.5f, 0}, {0, 120}, {420, 120},
                                     Color{0.2f, 0.65f, 0.3f, 1});
  _recycleButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedRecycle();
  });
  auto* close = UiKit::MakeButton(p, "EquipmentRecycleCloseButton", "X", {1, 1}, {-60, -60}, {90, 90},
                                  Color{0.55f, 0.2f, 0.2f, 1});
  close->onClick.Subscribe(*this, [self] {
    if (self) self->Hide();
  });
  gameObject().SetActive(false);
}

void EquipmentRecycleViewModel::Show(PopupLevel level) {
  // Moved behind its siblings in order so that it draws over them.
  transform().SetAsLastSibling();
  Popup::Show(level);
}

void EquipmentRecycleViewModel::Show(const Data& item, Recycled onRecycle) {
  // A finished recycle leaves the button hidden, so each new item has to bring it back.
  UiKit::SetActive(_recycleButton.Get(), true);
  _characterEquipmentDataForRecycling = item;
  // May be empty; OnPressedRecycle tests it before calling.
  _onRecycle = std::move(onRecycle);
  const auto* catalogue = EquipmentCatalogue();
  auto config = EquipmentConfigOf(item);
  const Color tierColour = AllEquipmentConfig::TierColourOf(item.ItemTier);
  // Both sides get the same colour, sprite and type icon, since only the level differs between
  // them.
  for (auto* bg : {_equipmentImageBackground.Get(), _recycledEquipmentImageBackground.Get()})
    if (bg) bg->color = tierColour;
  for (auto* image : {_equipmentImage.Get(), _recycledEquipmentImage.Get()})
    if (image && config) image->spriteName = config->Sprite;
  for (auto* type : {_equipmentTypeImage.Get(), _recycledEquipmentTypeImage.Get()})
    if (type && config) type->spriteName = TypeIconOf(config->EquipmentType);
  // An item without a config is shown with a maximum of 1, and its images keep the sprites they
  // had. With a config maximum of 20, an item at level 5 reads "Level 5 / 20" on the left and
  // "Level 1 / 20" on the right.
  const int maxLevel = config ? config->MaxItemLevel : 1;
  if (_equipmentLevelText)
    _equipmentLevelText->text = "Level " + std::to_string(item.ItemLevel) + " / " + std::to_string(maxLevel);
  if (_recycledLevelText) _recycledLevelText->text = "Level 1 / " + std::to_string(maxLevel);
  // Without a catalogue the costs cannot be worked out, so the refund is a default Cost.
  _refund = catalogue ? EquipmentUpgradeRules::RecycleRefund(item, *catalogue) : EquipmentUpgradeRules::Cost{};
  Log::Info(fmt::format("scroll investment: {0} rune investment: {1} for level: {2} of equipment: {3} tier: {4}",
                        _refund.scrolls, _refund.runes, item.ItemLevel, item.EquipmentID.value_or(""),
                        EnumName(item.ItemTier)));
  auto scroll =
      catalogue ? catalogue->GetRequiredScrollResourceConfig(item.EquipmentID.value_or(""), item.ItemTier) : nullptr;
  // Emptied first, because the list is granted as it stands and leftovers from an earlier item
  // would be granted too.
  _storeItemConfigsFromRecycling.clear();
  auto refundItem = [this](const std::string& id, std::shared_ptr<ResourceConfig> resource, int quantity) {
    // Drops a part of the refund that has no resource or no positive quantity, so an item that
    // cost runes but no scrolls gets a single entry.
    if (!resource || quantity <= 0) return;
    auto storeItem = std::make_shared<StoreItemConfig>();
    storeItem->StoreItemUniqueID = id;
    storeItem->StoreItemCategory = StoreItemCategory::Resource;
    storeItem->HasResourceData = true;
    storeItem->ResourceQuantityData = ResourceQuantityData{std::move(resource), quantity};
    _storeItemConfigsFromRecycling.push_back(std::move(storeItem));
  };
  // The runes as a copy of the store's own rune item, so the tile looks and flies as it does there.
  auto* store = Service<StoreService>::Get();
  auto runeItem = store && store->Config() ? store->Config()->FindStoreItemConfig("rune") : nullptr;
  if (runeItem && runeItem->ResourceQuantityData.ResourceConfig && _refund.runes > 0) {
    // A copy, because the store's own config is shared and writing the quantity into it would
    // change the store's offer.
    auto copy = std::make_shared<StoreItemConfig>(*runeItem);
    copy->ResourceQuantityData.Quantity = _refund.runes;
    _storeItemConfigsFromRecycling.push_back(std::move(copy));
  } else {
    // Also reached when the refund holds no runes; refundItem then adds nothing.
    refundItem("rune", ResourceConfigConverter::ReadID("rune"), _refund.runes);
  }
  if (scroll) refundItem(scroll->UniqueID, scroll, _refund.scrolls);
  if (_storeItemRowForRecycledItems) _storeItemRowForRecycledItems->Init(_storeItemConfigsFromRecycling, false, 1);
  // Comes last, so the popup appears with its texts and refund row already filled.
  Show();
}

// Checks everything that can be checked before the save is touched, then resets, grants, notifies
// and starts the visuals, in that order.
void EquipmentRecycleViewModel::OnPressedRecycle() {
  auto* equipment = HeroEquipment();
  if (!_characterEquipmentDataForRecycling || !equipment) return;
  auto* store = Service<StoreService>::Get();
  // Tested before the reset, as otherwise the item would lose its levels with nothing to pay the
  // refund.
  if (!store) {
    Log::Error("[EquipmentRecycleViewModel] No store to grant the refund; nothing is recycled");
    return;
  }
  const Data* reset = nullptr;
  {
    // The level reset and the refund reach the disk together or not at all.
    GrantCommits::Batch batch;
    // The reset goes first and its result decides the grant: a null result means no item was
    // reset, so no refund is processed. The inner scope ends the batch before the callback and the
    // visuals run.
    reset = EquipmentUpgradeRules::ResetForRecycle(*equipment, *_characterEquipmentDataForRecycling);
    if (reset) store->ProcessItems(_storeItemConfigsFromRecycling, false, 1);
  }
  if (!reset) {
    Log::Error("[EquipmentRecycleViewModel] Nothing to recycle");
    return;
  }
  if (_onRecycle) _onRecycle(*reset);
  UiKit::SetActive(_recycleButton.Get(), false);
  StopRoutine(_routine);
  _routine = StartRoutine(RecycleRoutine());
  // Marks the recycle as done. A second press finds no item and returns at the top, so the refund
  // cannot be granted twice for one Show.
  _characterEquipmentDataForRecycling.reset();
}

Routine EquipmentRecycleViewModel::RecycleRoutine() {
  Ref<EquipmentRecycleViewModel> self(this);
  // Waits for the row's visuals; the refund itself was already processed in OnPressedRecycle.
  if (_storeItemRowForRecycledItems) co_await _storeItemRowForRecycledItems->ClaimRewardsVisualRoutine(false);
  // The screen may be destroyed during the wait, so no member is touched until the Ref has been
  // tested.
  if (!self) co_return;
  Hide();
  // The information popup was opened on the item as it was before the reset, so it closes too, and
  // the page is then redrawn from the current equipment.
  if (auto* info = FindScreen<EquipmentInfoViewModel>()) info->Hide();
  if (auto* page = FindScreen<EquipmentViewModel>()) page->RefreshAllEquipmentUI();
  _storeItemConfigsFromRecycling.clear();
}

std::string EquipmentRecycleViewModel::LevelText() const {
  return _equipmentLevelText ? _equipmentLevelText->text : "";
}
bool EquipmentRecycleViewModel::RecycleButtonShown() const { return UiKit::IsActive(_recycleButton.Get()); }

}  // namespace Quenzo
