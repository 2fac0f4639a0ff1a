/*
 * Runs a routine to its end inside one blocking call by stepping the world itself. Each run gets
 * its own runner object and an entry in a shared list, through which StopAll can end it.
 */
#include "level/generation/EditorCoroutines.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Quenzo {

namespace {

class EditorRoutineRunner : public engine::Component {};

struct Running {
  engine::RoutineHandle handle;
  engine::Ref<EditorRoutineRunner> runner;
};

std::vector<Running>& Routines() {
  static std::vector<Running> running;
  return running;
}

}  // namespace

void EditorCoroutines::Execute(engine::Routine routine, const std::function<void(bool)>& onUpdate) {
  if (engine::Application::isPlaying()) return;
  auto* runner = engine::GameObject::Create("EditorCoroutines")->AddComponent<EditorRoutineRunner>();
  Routines().push_back({runner->StartRoutine(std::move(routine)), runner});
  const size_t index = Routines().size() - 1;
  int frames = 0;
  // The index is checked on every pass because StopAll, called from a step or from onUpdate,
  // empties the list under this loop.
  while (index < Routines().size() && Routines()[index].handle.IsRunning()) {
    if (++frames > cMaxFrames) {
      engine::Log::Error("[EditorCoroutines] A routine still ran after the most frames one may take; stopped");
      break;
    }
    engine::World::Current().Step(1.0f / 60.0f);
    if (onUpdate) onUpdate(false);
  }
  if (index < Routines().size()) {
    // A copy, so the handle and runner do not depend on the list entry while the routine is
    // stopped and its object destroyed.
    Running done = Routines()[index];
    if (done.runner) {
      done.runner->StopRoutine(done.handle);
      engine::Destroy(&done.runner->gameObject());
    }
    Routines().erase(Routines().begin() + static_cast<long>(index));
  }
  // Also reached after the frame limit or StopAll, so true means the run is over, not that it
  // succeeded.
  if (onUpdate) onUpdate(true);
}

void EditorCoroutines::StopAll() {
  for (Running& running : Routines())
    if (running.runner) running.runner->StopRoutine(running.handle);
  Routines().clear();
}

}  // namespace Quenzo
