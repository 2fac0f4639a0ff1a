#pragma once
// The list of suggested clans, rebuilt from the list it is given.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/social/ClanCellView.h"

namespace Quenzo {

class ClanScroller : public engine::Component {
 public:
  static constexpr int cShownRows = 7;

  void Init();
  void Refresh(const std::vector<std::shared_ptr<QuenzoClan>>& clans);
  int NumberOfCells() const { return static_cast<int>(_data.size()); }
  float CellSize(int index) const { return _data.at(static_cast<size_t>(index)).CellHeight; }
  ClanCellView* CellView(int index) const;

 private:
  std::vector<ClanCellViewData> _data;
  std::vector<engine::Ref<ClanCellView>> _cells;
};

}  // namespace Quenzo
