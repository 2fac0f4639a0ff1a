/*
 * Runs a state machine whose states are lists of actions. Build creates the actions and ties their
 * inputs to this instance's variables, and Restart enters the start state. SendEvent queues names,
 * and a single Dispatch loop turns them into Leave and Enter pairs, so transitions don't nest
 * inside action hooks. Hooks may still call Restart or Stop, so the loops over actions compare
 * `_active` and `_statesEntered` after each call.
 */
#include "platform/behaviour/BehaviourGraph.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/behaviour/BehaviourAction.h"

namespace platform {

namespace {
// ActiveStateName returns a reference, so its empty answer needs a string that outlives the call.
const std::string cNoState;
}

// Defined here because the header only declares BehaviourAction, and destroying the unique_ptrs
// needs the full type.
BehaviourGraph::BehaviourGraph() = default;
BehaviourGraph::~BehaviourGraph() = default;

void BehaviourGraph::Build(std::shared_ptr<const BehaviourGraphAsset> asset, const BehaviourActionFactory& makeAction) {
  if (_asset) throw std::logic_error("[BehaviourGraph] A graph instance is built once");
  if (!asset) throw std::logic_error("[BehaviourGraph] Building a graph needs its asset");
  _asset = std::move(asset);
  // Must be filled before any BindInputs call, since bound inputs keep pointers into this map. No
  // entry is added or removed afterwards.
  _variables = _asset->Variables();
  _actions.resize(_asset->States().size());
  for (std::size_t s = 0; s < _asset->States().size(); ++s) {
    for (const auto& spec : _asset->States()[s].actions) {
      std::unique_ptr<BehaviourAction> action = makeAction ? makeAction(spec.type) : nullptr;
      // The asset was checked against the same registry.
      if (!action) throw std::logic_error("[BehaviourGraph] No action '" + spec.type + "' to build");
      action->_graph = this;
      // Faults gathered here aren't read: Parse already ran the same binding on each entry and
      // gives out no asset that had one.
      ActionInputs inputs(*spec.inputs, _variables, _asset->Events());
      action->BindInputs(inputs);
      _actions[s].push_back(std::move(action));
    }
  }
}

const std::string& BehaviourGraph::ActiveStateName() const {
  return _active >= 0 ? _asset->States()[static_cast<std::size_t>(_active)].name : cNoState;
}

// The pointer leads to the same storage that bound inputs use, so a write through it is seen by
// the actions at once. Null for an unknown name.
GraphVariable* BehaviourGraph::Variable(std::string_view name) {
  auto it = _variables.find(name);
  return it == _variables.end() ? nullptr : &it->second;
}

std::vector<BehaviourAction*> BehaviourGraph::ActionsOf(std::string_view state) const {
  std::vector<BehaviourAction*> out;
  if (!_asset) return out;
  const int index = _asset->FindState(state);
  if (index < 0) return out;
  for (const auto& a : _actions[static_cast<std::size_t>(index)]) out.push_back(a.get());
  return out;
}

// The order matters: OnExit runs while routines and variables are still as the state left them,
// and the old run's queued events are dropped before the start state could meet them.
void BehaviourGraph::Restart() {
  if (!_asset) return;
  Leave();
  StopAllRoutines();
  _queue.clear();
  // Values are written in place: bound inputs point at them.
  for (auto& [name, value] : _variables)
    if (const auto it = _asset->Variables().find(name); it != _asset->Variables().end()) value = it->second;
  if (!_initialised) {
    _initialised = true;
    for (auto& state : _actions)
      for (auto& action : state) action->OnInit();
  }
  // When an action calls Restart from inside a dispatch, the loop already running handles the
  // events raised by the start state; starting a second one would nest them.
  const bool outer = !_dispatching;
  _dispatching = true;
  Enter(_asset->StartState());
  if (outer) Dispatch();
}

void BehaviourGraph::Stop() {
  Leave();
  _queue.clear();
}

void BehaviourGraph::SendEvent(std::string_view name) {
  if (_active < 0) return;
  _queue.emplace_back(name);
  if (_dispatching) return;
  _dispatching = true;
  Dispatch();
}

// Expects `_dispatching` to be set by the caller and clears it at the end. An event without a
// transition is dropped and doesn't count towards the limit.
void BehaviourGraph::Dispatch() {
  int taken = 0;
  while (!_queue.empty() && _active >= 0) {
    const std::string event = std::move(_queue.front());
    _queue.pop_front();
    const auto& state = _asset->States()[static_cast<std::size_t>(_active)];
    int to = -1;
    if (auto it = state.transitions.find(event); it != state.transitions.end())
      to = it->second;
    else if (auto any = _asset->AnyState().find(event); any != _asset->AnyState().end())
      to = any->second;
    if (to < 0) continue;
    // The 32nd transition still happens; the 33rd is cut, leaving the graph in its current state
    // with an empty queue.
    if (++taken > cMaxInstantTransitions) {
      engine::Log::Error("[BehaviourGraph] " + _asset->Origin() + " on '" + gameObject().name() + "': more than " +
                         std::to_string(cMaxInstantTransitions) + " transitions in one frame without a wait, cut at '" +
                         event + "' in state '" + state.name + "'");
      _queue.clear();
      break;
    }
    Leave();
    Enter(to);
  }
  _dispatching = false;
}

void BehaviourGraph::Enter(int state) {
  _active = state;
  ++_statesEntered;
  for (auto& action : _actions[static_cast<std::size_t>(state)]) {
    action->_finished = false;
    action->_wantsFixedUpdate = false;
  }
  // A transition taken from inside this loop waits in the queue, so every action of the
  // state is entered.
  const int entered = _statesEntered;
  for (auto& action : _actions[static_cast<std::size_t>(state)]) {
    action->OnEnter();
    // The counter catches what the index can't: a Restart from the start state's own OnEnter
    // enters the same index again, but `_statesEntered` has moved on. The remaining actions were
    // then already handled by the newer visit.
    if (_statesEntered != entered || _active != state) break;
  }
}

void BehaviourGraph::Leave() {
  if (_active < 0) return;
  const auto index = static_cast<std::size_t>(_active);
  // Cleared before the hooks run, so a Stop or Restart called from OnExit finds nothing to leave
  // and doesn't run the exits twice.
  _active = -1;
  for (auto& action : _actions[index]) action->OnExit();
}

void BehaviourGraph::Update() {
  if (_active < 0) return;
  const int state = _active;
  const int entered = _statesEntered;
  for (auto& action : _actions[static_cast<std::size_t>(state)]) {
    if (!action->_finished) action->OnUpdate();
    // An action may have changed the state; the rest of this list then belongs to a visit that is
    // over.
    if (_statesEntered != entered || _active != state) return;
  }
}

void BehaviourGraph::FixedUpdate() {
  if (_active < 0) return;
  const int state = _active;
  const int entered = _statesEntered;
  for (auto& action : _actions[static_cast<std::size_t>(state)]) {
    if (action->_wantsFixedUpdate) action->OnFixedUpdate();
    if (_statesEntered != entered || _active != state) return;
  }
}

void BehaviourGraph::OnDisable() { StopAllRoutines(); }

}  // namespace platform
