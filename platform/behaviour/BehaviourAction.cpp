/*
 * Forwards an action's requests to the graph that owns it, which sets `_graph` before binding
 * inputs. Raise tolerates a missing graph; Owner and StartRoutine need one.
 */
#include "platform/behaviour/BehaviourAction.h"

#include "engine/core/GameObject.h"
#include "platform/behaviour/BehaviourGraph.h"

namespace platform {

engine::GameObject& BehaviourAction::Owner() const { return _graph->gameObject(); }

void BehaviourAction::Raise(const EventRef& event) {
  if (!event.empty() && _graph) _graph->SendEvent(event.name);
}

engine::RoutineHandle BehaviourAction::StartRoutine(engine::Routine routine) {
  return _graph->StartRoutine(std::move(routine));
}

// The handle is reset even if the routine has already ended, so calling this twice is harmless.
void BehaviourAction::StopRoutine(engine::RoutineHandle& handle) {
  if (handle.IsRunning()) _graph->StopRoutine(handle);
  handle.Reset();
}

}  // namespace platform
