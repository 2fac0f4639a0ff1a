#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace platform {

class GridGraph;
class GridNode;

// Selects graphs by their index; an index past the mask's bits is only in `cAllGraphs`.
using GraphMask = uint64_t;
inline constexpr GraphMask cAllGraphs = ~GraphMask(0);
inline bool GraphMaskContains(GraphMask mask, int graphIndex) {
  return graphIndex < 64 ? ((mask >> graphIndex) & 1u) != 0 : mask == cAllGraphs;
}

// Which nodes a path may enter: the square of `squareWidth` nodes (odd) centred on the node
// must lie inside the node's graph, and each of its nodes must be walkable and carry an
// allowed tag.
struct TraversalRule {
  int squareWidth = 1;
  static TraversalRule Square(int width) { return TraversalRule{width}; }
};

enum class PathState { Created, Queued, Done };

// One A-to-B search: from the node nearest the start point to the node nearest the end
// point that the traversal rule lets the path enter. Filled in by the pathfinding system on
// a later frame; every path that was queued completes exactly once.
class Path {
 public:
  using Callback = std::function<void(Path&)>;

  static std::shared_ptr<Path> Construct(engine::Vector3 start, engine::Vector3 end, Callback onComplete = nullptr);

  engine::Vector3 StartPoint() const { return _start; }
  engine::Vector3 EndPoint() const { return _end; }

  const TraversalRule& Traversal() const { return _traversal; }
  void SetTraversal(TraversalRule rule) { _traversal = rule; }
  GraphMask Graphs() const { return _graphMask; }
  void SetGraphs(GraphMask mask) { _graphMask = mask; }
  uint32_t TraversableTags() const { return _traversableTags; }
  void SetTraversableTags(uint32_t tags) { _traversableTags = tags; }
  // Called once, in the order added, when the path completes. Not for a path already done.
  void OnComplete(Callback callback);

  PathState State() const { return _state; }
  bool IsDone() const { return _state == PathState::Done; }
  bool Error() const { return _error; }
  const std::string& ErrorLog() const { return _errorLog; }
  // The nodes from start to end (empty on an error) and their world positions.
  const std::vector<GridNode*>& Nodes() const { return _nodes; }
  const std::vector<engine::Vector3>& VectorPath() const { return _vectorPath; }
  // Sum of the link costs along the path, in world units.
  float TotalCost() const { return _totalCost; }

 private:
  friend class PathfindingSystem;
  friend class PathSearch;
  Path(engine::Vector3 start, engine::Vector3 end) : _start(start), _end(end) {}
  void Fail(std::string message);
  void Complete();

  engine::Vector3 _start;
  engine::Vector3 _end;
  TraversalRule _traversal;
  GraphMask _graphMask = cAllGraphs;
  uint32_t _traversableTags = ~0u;
  std::vector<Callback> _callbacks;

  PathState _state = PathState::Created;
  bool _error = false;
  std::string _errorLog;
  std::vector<GridNode*> _nodes;
  std::vector<engine::Vector3> _vectorPath;
  float _totalCost = 0;
  // Keeps the graphs of the path's nodes alive while the path is held.
  std::vector<std::shared_ptr<GridGraph>> _graphs;
};

}  // namespace platform
