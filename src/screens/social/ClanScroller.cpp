/*
 * Shows the start of a clan list in a fixed set of reused rows: Init makes them once, and Refresh
 * fills or hides them.
 */
#include "screens/social/ClanScroller.h"

#include "engine/core/GameObject.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

void ClanScroller::Init() {
  // Refresh calls this each time, so existing rows must not be made again.
  if (!_cells.empty()) return;
  for (int i = 0; i < cShownRows; ++i) {
    auto* cell = ClanCellView::Make(transform(), i);
    cell->gameObject().SetActive(false);
    _cells.emplace_back(cell);
  }
}

void ClanScroller::Refresh(const std::vector<std::shared_ptr<QuenzoClan>>& clans) {
  Init();
  _data.clear();
  for (const auto& clan : clans) _data.push_back({clan});
  // The rows a screen holds show the first clans of the list.
  for (size_t i = 0; i < _cells.size(); ++i) {
    auto* cell = _cells[i].Get();
    if (!cell) continue;
    const bool shown = i < _data.size();
    cell->gameObject().SetActive(shown);
    if (shown) cell->SetData(_data[i]);
  }
}

ClanCellView* ClanScroller::CellView(int index) const {
  // With 10 clans index 8 gives null, as there are 7 rows; with 3 clans index 5 does, as that row
  // is hidden.
  return index >= 0 && static_cast<size_t>(index) < _cells.size() && index < NumberOfCells()
             ? _cells[static_cast<size_t>(index)].Get()
             : nullptr;
}

}  // namespace Quenzo
