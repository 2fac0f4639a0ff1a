#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "platform/pathfinding/GridNode.h"

namespace platform {

class PathfindingSystem;

// What a grid graph is and how its scan tests the world. Changes take effect at the next scan.
struct GridGraphSettings {
  int width = 0;  // nodes along x
  int depth = 0;  // nodes along z
  float nodeSize = 1.0f;
  // Centre of the grid in world space; its y is the lowest height the height test can report.
  engine::Vector3 center;

  // Collision test: a node is walkable only when a vertical capsule standing on it meets no
  // solid collider on the obstacle layers.
  bool collisionTest = true;
  float collisionDiameter = 1.0f;  // in node widths
  float collisionHeight = 2.0f;    // world units
  int obstacleMask = ~0;

  // Height test: a ray straight down from `heightRayFrom` above the centre's height gives each
  // node the height of the first solid surface on the height layers.
  bool heightTest = true;
  int heightMask = ~0;
  float heightRayFrom = 100.0f;
  bool unwalkableWhenNoGround = true;

  // Neighbours are linked only when their heights differ by less than this.
  float maxStep = 0.4f;
  // Eight neighbours; a diagonal step is linked only when both straight steps beside it are,
  // unless corners may be cut (then one of them is enough).
  bool cutCorners = false;
};

// A rectangular grid of nodes over the world, one of the graphs of the pathfinding system.
class GridGraph {
 public:
  GridGraph(PathfindingSystem& system, int index);
  GridGraph(const GridGraph&) = delete;
  GridGraph& operator=(const GridGraph&) = delete;
  ~GridGraph();

  PathfindingSystem& System() const { return *_system; }
  // Slot of this graph in the system; bit `Index()` of a graph mask selects it.
  int Index() const { return _index; }

  GridGraphSettings& Settings() { return _settings; }
  const GridGraphSettings& Settings() const { return _settings; }

  // Rebuilds every node from the settings: height, walkability and grid links. Hand-added
  // links and tags survive a scan at the same size; at another size all nodes are new.
  void Scan();
  bool Scanned() const { return !_nodes.empty(); }

  int Width() const { return _width; }
  int Depth() const { return _depth; }
  float NodeSize() const { return _nodeSize; }
  // Null outside the grid (or before the first scan).
  GridNode* GetNode(int x, int z) {
    if (x < 0 || z < 0 || x >= _width || z >= _depth || _nodes.empty()) return nullptr;
    return &_nodes[z * _width + x];
  }
  const GridNode* GetNode(int x, int z) const { return const_cast<GridGraph*>(this)->GetNode(x, z); }
  // Every node, in node order (row by row along x, rows along z).
  std::vector<GridNode>& Nodes() { return _nodes; }
  const std::vector<GridNode>& Nodes() const { return _nodes; }

  // World x and z of a node's centre (the height comes from the scan).
  engine::Vector3 NodeCenter(int x, int z) const;
  // Grid cell under a world point, not clamped to the grid.
  void WorldToCell(engine::Vector3 point, int& x, int& z) const;

  // Re-tests the nodes whose test shape may reach into `bounds` and relinks around them.
  // Returns false when the box misses this graph. Called by the system's queued updates.
  bool UpdateArea(const engine::Bounds& bounds);

 private:
  friend class PathfindingSystem;
  void TestNode(GridNode& node);
  void LinkNode(GridNode& node);
  void DropConnectionsInto(const GridGraph& other);

  PathfindingSystem* _system;
  int _index;
  GridGraphSettings _settings;
  // Size and placement of the last scan; settings may change before the next one.
  int _width = 0;
  int _depth = 0;
  float _nodeSize = 1.0f;
  engine::Vector3 _origin;  // world corner at grid (0, 0), at the centre's height
  std::vector<GridNode> _nodes;
};

}  // namespace platform
