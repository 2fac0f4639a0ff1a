/*
 * Edits and looks up a node's links, which are held in two forms: one bit per grid direction and a
 * list of hand-added connections. Removal and lookup cover both forms, while adding touches only
 * the list.
 */
#include "platform/pathfinding/GridNode.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace platform {

int GridNode::GraphIndex() const { return _graph->Index(); }

void GridNode::SetTag(uint32_t tag) {
  if (tag > 31) {
    engine::Log::Error("[GridNode] Tag " + std::to_string(tag) + " is out of range 0..31; kept " +
                       std::to_string(_tag));
    return;
  }
  _tag = tag;
}

GridNode* GridNode::GridNeighbour(int direction) const {
  if (!HasGridConnection(direction)) return nullptr;
  return _graph->GetNode(_x + cDirectionX[direction], _z + cDirectionZ[direction]);
}

void GridNode::AddConnection(GridNode* to, float cost) {
  if (!to || to == this) {
    engine::Log::Error("[GridNode] A node cannot be linked to itself or to nothing");
    return;
  }
  // Written as a negation so that NaN is caught along with negative costs.
  if (!(cost >= 0)) {
    engine::Log::Error("[GridNode] Link cost must not be negative; used 0");
    cost = 0;
  }
  // Reported for a new link and a changed cost alike, before the list is touched.
  _graph->System().NoteConnectionCost(*this, *to, cost);
  for (auto& c : _connections)
    if (c.node == to) {
      c.cost = cost;
      return;
    }
  _connections.push_back({to, cost});
}

void GridNode::RemoveConnection(const GridNode* to) {
  if (!to) return;
  if (std::erase_if(_connections, [to](const NodeConnection& c) { return c.node == to; }) > 0)
    _graph->System()._heuristicDirty = true;
  // Coordinates only identify a neighbour within one graph; a node of another graph could have
  // matching ones.
  if (&to->Graph() == _graph)
    for (int d = 0; d < 8; ++d)
      if (to->_x == _x + cDirectionX[d] && to->_z == _z + cDirectionZ[d]) _gridConnections &= ~(1u << d);
}

bool GridNode::ContainsConnection(const GridNode* to) const {
  if (!to) return false;
  for (auto& c : _connections)
    if (c.node == to) return true;
  // An unlinked direction gives null, which cannot match because `to` is not null here.
  for (int d = 0; d < 8; ++d)
    if (GridNeighbour(d) == to) return true;
  return false;
}

}  // namespace platform
