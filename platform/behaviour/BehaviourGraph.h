#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "platform/behaviour/ActionInputs.h"
#include "platform/behaviour/BehaviourGraphAsset.h"

namespace platform {

class BehaviourAction;

// One running instance of a behaviour graph, on an object of its own under what it drives.
// One state is active at a time. An event takes the active state's transition for it, else
// the graph's any-state transition for it, else changes nothing. Events raised while a state
// is being entered or left wait until that is done and then meet whatever state is active;
// so does an event from a routine that outlived its state. A chain of more than
// cMaxInstantTransitions transitions within one send is cut with an error line. The graph is
// its actions' routine host: disabling it stops their routines.
class BehaviourGraph : public engine::Component {
 public:
  static constexpr int cMaxInstantTransitions = 32;

  BehaviourGraph();
  ~BehaviourGraph() override;

  // Makes the states' actions from `asset` (through the asset's rules) and binds their
  // inputs to this instance's variables; stopped until Restart. A programming error to
  // build twice.
  void Build(std::shared_ptr<const BehaviourGraphAsset> asset, const BehaviourActionFactory& makeAction);
  const BehaviourGraphAsset* Asset() const { return _asset.get(); }

  // Leaves the active state, stops every routine, resets the variables to the file's values
  // and enters the start state (the first time, after every action's OnInit).
  void Restart();
  // Leaves the active state; the graph then hears nothing until Restart.
  void Stop();
  bool IsRunning() const { return _active >= 0; }

  void SendEvent(std::string_view name);

  // The active state's name; empty while stopped.
  const std::string& ActiveStateName() const;
  // Counts every state entered, for callers that wait for a change.
  int StatesEntered() const { return _statesEntered; }
  GraphVariable* Variable(std::string_view name);
  // The actions of the state of that name, in file order; empty for an unknown state.
  std::vector<BehaviourAction*> ActionsOf(std::string_view state) const;

  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void Dispatch();
  void Enter(int state);
  void Leave();

  std::shared_ptr<const BehaviourGraphAsset> _asset;
  GraphVariables _variables;
  std::vector<std::vector<std::unique_ptr<BehaviourAction>>> _actions;
  std::deque<std::string> _queue;
  int _active = -1;
  int _statesEntered = 0;
  bool _dispatching = false;
  bool _initialised = false;
};

}  // namespace platform
