#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour/ActionInputs.h"

namespace platform {

class BehaviourAction;

// Makes the action registered under a name, or null when none is.
using BehaviourActionFactory = std::function<std::unique_ptr<BehaviourAction>(std::string_view name)>;

// What a graph file is checked against: the actions there are and the events the program
// sends (a file adds its own in "events").
struct BehaviourGraphRules {
  BehaviourActionFactory makeAction;
  std::vector<std::string> programEvents;
};

// A behaviour graph as its file gives it, checked:
//   { "start": "Wait",
//     "events": ["FINISHED"],                          events of the graph's own
//     "variables": { "Speed": {"type": "float", "value": 1} },
//     "anyState": { "KILLED": "Dead" },                taken when the active state has none
//     "states": [ { "name": "Wait",
//                   "actions": [ {"action": "WaitForEnemyReady", "FinishedEvent": "FINISHED"} ],
//                   "transitions": { "FINISHED": "Idle" } }, ... ] }
class BehaviourGraphAsset {
 public:
  struct Action {
    std::string type;
    std::shared_ptr<const nlohmann::json> inputs;
  };
  struct State {
    std::string name;
    std::vector<Action> actions;
    std::map<std::string, int, std::less<>> transitions;  // event -> state index
  };

  // Null when the file is broken; each fault is one line "<origin>: <entry>: <what>" in
  // `errors`. Never throws on bad data.
  static std::shared_ptr<const BehaviourGraphAsset> Parse(const nlohmann::json& file, const std::string& origin,
                                                          const BehaviourGraphRules& rules,
                                                          std::vector<std::string>& errors);

  const std::string& Origin() const { return _origin; }
  int StartState() const { return _start; }
  const std::vector<State>& States() const { return _states; }
  const std::map<std::string, int, std::less<>>& AnyState() const { return _anyState; }
  const GraphVariables& Variables() const { return _variables; }
  // The program's events and the file's own.
  const std::vector<std::string>& Events() const { return _events; }
  int FindState(std::string_view name) const;

 private:
  std::string _origin;
  int _start = -1;
  std::vector<State> _states;
  std::map<std::string, int, std::less<>> _anyState;
  GraphVariables _variables;
  std::vector<std::string> _events;
};

// Reads each graph file of a content folder once ("<folder>/<name>.json" through the engine's
// resources) and keeps what it read, broken files included, so a broken file is logged once.
class BehaviourGraphLibrary {
 public:
  BehaviourGraphLibrary(std::string folder, BehaviourGraphRules rules);

  // Null, with one error line per fault (the first time), when the file is missing or broken.
  std::shared_ptr<const BehaviourGraphAsset> Get(const std::string& name);
  const BehaviourGraphRules& Rules() const { return _rules; }
  void Clear() { _cache.clear(); }

 private:
  std::string _folder;
  BehaviourGraphRules _rules;
  std::map<std::string, std::shared_ptr<const BehaviourGraphAsset>> _cache;
};

}  // namespace platform
