#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "platform/behaviour/ActionInputs.h"

namespace engine {
class GameObject;
}

namespace platform {

class BehaviourGraph;

// What a state of a behaviour graph runs. The graph makes one instance per action entry of
// each state when it is built, binds its inputs from the file, and calls, in order:
//   OnInit         once, when the graph starts for the first time;
//   OnEnter        each time the state is entered;
//   OnUpdate       every frame while the state is active, until the action is finished;
//   OnFixedUpdate  every physics step while active, once the action asked for it;
//   OnExit         when the state is left for whatever reason, after the graph has stopped
//                  nothing yet: the action stops its own routines here.
// An event raised from OnEnter (or from a routine's first run) is handled after every enter
// hook of the state has returned, in the same frame.
class BehaviourAction {
 public:
  virtual ~BehaviourAction() = default;

  // Declares the inputs the graph file may set (ActionInputs); called once to check a file
  // and once per instance to fill it.
  virtual void BindInputs(ActionInputs& /*inputs*/) {}
  virtual void OnInit() {}
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnExit() {}

  bool IsFinished() const { return _finished; }
  // The graph's object; the thing it drives is found among its parents.
  engine::GameObject& Owner() const;
  BehaviourGraph& Graph() const { return *_graph; }

 protected:
  // Sends the event to the graph; an unset reference does nothing.
  void Raise(const EventRef& event);
  // Ends the action's per-frame step for this visit of its state.
  void Finish() { _finished = true; }
  // From now on, and until the state is left, OnFixedUpdate runs every physics step.
  void RequestFixedUpdate() { _wantsFixedUpdate = true; }
  // Routines run on the graph's host and stop with it; an action stops its own on exit.
  engine::RoutineHandle StartRoutine(engine::Routine routine);
  void StopRoutine(engine::RoutineHandle& handle);

 private:
  friend class BehaviourGraph;
  BehaviourGraph* _graph = nullptr;
  bool _finished = false;
  bool _wantsFixedUpdate = false;
};

}  // namespace platform
