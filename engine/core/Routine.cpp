/*
 * Passes control between nested routines and records on the shared RoutineTask what the innermost
 * one is waiting for.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  // A nested routine resumes its caller directly; only the outermost one, which has no
  // continuation, marks the task done.
  if (p.continuation) return p.continuation;
  if (p.task) p.task->done = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = _h.promise();
  // The child needs the task before it runs, because its own waits are recorded there.
  child.task = parent.promise().task;
  child.continuation = parent;
  return _h;
}

void Routine::await_resume() {
  if (_h && _h.promise().error) std::rethrow_exception(_h.promise().error);
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  Clock& c = World::Current().clock();
  // The leaf is the coroutine to resume, which may be nested several levels below the task's root.
  task->leaf = h;
  task->wait = kind;
  task->suspendFrame = c.frameCount;
  task->pred = std::move(pred);
  switch (kind) {
    case WaitKind::Frames:
      task->frames = static_cast<int>(amount);
      break;
    case WaitKind::ScaledSeconds:
      task->until = c.time + amount;
      break;
    case WaitKind::RealtimeSeconds:
      task->until = c.unscaledTime + amount;
      break;
    default:
      break;
  }
}

bool RoutineHandle::IsRunning() const {
  auto t = _task.lock();
  return t && !t->done && !t->stopped;
}

WaitUntil RoutineHandle::operator co_await() const {
  std::weak_ptr<RoutineTask> t = _task;
  return WaitUntil([t] {
    // The weak pointer does not keep the task alive, and a released task counts as ended.
    auto s = t.lock();
    return !s || s->done || s->stopped;
  });
}

}  // namespace engine
