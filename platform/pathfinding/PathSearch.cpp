/*
 * Finds a route between two points with A* and writes it into the Path. Run turns both points into
 * nodes, then repeatedly closes the most promising open node and offers its neighbours to Relax,
 * until the end node comes up and Finish traces the parents back. The working values live on the
 * graph nodes and count only while they carry the current _id, so one search must finish before
 * another starts.
 */
#include "platform/pathfinding/PathSearch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace platform {

namespace {
constexpr float cSqrt2 = 1.41421356f;
// Standard heaps put the greatest element first; this reversed order brings up the smallest f and,
// on a tie, the smaller h.
bool AfterInHeap(const auto& a, const auto& b) { return a.f > b.f || (a.f == b.f && a.h > b.h); }
}  // namespace

void PathSearch::NextSearch() {
  if (++_id == 0) {
    // The counter wrapped: forget every mark so an old one cannot pass for a new one.
    for (GridGraph* g : _system.Graphs())
      for (GridNode& n : g->Nodes()) n._openId = n._closedId = n._ruleId = 0;
    _id = 1;
  }
}

bool PathSearch::SquareOk(const GridNode& node) const {
  const GridGraph& g = node.Graph();
  const uint32_t tags = _path->TraversableTags();
  for (int dz = -_half; dz <= _half; ++dz)
    for (int dx = -_half; dx <= _half; ++dx) {
      // With _half at 1 this covers 3 x 3 nodes; a single one that is missing, unwalkable or of a
      // barred tag rejects the square.
      const GridNode* q = g.GetNode(node.X() + dx, node.Z() + dz);
      if (!q || !q->Walkable() || !((tags >> q->Tag()) & 1u)) return false;
    }
  return true;
}

bool PathSearch::CanEnter(GridNode& node) {
  // The verdict is kept on the node for this search, since several neighbours and the end query
  // may ask about the same node.
  if (node._ruleId != _id) {
    node._ruleId = _id;
    node._ruleOk = GraphMaskContains(_path->Graphs(), node.GraphIndex()) && SquareOk(node);
  }
  return node._ruleOk;
}

void PathSearch::Relax(GridNode& from, GridNode& to, float cost) {
  if (to._closedId == _id || !CanEnter(to)) return;
  const float g = from._g + cost;
  if (to._openId == _id && g >= to._g) return;
  to._openId = _id;
  to._g = g;
  to._parent = &from;
  engine::Vector3 p = to.WorldPosition();
  const float h = std::sqrt((p.x - _endX) * (p.x - _endX) + (p.z - _endZ) * (p.z - _endZ)) * _hScale;
  // A node that gets cheaper is pushed again rather than moved within the heap; Run skips the
  // older entry once the node is closed.
  _open.push_back({g + h, h, &to});
  std::push_heap(_open.begin(), _open.end(), [](const Open& a, const Open& b) { return AfterInHeap(a, b); });
}

void PathSearch::Run(Path& path) {
  _path = &path;
  int width = path.Traversal().squareWidth;
  if (width < 1 || width % 2 == 0) {
    // Even widths round up, 4 to 5, and anything below 1 becomes 1, so the square has a centre
    // node.
    int used = std::max(1, width | 1);
    engine::Log::Error(fmt::format(
        "[PathSearch] A traversal square must be an odd width of at least 1, not {}; used {}", width, used));
    width = used;
  }
  _half = (width - 1) / 2;
  NextSearch();
  _hScale = _system.HeuristicScale();

  NearestNodeConstraint startRule;
  startRule.walkableOnly = true;
  startRule.graphs = path.Graphs();
  startRule.tags = path.TraversableTags();
  // The start needs only a walkable node with an allowed tag, not a whole free square, so an agent
  // standing in a tight place still gets a start node.
  NearestNodeInfo start = _system.GetNearest(path.StartPoint(), startRule);
  if (!start) {
    path.Fail("No walkable node near the start point");
    return;
  }
  NearestNodeConstraint endRule = startRule;
  // CanEnter reads _path, _half and _id, so all three must be set before this query.
  endRule.accept = [this](const GridNode& n) { return CanEnter(const_cast<GridNode&>(n)); };
  NearestNodeInfo end = _system.GetNearest(path.EndPoint(), endRule);
  if (!end) {
    path.Fail("No node near the end point that the path may enter");
    return;
  }
  engine::Vector3 endPos = end.node->WorldPosition();
  _endX = endPos.x;
  _endZ = endPos.z;

  _open.clear();
  GridNode& s = *start.node;
  s._openId = _id;
  s._g = 0;
  s._parent = nullptr;
  _open.push_back({0, 0, &s});
  auto after = [](const Open& a, const Open& b) { return AfterInHeap(a, b); };
  while (!_open.empty()) {
    std::pop_heap(_open.begin(), _open.end(), after);
    GridNode& n = *_open.back().node;
    _open.pop_back();
    if (n._closedId == _id) continue;
    n._closedId = _id;
    if (&n == end.node) {
      Finish(path, n);
      return;
    }
    GridGraph& g = n.Graph();
    const float step = g.NodeSize();
    for (int d = 0; d < 8; ++d) {
      if (!n.HasGridConnection(d)) continue;
      GridNode* m = g.GetNode(n.X() + GridNode::cDirectionX[d], n.Z() + GridNode::cDirectionZ[d]);
      if (!m) continue;
      if (d >= 4 && !g.Settings().cutCorners) {
        // Walkability may have changed since the scan linked the diagonal: check the corners now.
        const GridNode* a = g.GetNode(n.X() + GridNode::cDirectionX[d - 4], n.Z() + GridNode::cDirectionZ[d - 4]);
        // Diagonal d is checked against sides d - 4 and (d - 3) & 3: for 4 those are 0 and 1, for
        // 7 they are 3 and 0.
        const GridNode* b =
            g.GetNode(n.X() + GridNode::cDirectionX[(d - 3) & 3], n.Z() + GridNode::cDirectionZ[(d - 3) & 3]);
        if (!a || !b || !a->Walkable() || !b->Walkable()) continue;
      }
      Relax(n, *m, d < 4 ? step : step * cSqrt2);
    }
    for (const NodeConnection& c : n.Connections()) Relax(n, *c.node, c.cost);
  }
  path.Fail("No path to the end node: every node the path could reach was searched");
}

void PathSearch::Finish(Path& path, GridNode& end) {
  path._nodes.clear();
  for (GridNode* n = &end; n; n = n->_parent) path._nodes.push_back(n);
  std::reverse(path._nodes.begin(), path._nodes.end());
  path._vectorPath.clear();
  path._vectorPath.reserve(path._nodes.size());
  path._graphs.clear();
  for (GridNode* n : path._nodes) {
    path._vectorPath.push_back(n->WorldPosition());
    int gi = n->GraphIndex();
    // The path shares ownership of each graph it crosses, added once per graph, which keeps its
    // node pointers valid after RemoveGraph.
    if (std::none_of(path._graphs.begin(), path._graphs.end(),
                     [&](const std::shared_ptr<GridGraph>& g) { return g->Index() == gi; }))
      path._graphs.push_back(_system._graphs[gi]);
  }
  path._totalCost = end._g;
}

}  // namespace platform
