/*
 * Builds a grid of nodes by probing the world and then linking neighbours, either for the whole
 * grid or for the part a box touches. Testing must finish before linking starts, because a link
 * depends on the walkability and height of both its ends. The grid's size and placement stay as
 * the last scan set them, while the test settings are read afresh each time nodes are tested or
 * linked.
 */
#include "platform/pathfinding/GridGraph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace platform {

namespace {
// The capsule starts this far above the node so the surface the node stands on never blocks it.
constexpr float cGroundClearance = 0.01f;
// The height ray reaches this far below the graph's centre height, so ground exactly there counts.
constexpr float cHeightRayReachBelow = 0.01f;

engine::Vector3Int ToFixed(engine::Vector3 p) {
  return {static_cast<int>(std::lround(p.x * cPositionPrecision)),
          static_cast<int>(std::lround(p.y * cPositionPrecision)),
          static_cast<int>(std::lround(p.z * cPositionPrecision))};
}
}  // namespace

GridGraph::GridGraph(PathfindingSystem& system, int index) : _system(&system), _index(index) {}

GridGraph::~GridGraph() = default;

// The half cell leads to the centre: with the origin at x = 0 and nodes of size 2, node 3 is
// centred at 7.
engine::Vector3 GridGraph::NodeCenter(int x, int z) const {
  return {_origin.x + (x + 0.5f) * _nodeSize, _origin.y, _origin.z + (z + 0.5f) * _nodeSize};
}

void GridGraph::WorldToCell(engine::Vector3 point, int& x, int& z) const {
  // Floor, not a plain cast, so a point half a cell before the origin falls in cell -1 and not in
  // cell 0.
  x = static_cast<int>(std::floor((point.x - _origin.x) / _nodeSize));
  z = static_cast<int>(std::floor((point.z - _origin.z) / _nodeSize));
}

void GridGraph::Scan() {
  const GridGraphSettings& s = _settings;
  // The negated comparison also rejects a NaN size. The result of an earlier scan stays as it was.
  if (s.width <= 0 || s.depth <= 0 || !(s.nodeSize > 0)) {
    engine::Log::Error(
        fmt::format("[GridGraph] Cannot scan a graph of {} x {} nodes of size {}", s.width, s.depth, s.nodeSize));
    return;
  }
  // At an unchanged size the nodes are reused in place, so pointers to them, their tags and their
  // hand-added links stay valid.
  if (_nodes.empty() || s.width != _width || s.depth != _depth) {
    // Every node is new: nothing may keep a link into the old ones.
    for (GridGraph* other : _system->Graphs())
      if (other != this) other->DropConnectionsInto(*this);
    _width = s.width;
    _depth = s.depth;
    _nodes.clear();
    _nodes.resize(static_cast<size_t>(_width) * _depth);
    for (int z = 0; z < _depth; ++z)
      for (int x = 0; x < _width; ++x) {
        GridNode& n = _nodes[z * _width + x];
        n._graph = this;
        n._index = z * _width + x;
        n._x = x;
        n._z = z;
      }
  }
  _nodeSize = s.nodeSize;
  // Ten nodes of size 1 centred on x = 0 put the origin at -5 and the first node's centre at -4.5.
  _origin = s.center - engine::Vector3(_width * _nodeSize * 0.5f, 0, _depth * _nodeSize * 0.5f);
  for (GridNode& n : _nodes) TestNode(n);
  for (GridNode& n : _nodes) LinkNode(n);
  _system->_heuristicDirty = true;
}

void GridGraph::TestNode(GridNode& node) {
  const GridGraphSettings& s = _settings;
  const PhysicsProbe& probe = _system->Probe();
  engine::Vector3 p = NodeCenter(node._x, node._z);
  bool ground = true;
  if (s.heightTest) {
    float hitY = 0;
    engine::Vector3 from = p + engine::Vector3(0, s.heightRayFrom, 0);
    // A missing ray probe counts as no ground, and the node then keeps the centre's height.
    if (probe.raycastDown && probe.raycastDown(from, s.heightRayFrom + cHeightRayReachBelow, s.heightMask, hitY))
      p.y = hitY;
    else
      ground = false;
  }
  bool walkable = ground || !s.unwalkableWhenNoGround;
  if (walkable && s.collisionTest && probe.checkCapsule) {
    float radius = s.collisionDiameter * _nodeSize * 0.5f;
    engine::Vector3 p0 = p + engine::Vector3(0, cGroundClearance + radius, 0);
    // These are the centres of the capsule's end spheres. With diameter 1, node size 1 and height
    // 2 they lie 0.51 and 1.5 above the node. The max keeps the upper one from dropping below the
    // lower when the height is small, leaving a sphere.
    engine::Vector3 p1 = p + engine::Vector3(0, std::max(s.collisionHeight - radius, cGroundClearance + radius), 0);
    walkable = !probe.checkCapsule(p0, p1, radius, s.obstacleMask);
  }
  // Replaces whatever SetWalkable put there, so an owner's override lasts only until the node is
  // tested again.
  node._walkable = walkable;
  node._position = ToFixed(p);
}

void GridGraph::LinkNode(GridNode& node) {
  uint8_t links = 0;
  if (node._walkable) {
    const float y = node.WorldPosition().y;
    auto reachable = [&](int d) {
      const GridNode* n = GetNode(node._x + GridNode::cDirectionX[d], node._z + GridNode::cDirectionZ[d]);
      return n && n->_walkable && std::fabs(n->WorldPosition().y - y) < _settings.maxStep;
    };
    // Straight links come first, since the diagonals below read their bits.
    for (int d = 0; d < 4; ++d)
      if (reachable(d)) links |= 1u << d;
    for (int d = 4; d < 8; ++d) {
      // Diagonal 4 checks straight directions 0 and 1; for diagonal 7 the mask wraps the second
      // one round, giving 3 and 0.
      bool a = (links >> (d - 4)) & 1u, b = (links >> ((d - 3) & 3)) & 1u;
      if ((_settings.cutCorners ? (a || b) : (a && b)) && reachable(d)) links |= 1u << d;
    }
  }
  // The whole set is replaced, so a grid link taken out by RemoveConnection returns here if the
  // neighbour is still reachable.
  node._gridConnections = links;
}

bool GridGraph::UpdateArea(const engine::Bounds& bounds) {
  if (_nodes.empty()) return false;
  // A node's test shape reaches half its diameter beyond the node's centre.
  const float r = _settings.collisionTest ? _settings.collisionDiameter * _nodeSize * 0.5f : 0.0f;
  // Only x and z choose the nodes; the box's height plays no part.
  const engine::Vector3 lo = bounds.Min(), hi = bounds.Max();
  // Picks the nodes whose centres lie within r of the box. With origin 0, size 1 and r 0.5, a box
  // from 2 to 3 gives nodes 1 to 3, centred at 1.5 to 3.5.
  int x0 = static_cast<int>(std::ceil((lo.x - r - _origin.x) / _nodeSize - 0.5f));
  int x1 = static_cast<int>(std::floor((hi.x + r - _origin.x) / _nodeSize - 0.5f));
  int z0 = static_cast<int>(std::ceil((lo.z - r - _origin.z) / _nodeSize - 0.5f));
  int z1 = static_cast<int>(std::floor((hi.z + r - _origin.z) / _nodeSize - 0.5f));
  x0 = std::max(x0, 0);
  z0 = std::max(z0, 0);
  x1 = std::min(x1, _width - 1);
  z1 = std::min(z1, _depth - 1);
  if (x0 > x1 || z0 > z1) return false;
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) TestNode(_nodes[z * _width + x]);
  // Links of the ring around the box point into it.
  for (int z = std::max(z0 - 1, 0); z <= std::min(z1 + 1, _depth - 1); ++z)
    for (int x = std::max(x0 - 1, 0); x <= std::min(x1 + 1, _width - 1); ++x) LinkNode(_nodes[z * _width + x]);
  return true;
}

// Only hand-added links can lead into another graph, so the grid bits need no change.
void GridGraph::DropConnectionsInto(const GridGraph& other) {
  for (GridNode& n : _nodes)
    std::erase_if(n._connections, [&](const NodeConnection& c) { return c.node->_graph == &other; });
}

}  // namespace platform
