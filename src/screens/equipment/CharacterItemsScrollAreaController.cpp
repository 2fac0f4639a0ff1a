/*
 * Feeds a recycled scrolling list with the rows of the item grid: item rows first, then a header,
 * then resource rows. GenerateData empties the two entry lists, PopulateEquipmentData fills them
 * and reloads the scroller, and the scroller calls back through the data source set in Build for
 * the row count, heights and contents. The layout is not stored: it is worked out from the sizes
 * of the two lists at each query, so the lists and the scroller agree only after a reload.
 */
#include "screens/equipment/CharacterItemsScrollAreaController.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/Character.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "loadout/CharacterEquipment.h"
#include "screens/Screens.h"
#include "screens/equipment/CharacterItemsSlotScrollRow.h"
#include "screens/equipment/EquipmentFuseViewModel.h"
#include "screens/equipment/EquipmentScreens.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;
namespace Rules = EquipmentGridRules;

// The mask, scroll rect, recycled list and controller all sit on the one panel object. The list's
// callbacks hold a Ref and test it, so without a live controller they report no rows, zero height
// or no row object.
CharacterItemsScrollAreaController* CharacterItemsScrollAreaController::Build(Transform& parent,
                                                                              const std::string& name, Vector2 anchor,
                                                                              Vector2 position, Vector2 size,
                                                                              CharacterEquipmentMode mode) {
  auto* view = UiKit::Panel(parent, name, anchor, position, size, Color{0.1f, 0.11f, 0.16f, 1});
  auto& go = view->gameObject();
  go.AddComponent<RectMask2D>();
  auto* scroll = go.AddComponent<ScrollRect>();
  scroll->movementType = MovementType::Clamped;
  auto* content = GameObject::Create("Content", &go.transform())->AddComponent<RectTransform>();
  scroll->content = content;
  auto* list = go.AddComponent<RecycledList>();
  auto* controller = go.AddComponent<CharacterItemsScrollAreaController>();
  controller->_characterEquipmentMode = mode;
  controller->_itemsScroller = list;
  controller->_width = size.x;
  Ref<CharacterItemsScrollAreaController> self(controller);
  // Slots take nine tenths of the displayed row height, which leaves a gap between rows. A row
  // height of 100, for example, would be shown as 180 and get slots of 162.
  const float slot = Rules::cRowHeight * cDisplayScale * 0.9f;
  list->SetDataSource({[self] { return self ? self->GetNumberOfCells() : 0; },
                       [self](int row) { return self ? self->GetCellViewSize(row) * cDisplayScale : 0.0f; },
                       [self, slot](Transform& parent) -> GameObject* {
                         if (!self) return nullptr;
                         return &CharacterItemsSlotScrollRow::Build(parent, self->_width - 20, slot)->gameObject();
                       },
                       [self](GameObject& cell, int row) {
                         auto* view = cell.GetComponent<CharacterItemsSlotScrollRow>();
                         if (self && view) self->GetCellView(*view, row);
                       }});
  return controller;
}

// Also marks the data as present: until this has run the optionals are unset and the grid counts
// zero rows. The recorded row views are dropped too and gathered again as GetCellView fills them.
void CharacterItemsScrollAreaController::GenerateData() {
  _characterItemsEquipmentData.emplace();
  _characterItemsResourceData.emplace();
  _activeEquipmentSlotRows.clear();
}

// Display type and order are stored first because the sort button reuses them. Existing lists are
// appended to, so call GenerateData before filling again, or 12 items would be listed as 24.
// Without an equipment component the lists and the button text stay as they are, but the scroller
// is still reloaded.
void CharacterItemsScrollAreaController::PopulateEquipmentData(CharacterEquipmentDisplayType display,
                                                               CharacterEquipmentOrganizationType order) {
  _displayType = display;
  _organizationType = order;
  if (!_characterItemsEquipmentData) GenerateData();
  auto* equipment = HeroEquipment();
  if (!equipment) {
    Log::Error("Character has no outfit yet");
  } else {
    std::vector<Rules::Data> fuseSelection;
    if (auto* fuse = FindScreen<EquipmentFuseViewModel>()) fuseSelection = fuse->EquipmentSelectedForFuse();
    auto items =
        Rules::ListedItems(display, equipment->OwnedEquipment(), equipment->CurrentlyEquippedItems(), fuseSelection);
    if (Rules::ListsResources(display))
      if (auto* bag = Service<PlayerResources>::Get())
        for (const auto& [resource, count] : bag->GetOwnedResourcesFromDictionary())
          if (resource && count > 0) {
            // Resources go straight into their list in the bag's own iteration order, as the sort
            // below touches only the items.
            CharacterItemsData entry;
            entry.ResourceQuantityData = ResourceQuantityData{resource, count};
            _characterItemsResourceData->push_back(std::move(entry));
          }
    Rules::Sort(items, order);
    if (_organizationButtonText) _organizationButtonText->text = Rules::ButtonText(order);
    for (auto& item : items) {
      CharacterItemsData entry;
      entry.CharacterEquipmentData = std::move(item);
      _characterItemsEquipmentData->push_back(std::move(entry));
    }
  }
  if (auto* list = _itemsScroller.Get()) {
    // Has to follow the filling, since the list takes its row count and heights from the new data.
    list->ReloadData();
    list->SetScrollPosition(0);
  }
}

// The next order is derived from the stored one, and the listener hears of it before the grid is
// rebuilt. The display type is kept.
void CharacterItemsScrollAreaController::OnPressedOrganizationButton() {
  const auto next = Rules::Next(_organizationType);
  if (OnOrganizationChanged) OnOrganizationChanged(next);
  GenerateData();
  PopulateEquipmentData(_displayType, next);
}

// Asks for a layout with zero resources, so only its item half counts. RowsForResources does the
// reverse.
int CharacterItemsScrollAreaController::RowsForEquipment() const {
  const int items = _characterItemsEquipmentData ? static_cast<int>(_characterItemsEquipmentData->size()) : 0;
  return Rules::LayoutFor(items, 0).itemRows;
}

int CharacterItemsScrollAreaController::RowsForResources() const {
  const int resources = _characterItemsResourceData ? static_cast<int>(_characterItemsResourceData->size()) : 0;
  return Rules::LayoutFor(0, resources).resourceRows;
}

int CharacterItemsScrollAreaController::GetNumberOfCells() const {
  if (!_characterItemsEquipmentData) return 0;
  return Rules::Layout{RowsForEquipment(), RowsForResources()}.Cells();
}

// This is the unscaled height; the callback in Build multiplies it by cDisplayScale.
float CharacterItemsScrollAreaController::GetCellViewSize(int row) const {
  return Rules::Layout{RowsForEquipment(), RowsForResources()}.RowHeight(row);
}

void CharacterItemsScrollAreaController::GetCellView(CharacterItemsSlotScrollRow& cell, int row) {
  const int itemRows = RowsForEquipment();
  constexpr int n = Rules::cNumberOfCellsPerRow;
  // SetData takes its list by reference, so the empty list used when there is no data is one
  // lasting object.
  static const std::vector<CharacterItemsData> none;
  if (row < itemRows) {
    cell.gameObject().SetName(fmt::format("Row '{0}', items '{1}' to '{2}'", row, n * row, n * row + n));
    cell.SetData(_characterItemsEquipmentData ? *_characterItemsEquipmentData : none, n * row, _characterEquipmentMode);
  } else if (row == itemRows) {
    cell.gameObject().SetName("[Header]");
    cell.SetHeader(cHeaderTitle);
  } else {
    // Steps over the item rows and the single header row. With 3 item rows the header is row 3,
    // row 4 gives k = 0 and starts at resource 0, and row 5 starts at resource n.
    const int k = row - itemRows - 1;
    cell.gameObject().SetName(fmt::format("Row '{0}', items '{1}' to '{2}'", row, n * k, n * k + n));
    cell.SetData(_characterItemsResourceData ? *_characterItemsResourceData : none, n * k, _characterEquipmentMode);
  }
  // The same row view comes back here for other row numbers, so it is recorded once only.
  Ref<CharacterItemsSlotScrollRow> ref(&cell);
  if (std::find(_activeEquipmentSlotRows.begin(), _activeEquipmentSlotRows.end(), ref) ==
      _activeEquipmentSlotRows.end())
    _activeEquipmentSlotRows.push_back(ref);
}

// Judged by the data, not by the row views recorded in _activeEquipmentSlotRows.
bool CharacterItemsScrollAreaController::HasActiveRows() const { return GetNumberOfCells() > 0; }

float CharacterItemsScrollAreaController::ScrollPosition() const {
  return _itemsScroller ? _itemsScroller->scrollPosition() : 0;
}

void CharacterItemsScrollAreaController::SetScrollPosition(float position) {
  if (_itemsScroller) _itemsScroller->SetScrollPosition(position);
}

void CharacterItemsScrollAreaController::RefreshActiveCellViews() {
  if (_itemsScroller) _itemsScroller->RefreshActiveCellViews();
}

}  // namespace Quenzo
