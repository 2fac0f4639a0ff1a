#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

class Component;
struct RoutineTask;

// A routine: a coroutine that runs over frames. Write it as a function returning
// Routine that co_awaits NextFrame{}, WaitForSeconds{s}, WaitUntil{pred}, ... or another
// Routine (which runs to its end first). Start it with Component::StartRoutine.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (_h) _h.destroy();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (_h) _h.destroy();
  }
  bool Valid() const { return static_cast<bool>(_h); }
  Handle handle() const { return _h; }

  // Awaiting a routine runs it at once, up to its first wait, and resumes the caller
  // when it has ended.
  bool await_ready() const noexcept { return !_h || _h.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

 private:
  Handle _h;
};

enum class WaitKind { NextFrame, Frames, ScaledSeconds, RealtimeSeconds, Until, While, EndOfFrame, FixedUpdate };

// Base of the wait objects: suspends the routine until the scheduler sees the condition.
struct WaitAwaiter {
  WaitKind kind = WaitKind::NextFrame;
  double amount = 0;
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// One frame.
struct NextFrame : WaitAwaiter {
  NextFrame() { kind = WaitKind::NextFrame; }
};
struct WaitFrames : WaitAwaiter {
  explicit WaitFrames(int n) {
    kind = WaitKind::Frames;
    amount = n;
  }
};
// Seconds of scaled game time; never ends while the time scale is 0.
struct WaitForSeconds : WaitAwaiter {
  explicit WaitForSeconds(float s) {
    kind = WaitKind::ScaledSeconds;
    amount = s;
  }
};
struct WaitForSecondsRealtime : WaitAwaiter {
  explicit WaitForSecondsRealtime(float s) {
    kind = WaitKind::RealtimeSeconds;
    amount = s;
  }
};
struct WaitUntil : WaitAwaiter {
  explicit WaitUntil(std::function<bool()> p) {
    kind = WaitKind::Until;
    pred = std::move(p);
  }
};
struct WaitWhile : WaitAwaiter {
  explicit WaitWhile(std::function<bool()> p) {
    kind = WaitKind::While;
    pred = std::move(p);
  }
};
// After every component's late update and before the frame's destruction.
struct WaitForEndOfFrame : WaitAwaiter {
  WaitForEndOfFrame() { kind = WaitKind::EndOfFrame; }
};
struct WaitForFixedUpdate : WaitAwaiter {
  WaitForFixedUpdate() { kind = WaitKind::FixedUpdate; }
};

// A started routine. Empty handles are valid and never running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> t) : _task(std::move(t)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  std::shared_ptr<RoutineTask> Task() const { return _task.lock(); }
  void Reset() { _task.reset(); }
  // Awaiting a handle waits until that routine has ended.
  WaitUntil operator co_await() const;

 private:
  std::weak_ptr<RoutineTask> _task;
};

struct RoutineTask {
  Routine root;
  Component* owner = nullptr;
  std::shared_ptr<LifeToken> ownerLife;
  Routine::Handle leaf;
  WaitKind wait = WaitKind::NextFrame;
  double until = 0;
  int frames = 0;
  int suspendFrame = 0;
  std::function<bool()> pred;
  bool done = false;
  bool stopped = false;
  bool running = false;
};

}  // namespace engine
