/*
 * Builds and fills a selectable cell for one item. Build makes the widgets and connects the two
 * buttons, Init puts an item and a callback into the cell and can be repeated for another item,
 * and the button handlers act on whichever item was stored last. Selecting passes that item to the
 * callback, while the info button turns it into a temporary equipment record for the information
 * screen.
 */
#include "screens/equipment/ItemOptionCellView.h"

#include "config/AllEquipmentConfig.h"
#include "config/EquipmentConfig.h"
#include "config/ItemConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "screens/Screens.h"
#include "screens/equipment/EquipmentInfoViewModel.h"
#include "screens/equipment/EquipmentScreens.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

// The cell component is added to the button's own object, so the button's image serves as the
// cell's background.
ItemOptionCellView* ItemOptionCellView::Build(Transform& parent, const std::string& name, Vector2 position,
                                              Vector2 size) {
  Button* button = UiKit::MakeButton(parent, name, "", {0.5f, 0.5f}, position, size, Color{0.3f, 0.3f, 0.35f, 1});
  auto* cell = button->gameObject().AddComponent<ItemOptionCellView>();
  cell->_itemSelectionButton = button;
  cell->_itemOptionBackground = button->GetComponent<Image>();
  auto& t = button->transform();
  // The picture scales with the cell's width: at size.x = 300 it is 210 square and offset 135 down
  // from the top edge.
  cell->_itemOptionImage =
      UiKit::Icon(t, "ItemImage", "", {0.5f, 1}, {0, -size.x * 0.45f}, {size.x * 0.7f, size.x * 0.7f});
  // The picture and the type badge take no raycasts, which leaves taps to the button behind them.
  cell->_itemOptionImage->raycastTarget = false;
  cell->_itemTypeImage = UiKit::Icon(t, "ItemTypeImage", "", {0, 1}, {46, -46}, {64, 64});
  cell->_itemTypeImage->raycastTarget = false;
  // The button's own label carries the name, under the picture.
  cell->_itemOptionText = UiKit::LabelOf(*button);
  // Moves the label to the bottom centre, 90 up, and makes it 20 narrower than the cell. The test
  // covers a button without a label.
  if (auto* rt = cell->_itemOptionText ? cell->_itemOptionText->GetComponent<RectTransform>() : nullptr) {
    rt->anchorMin = rt->anchorMax = {0.5f, 0};
    rt->anchoredPosition = {0, 90};
    rt->sizeDelta = {size.x - 20, 110};
  }
  cell->_itemQuantityText = UiKit::Label(UiKit::Rect(t, "ItemQuantity", {1, 0}, {-60, 36}, {110, 50})->transform(), "",
                                         36, TextAnchor::MiddleRight);
  cell->_itemQuantityText->gameObject().SetActive(false);
  cell->_infoButton =
      UiKit::MakeButton(t, name + "Info", "i", {1, 1}, {-40, -40}, {64, 64}, Color{0.2f, 0.35f, 0.7f, 1});
  Ref<ItemOptionCellView> self(cell);
  button->onClick.Subscribe(*cell, [self] {
    if (self) self->OnOptionSelected();
  });
  cell->_infoButton->onClick.Subscribe(*cell, [self] {
    if (self) self->OnInfoPressed();
  });
  return cell;
}

// A null item is stored and the info button still switched, but the picture, name and colours are
// left as they were.
void ItemOptionCellView::Init(std::shared_ptr<ItemConfig> item, bool showInfo, OnSelected onSelected) {
  _activeItemConfig = std::move(item);
  if (onSelected) _onSelectedAction = std::move(onSelected);
  if (_infoButton) _infoButton->gameObject().SetActive(showInfo);
  const ItemConfig* config = _activeItemConfig.get();
  if (!config) return;
  if (_itemOptionImage) _itemOptionImage->spriteName = config->Sprite;
  // The first usable title wins: Name, unless it is empty or "none", then ResourceTitle, then
  // UniqueID. With Name "none" and no ResourceTitle, the cell shows the UniqueID.
  if (_itemOptionText)
    _itemOptionText->text = config->Name.empty() || config->Name == "none"
                                ? (config->ResourceTitle.empty() ? config->UniqueID : config->ResourceTitle)
                                : config->Name;
  const AllEquipmentConfig* catalogue = EquipmentCatalogue();
  // Tier colours need no catalogue, but the standard colour is read from it, so a plain item keeps
  // the present background when there is none.
  if (const EquipmentConfig* equipment = config->AsEquipment()) {
    if (_itemOptionBackground) _itemOptionBackground->color = AllEquipmentConfig::TierColourOf(equipment->ItemTier);
    if (_itemTypeImage) {
      // Switched on explicitly, since an earlier Init with a plain item may have hidden the badge.
      _itemTypeImage->gameObject().SetActive(true);
      _itemTypeImage->spriteName = TypeIconOf(equipment->EquipmentType);
    }
  } else {
    if (_itemOptionBackground && catalogue) _itemOptionBackground->color = catalogue->StandardItemColour;
    if (_itemTypeImage) _itemTypeImage->gameObject().SetActive(false);
  }
  // The chests offer equipment only: no bundle's quantity is shown.
  if (_itemQuantityText) _itemQuantityText->gameObject().SetActive(false);
}

void ItemOptionCellView::OnOptionSelected() {
  if (_onSelectedAction) _onSelectedAction(_activeItemConfig);
}

void ItemOptionCellView::OnInfoPressed() {
  const EquipmentConfig* equipment = _activeItemConfig ? _activeItemConfig->AsEquipment() : nullptr;
  const AllEquipmentConfig* catalogue = EquipmentCatalogue();
  if (!equipment || !catalogue) return;
  // The record is filled from the catalogue's entry for this ID and tier, not from the cell's own
  // item. If there is no such entry, no screen is opened.
  const auto config = catalogue->GetEquipmentConfigFromID(equipment->EquipmentID, equipment->ItemTier);
  if (!config) return;
  auto* info = EnsureScreenOnTop<EquipmentInfoViewModel>("EquipmentInfoViewModel");
  if (!info) return;
  ClientServerShared::CharacterEquipmentData record;
  record.ItemUniqueID = config->UniqueID;
  record.EquipmentID = config->EquipmentID;
  record.ItemTier = config->ItemTier;
  record.EquipmentType = config->EquipmentType;
  record.ItemLevel = 1;
  info->ShowEquipmentInfo(record);
}

}  // namespace Quenzo
