#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PhysicsProbe.h"

namespace platform {

class GridGraph;
class GridNode;
class PathSearch;

struct NearestNodeInfo {
  GridNode* node = nullptr;
  // The point of the node's square (at the node's height) nearest the query point.
  engine::Vector3 position;
  float distance = engine::Mathf::Infinity;
  explicit operator bool() const { return node != nullptr; }
};

// Limits a nearest-node query; the default accepts every node of every graph.
struct NearestNodeConstraint {
  bool walkableOnly = false;
  GraphMask graphs = cAllGraphs;
  uint32_t tags = ~0u;
  std::function<bool(const GridNode&)> accept;

  static NearestNodeConstraint Walkable() {
    NearestNodeConstraint c;
    c.walkableOnly = true;
    return c;
  }
  bool Accepts(const GridNode& node) const;
};

// The world's one pathfinding system: its grid graphs, the queued graph updates, work items
// and path searches. Everything runs on the main thread. Work queued in a frame is done at
// the start of a later frame, in this order: work items, graph updates, paths (each path's
// callbacks run then).
class PathfindingSystem : public engine::System {
 public:
  PathfindingSystem();
  // Paths still queued end with an error and without callbacks: nothing is left to call.
  ~PathfindingSystem() override;

  // The system of the current world, created on first use.
  static PathfindingSystem& Active();

  // Graphs. A new graph takes the lowest free index.
  GridGraph* AddGridGraph();
  // Drops the graph and every link into it from the other graphs. The pointer is dead after
  // this; a path that holds nodes of the graph keeps them readable.
  void RemoveGraph(GridGraph* graph);
  std::vector<GridGraph*> Graphs() const;
  // A reference that expires when the graph is removed: a holder can tell its own graph from
  // a newer one that took the removed graph's place (and maybe its address).
  std::weak_ptr<GridGraph> Handle(const GridGraph* graph) const;
  GridGraph* GraphAt(int index) const;

  // The physics the scans and updates read; the engine's by default.
  void SetPhysicsProbe(PhysicsProbe probe) { _probe = std::move(probe); }
  const PhysicsProbe& Probe() const { return _probe; }

  // The node nearest `point` over all graphs (3D distance to the node's square).
  NearestNodeInfo GetNearest(engine::Vector3 point, const NearestNodeConstraint& constraint = {}) const;

  // Re-tests, on a later frame, the nodes under `bounds` in every graph the box touches: those
  // whose test shape reaches into the box's x-z footprint (heights are tested again anyway).
  void UpdateGraphs(const engine::Bounds& bounds);
  // True from the first queued update until the last one has been applied.
  bool IsAnyGraphUpdateQueuedOrRunning() const { return !_graphUpdates.empty() || _applyingUpdates; }

  // A step run once per frame, from the next frame on, until it returns true.
  void AddWorkItem(std::function<bool()> step);
  bool IsAnyWorkItemInProgress() const { return !_workItems.empty(); }

  // Searches the path on a later frame. A path may be queued only once.
  void QueuePath(const std::shared_ptr<Path>& path);
  int QueuedPathCount() const { return static_cast<int>(_paths.size()); }

  // Does at once what the next frame would do with everything queued so far (tools, benchmarks).
  void ProcessQueuedNow();

  void BeginFrame() override;

 private:
  friend class GridNode;
  friend class GridGraph;
  friend class PathSearch;
  void ProcessWorkItems(int beforeFrame);
  void ProcessGraphUpdates(int beforeFrame);
  void ProcessPaths(int beforeFrame);
  void RunSearch(Path& path);
  // A hand-added link cheaper than its length lowers the search heuristic to stay exact.
  void NoteConnectionCost(const GridNode& from, const GridNode& to, float cost);
  float HeuristicScale();

  std::vector<std::shared_ptr<GridGraph>> _graphs;  // by index; removed graphs leave a hole
  PhysicsProbe _probe;

  struct GraphUpdate {
    engine::Bounds bounds;
    int frame;
  };
  struct WorkItem {
    std::function<bool()> step;
    int frame;
  };
  struct QueuedPath {
    std::shared_ptr<Path> path;
    int frame;
  };
  std::vector<GraphUpdate> _graphUpdates;
  bool _applyingUpdates = false;
  std::vector<WorkItem> _workItems;
  std::vector<QueuedPath> _paths;

  float _heuristicScale = 1.0f;
  bool _heuristicDirty = false;
  std::unique_ptr<PathSearch> _search;
};

}  // namespace platform
