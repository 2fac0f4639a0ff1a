/*
 * Manages a path's callbacks and its failed state. A path is marked done before its callbacks run,
 * so they see it as complete and cannot add more.
 */
#include "platform/pathfinding/Path.h"

#include "engine/core/Log.h"
#include "platform/pathfinding/GridGraph.h"

namespace platform {

std::shared_ptr<Path> Path::Construct(engine::Vector3 start, engine::Vector3 end, Callback onComplete) {
  // The constructor is private, which rules out std::make_shared.
  std::shared_ptr<Path> path(new Path(start, end));
  if (onComplete) path->_callbacks.push_back(std::move(onComplete));
  return path;
}

void Path::OnComplete(Callback callback) {
  if (!callback) return;
  if (IsDone()) {
    engine::Log::Error("[Path] The path is already complete; the callback is not added");
    return;
  }
  _callbacks.push_back(std::move(callback));
}

void Path::Fail(std::string message) {
  // Clears any result but leaves the state alone; callbacks run only from Complete.
  _error = true;
  _errorLog = std::move(message);
  _nodes.clear();
  _vectorPath.clear();
  _totalCost = 0;
}

void Path::Complete() {
  _state = PathState::Done;
  // Taken out first, so no callback can run twice.
  auto callbacks = std::move(_callbacks);
  _callbacks.clear();
  for (auto& cb : callbacks) cb(*this);
}

}  // namespace platform
