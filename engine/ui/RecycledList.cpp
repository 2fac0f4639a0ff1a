/*
 * Shows a long list with few cell views by reusing them. ReloadData measures all rows into _sizes
 * and _tops and sizes the content to match; Refresh then compares those with the scroll offset,
 * hides views that left the viewport and binds views to rows that entered. LateUpdate repeats this
 * each frame, so scrolling needs no call from outside. A view is either in _active under its row
 * index or inactive in _recycled.
 */
#include "engine/ui/RecycledList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* RecycledList::Scroll() const { return GetComponent<ScrollRect>(); }

void RecycledList::SetDataSource(ListDataSource source) {
  _source = std::move(source);
  ReloadData();
}

void RecycledList::ReloadData() {
  // Views go back to the pool before the rows are measured again, since the old indices may no
  // longer match the data.
  for (auto& [index, cell] : _active)
    if (GameObject* go = cell.Get()) {
      go->SetActive(false);
      _recycled.push_back(cell);
    }
  _active.clear();
  _sizes.clear();
  _tops.clear();
  int n = _source.GetNumberOfCells ? std::max(0, _source.GetNumberOfCells()) : 0;
  float y = 0.0f;
  for (int i = 0; i < n; ++i) {
    float size = _source.GetCellViewSize ? std::max(0.0f, _source.GetCellViewSize(i)) : 0.0f;
    _tops.push_back(y);
    _sizes.push_back(size);
    // Spacing goes between rows, not after the last: three rows of 50 with spacing 10 have tops 0,
    // 60 and 120 and a height of 170.
    y += size + (i + 1 < n ? spacing : 0.0f);
  }
  ScrollRect* scroll = Scroll();
  if (RectTransform* content = scroll ? scroll->content.Get() : nullptr) {
    // Read before the content is moved and resized, then set again, so a reload keeps the scroll
    // position.
    float offset = scroll->verticalOffset();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, y};
    content->anchoredPosition = {0, 0};
    scroll->SetVerticalOffset(offset);
  }
  Refresh(true);
}

void RecycledList::RefreshActiveCellViews() { Refresh(true); }

void RecycledList::JumpToDataIndex(int dataIndex) {
  if (_tops.empty()) return;
  dataIndex = Mathf::Clamp(dataIndex, 0, static_cast<int>(_tops.size()) - 1);
  SetScrollPosition(_tops[dataIndex]);
}

float RecycledList::scrollPosition() const {
  ScrollRect* s = Scroll();
  return s ? s->verticalOffset() : 0.0f;
}

void RecycledList::SetScrollPosition(float p) {
  ScrollRect* s = Scroll();
  RectTransform* content = s ? s->content.Get() : nullptr;
  RectTransform* view = s ? (s->viewport ? s->viewport.Get() : s->GetComponent<RectTransform>()) : nullptr;
  if (!content || !view) return;
  // Content 1000 high in a view of 400 scrolls from 0 to 600; content shorter than the view stays
  // at 0.
  float range = std::max(0.0f, content->canvasRect().height - view->canvasRect().height);
  s->SetVerticalOffset(Mathf::Clamp(p, 0.0f, range));
  // Stops any motion still running, which would carry the list away from the requested position.
  s->velocity = {};
  Refresh(false);
}

void RecycledList::LateUpdate() { Refresh(false); }

std::vector<int> RecycledList::activeIndices() const {
  std::vector<int> out;
  for (const auto& [index, cell] : _active)
    if (cell) out.push_back(index);
  return out;
}

GameObject* RecycledList::CellAt(int dataIndex) const {
  auto it = _active.find(dataIndex);
  return it == _active.end() ? nullptr : it->second.Get();
}

void RecycledList::Refresh(bool rebindAll) {
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  RectTransform* view =
      scroll ? (scroll->viewport ? scroll->viewport.Get() : scroll->GetComponent<RectTransform>()) : nullptr;
  if (!content || !view) return;
  float top = scroll->verticalOffset();
  float bottom = top + view->canvasRect().height;
  // Rows that only touch an edge do not count: with top at 100, a row from 50 to 100 is out.
  auto visible = [&](int i) { return _tops[i] + _sizes[i] > top && _tops[i] < bottom; };

  // Rows that left are released first so the loop below can reuse their views in the same pass. An
  // entry whose object is gone is erased as well, and its row then counts as fresh.
  for (auto it = _active.begin(); it != _active.end();) {
    GameObject* go = it->second.Get();
    if (go && it->first < numberOfCells() && visible(it->first)) {
      ++it;
      continue;
    }
    if (go) {
      go->SetActive(false);
      _recycled.push_back(it->second);
    }
    it = _active.erase(it);
  }
  for (int i = 0; i < numberOfCells(); ++i) {
    // With spacing of 0 or more the tops never decrease, so no later row can be visible.
    if (_tops[i] >= bottom) break;
    if (!visible(i)) continue;
    auto found = _active.find(i);
    bool fresh = found == _active.end();
    GameObject* cell = fresh ? nullptr : found->second.Get();
    if (fresh) {
      // References to views that no longer exist come back null and are discarded until a usable
      // one turns up.
      while (!cell && !_recycled.empty()) {
        cell = _recycled.back().Get();
        _recycled.pop_back();
      }
      if (!cell) {
        cell = _source.CreateCellView ? _source.CreateCellView(content->transform()) : nullptr;
        if (!cell) {
          Log::Error("[RecycledList] The data source gave no cell view for row " + std::to_string(i));
          // Ends the whole pass, leaving later rows unfilled; the next Refresh tries again.
          return;
        }
        ++_created;
      }
      if (cell->transform().parent() != &content->transform())
        cell->transform().SetParent(&content->transform(), false);
      cell->SetActive(true);
      _active[i] = cell;
    }
    auto* rt = cell->GetComponent<RectTransform>();
    if (!rt) rt = cell->AddComponent<RectTransform>();
    // Set on every pass because a reused view still has its former row's place. The negative y
    // puts the row below the content's top edge.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, _sizes[i]};
    rt->anchoredPosition = {0, -_tops[i]};
    // Plain scrolling binds only rows that just got a view; a reload or an explicit refresh binds
    // every visible one.
    if ((fresh || rebindAll) && _source.SetCellView) _source.SetCellView(*cell, i);
  }
}

}  // namespace engine
