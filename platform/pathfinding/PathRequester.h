#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "platform/pathfinding/Path.h"

namespace platform {

// An agent's path searches: which graphs and tags its paths may use, the rule for the paths
// it builds itself, and the latest path it saw complete.
class PathRequester : public engine::Component {
 public:
  GraphMask Graphs() const { return _graphs; }
  void SetGraphs(GraphMask mask) { _graphs = mask; }
  uint32_t TraversableTags() const { return _traversableTags; }
  void SetTraversableTags(uint32_t tags) { _traversableTags = tags; }
  // Used for the paths this requester builds (not for those handed to it).
  const TraversalRule& Traversal() const { return _traversal; }
  void SetTraversal(TraversalRule rule) { _traversal = rule; }

  // Builds a path under this requester's rule and masks and queues it.
  std::shared_ptr<Path> StartPath(engine::Vector3 from, engine::Vector3 to, Path::Callback onComplete = nullptr);
  // Queues a path built elsewhere under this requester's masks; the path keeps its own rule.
  std::shared_ptr<Path> StartPath(std::shared_ptr<Path> path, Path::Callback onComplete = nullptr);

  // The latest path started here that completed (with or without an error), or null.
  const std::shared_ptr<Path>& LastCompletedPath() const { return _lastCompleted; }
  // True while no path started here is waiting for its search.
  bool IsDone() const { return _pending == 0; }

  // Raised for every path started here when it completes, after LastCompletedPath is set and
  // before that path's own callback from StartPath.
  engine::Event<Path&> PathCompleted;

 private:
  GraphMask _graphs = cAllGraphs;
  uint32_t _traversableTags = ~0u;
  TraversalRule _traversal;
  std::shared_ptr<Path> _lastCompleted;
  int _pending = 0;
};

}  // namespace platform
