#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace platform {

class GridGraph;
class GridNode;

// Node positions are kept in fixed point: this many units per world unit.
inline constexpr int cPositionPrecision = 1000;

// A hand-added one-way link. Costs are in world units (a straight grid step costs the node size).
struct NodeConnection {
  GridNode* node = nullptr;
  float cost = 0;
};

// One cell of a grid graph. Walkability, height and the links to the eight grid neighbours
// come from the graph's scan and updates; the owner may override walkability and the tag and
// add one-way links to any node, also in another graph. Nodes live as long as their graph
// (or until it is rescanned at another size).
class GridNode {
 public:
  // Grid directions. 0-3 are the straight ones; diagonal 4 + i lies between straight i and i + 1.
  static constexpr int cDirectionX[8] = {0, 1, 0, -1, 1, 1, -1, -1};
  static constexpr int cDirectionZ[8] = {-1, 0, 1, 0, -1, 1, 1, -1};

  GridGraph& Graph() const { return *_graph; }
  int GraphIndex() const;
  int X() const { return _x; }
  int Z() const { return _z; }
  // Index in the graph's node order (row by row: z * width + x).
  int NodeInGridIndex() const { return _index; }

  bool Walkable() const { return _walkable; }
  // Does not touch any link: a node made unwalkable keeps its links, but no path enters it.
  void SetWalkable(bool walkable) { _walkable = walkable; }
  // 0..31; a path enters a node only when its tag is in the path's traversable-tags mask.
  uint32_t Tag() const { return _tag; }
  void SetTag(uint32_t tag);

  engine::Vector3Int Position() const { return _position; }
  engine::Vector3 WorldPosition() const {
    // Divided, not multiplied by the inverse, so whole and half units come back exact.
    constexpr float p = cPositionPrecision;
    return {_position.x / p, _position.y / p, _position.z / p};
  }

  bool HasGridConnection(int direction) const { return (_gridConnections >> direction) & 1u; }
  // The grid neighbour in a direction when the scan linked it, else null.
  GridNode* GridNeighbour(int direction) const;

  // Adds a one-way link to `to`, or changes the cost of the one already there.
  void AddConnection(GridNode* to, float cost);
  // Removes the one-way link to `to`, the hand-added one and the grid one alike.
  void RemoveConnection(const GridNode* to);
  bool ContainsConnection(const GridNode* to) const;
  const std::vector<NodeConnection>& Connections() const { return _connections; }

 private:
  friend class GridGraph;
  friend class PathSearch;

  GridGraph* _graph = nullptr;
  int _index = 0;
  int _x = 0;
  int _z = 0;
  engine::Vector3Int _position;
  bool _walkable = false;
  uint8_t _gridConnections = 0;
  uint32_t _tag = 0;
  std::vector<NodeConnection> _connections;

  // Scratch of the running search (all searches run on the main thread, one at a time).
  uint32_t _openId = 0;
  uint32_t _closedId = 0;
  uint32_t _ruleId = 0;
  bool _ruleOk = false;
  float _g = 0;
  GridNode* _parent = nullptr;
};

}  // namespace platform
