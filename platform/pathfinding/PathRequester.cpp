/*
 * Queues path searches for one agent and tracks them: the two-point StartPath builds a path and
 * hands it to the other overload, which stamps the masks, wraps the callback and queues the path.
 */
#include "platform/pathfinding/PathRequester.h"

#include "engine/core/Log.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace platform {

std::shared_ptr<Path> PathRequester::StartPath(engine::Vector3 from, engine::Vector3 to, Path::Callback onComplete) {
  auto path = Path::Construct(from, to);
  path->SetTraversal(_traversal);
  return StartPath(std::move(path), std::move(onComplete));
}

std::shared_ptr<Path> PathRequester::StartPath(std::shared_ptr<Path> path, Path::Callback onComplete) {
  if (!path || path->State() != PathState::Created) {
    engine::Log::Error("[PathRequester] Only a new path can be started");
    return path;
  }
  path->SetGraphs(_graphs);
  path->SetTraversableTags(_traversableTags);
  engine::Ref<PathRequester> self(this);
  std::weak_ptr<Path> weak = path;
  ++_pending;
  path->OnComplete([self, weak, onComplete = std::move(onComplete)](Path& done) {
    // The requester may be gone by the time the search ends; the path's own callback still runs
    // then.
    if (PathRequester* r = self.Get()) {
      --r->_pending;
      r->_lastCompleted = weak.lock();
      r->PathCompleted.Invoke(done);
    }
    if (onComplete) onComplete(done);
  });
  PathfindingSystem::Active().QueuePath(path);
  return path;
}

}  // namespace platform
