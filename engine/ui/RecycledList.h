#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class ScrollRect;
class Transform;

// What a list shows: how many cells, each one's height, a new cell view under `parent`,
// and filling a (new or recycled) cell view with the data at an index.
struct ListDataSource {
  std::function<int()> GetNumberOfCells;
  std::function<float(int dataIndex)> GetCellViewSize;
  std::function<GameObject*(Transform& parent)> CreateCellView;
  std::function<void(GameObject& cell, int dataIndex)> SetCellView;
};

// A vertical list on the ScrollRect of its object that keeps cell views only for the rows
// inside the viewport, handing the views of rows that scroll away to rows that scroll in.
class RecycledList : public Component {
 public:
  float spacing = 0.0f;

  void SetDataSource(ListDataSource source);
  // Reads the number and sizes of cells again and refills every visible cell.
  void ReloadData();
  // Refills the visible cells from the data source, keeping the layout.
  void RefreshActiveCellViews();
  // Scrolls so the cell at `dataIndex` is at the viewport's top (as far as the list goes).
  void JumpToDataIndex(int dataIndex);
  float scrollPosition() const;
  void SetScrollPosition(float p);

  void LateUpdate() override;

  // The data indices shown now, and their views.
  std::vector<int> activeIndices() const;
  GameObject* CellAt(int dataIndex) const;
  int cellViewsCreated() const { return _created; }
  int numberOfCells() const { return static_cast<int>(_sizes.size()); }

 private:
  ScrollRect* Scroll() const;
  void Refresh(bool rebindAll);
  ListDataSource _source;
  std::vector<float> _sizes;
  std::vector<float> _tops;  // each cell's top below the content's top
  std::map<int, Ref<GameObject>> _active;
  std::vector<Ref<GameObject>> _recycled;
  int _created = 0;
};

}  // namespace engine
