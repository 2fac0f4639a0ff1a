/*
 * Shows a list of rewards as a centred row of tiles and plays their claim animations one after
 * another. Init reuses the tiles it has, adds those it lacks and passes the visible ones to the
 * layout, which shrinks them together if they are too wide. The claim routine walks over its own
 * copy of the tile list.
 */
#include "screens/itemselection/ItemRow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "screens/rewards/ItemDisplay.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ItemRow* ItemRow::Create(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  auto* rt = UiKit::Rect(parent, name, anchor, position, size);
  auto* row = rt->gameObject().AddComponent<ItemRow>();
  row->_rectTransform = rt;
  return row;
}

// The gap narrows as the row fills: 2 tiles give 25, 3 give 16 and more than 50 give 0.
int ItemRow::SpacingFor(std::size_t count) { return count == 0 ? 0 : 50 / static_cast<int>(count); }

void ItemRow::LayOutCells(const RectTransform& row, const std::vector<RectTransform*>& cells, float cellSize,
                          int spacing) {
  const float count = static_cast<float>(cells.size());
  const float gap = static_cast<float>(spacing);
  const float natural = count * cellSize + std::max(0.0f, count - 1) * gap;
  const float scale = natural > row.sizeDelta.x && natural > 0 ? row.sizeDelta.x / natural : 1;
  // Starts at the centre of the leftmost cell. Four cells of 100 with a gap of 12 need 436; in a
  // row 218 wide the scale is 0.5, so the centres fall at -84, -28, 28 and 84.
  float x = (-natural / 2 + cellSize / 2) * scale;
  for (RectTransform* cell : cells) {
    cell->anchorMin = cell->anchorMax = {0.5f, 0.5f};
    cell->anchoredPosition = {x, 0};
    UiKit::SetScale(cell->transform(), scale);
    x += (cellSize + gap) * scale;
  }
}

void ItemRow::Init(const std::vector<ResourceQuantityData>& resourceQuantityDatas) {
  // The list only grows. Tiles beyond a shorter list are switched off below and kept for later.
  while (_itemDisplays.size() < resourceQuantityDatas.size())
    _itemDisplays.emplace_back(ItemDisplay::Create(transform(), "ItemDisplay"));
  std::vector<RectTransform*> shown;
  for (std::size_t i = 0; i < _itemDisplays.size(); ++i) {
    ItemDisplay* display = _itemDisplays[i].Get();
    if (!display) continue;
    const bool used = i < resourceQuantityDatas.size();
    display->gameObject().SetActive(used);
    if (!used) continue;
    display->Init(resourceQuantityDatas[i]);
    shown.push_back(display->RectTransform());
  }
  _layoutEnabled = true;
  _spacing = SpacingFor(resourceQuantityDatas.size());
  if (_rectTransform) LayOutCells(*_rectTransform, shown, ItemDisplay::cSize, _spacing);
}

Routine ItemRow::ClaimRewardsVisualRoutine(bool autoClaim) {
  _isClaiming = true;
  Ref<ItemRow> self(this);
  // A copy, so an Init during one of the waits can add tiles without upsetting this loop.
  const std::vector<Ref<ItemDisplay>> displays = _itemDisplays;
  for (const auto& display : displays) {
    if (display && display->gameObject().activeSelf()) display->PlayClaimAnimation(autoClaim);
    co_await WaitForSecondsRealtime(autoClaim ? cAutoClaimStepSeconds : cClaimStepSeconds);
    // The row may be destroyed during the wait, so this test must come before any member is
    // touched again.
    if (!self) co_return;
  }
  _isClaiming = false;
}

}  // namespace Quenzo
