/*
 * Loads behaviour graphs from JSON and checks them fully before any instance is built. Parse reads
 * events and variables first, then state names, then transitions and actions, because each step
 * looks up names gathered by earlier ones. It gathers faults as it goes and gives out an asset
 * only if it added none. BehaviourGraphLibrary finds the file, logs those faults and caches the
 * outcome, so graphs of the same name share one read-only asset.
 */
#include "platform/behaviour/BehaviourGraphAsset.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/behaviour/BehaviourAction.h"

namespace platform {

namespace {

bool Known(const std::vector<std::string>& events, const std::string& name) {
  return std::find(events.begin(), events.end(), name) != events.end();
}

// Labels a state in fault lines by position and name, such as states[2] 'Chase', so that nameless
// and duplicate states can still be told apart.
std::string StateEntry(std::size_t index, const std::string& name) {
  return "states[" + std::to_string(index) + "] '" + name + "'";
}

}  // namespace

// Returns the position in file order, which transitions and the start state store in place of the
// name; -1 when there is none.
int BehaviourGraphAsset::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < _states.size(); ++i)
    if (_states[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const BehaviourGraphAsset> BehaviourGraphAsset::Parse(const nlohmann::json& file,
                                                                      const std::string& origin,
                                                                      const BehaviourGraphRules& rules,
                                                                      std::vector<std::string>& errors) {
  // `errors` may already hold lines from the caller, so success is judged by whether the count has
  // grown, not by the list being empty.
  const std::size_t faultsBefore = errors.size();
  auto fault = [&](const std::string& entry, const std::string& what) {
    errors.push_back(origin + ": " + entry + ": " + what);
  };
  if (!file.is_object()) {
    fault("file", "a graph is a JSON object");
    return nullptr;
  }
  auto asset = std::make_shared<BehaviourGraphAsset>();
  asset->_origin = origin;
  // The program's events come first and count as known, so a file may list one of them again
  // without a fault or a second entry.
  asset->_events = rules.programEvents;

  // The graph's own events.
  if (auto it = file.find("events"); it != file.end()) {
    if (!it->is_array()) {
      fault("events", "a list of event names");
    } else {
      for (const auto& e : *it) {
        if (!e.is_string() || e.get<std::string>().empty())
          fault("events", "every event is a non-empty name");
        else if (!Known(asset->_events, e.get<std::string>()))
          asset->_events.push_back(e.get<std::string>());
      }
    }
  }

  // Variables.
  if (auto it = file.find("variables"); it != file.end()) {
    if (!it->is_object()) fault("variables", "an object of variables");
    // For anything but an object the loop starts at its end, so the wrong kind is reported once
    // and nothing is read from it. Transitions and anyState below do the same.
    for (auto v = it->is_object() ? it->begin() : it->end(); v != it->end(); ++v) {
      const std::string entry = "variables '" + v.key() + "'";
      if (!v->is_object() || !v->contains("type") || !v->contains("value")) {
        fault(entry, "needs a \"type\" and a \"value\"");
        continue;
      }
      const auto& type = (*v)["type"];
      const auto& value = (*v)["value"];
      GraphVariable var;
      // The value must fit the declared type: a float accepts 3 as well as 3.5, while an int
      // refuses 3.5. A "type" that isn't a text matches no branch and ends in the fault.
      if (type == "float" && value.is_number()) {
        var.type = GraphVariable::Type::Float;
        var.f = value.get<float>();
      } else if (type == "int" && value.is_number_integer()) {
        var.type = GraphVariable::Type::Int;
        var.i = value.get<int>();
      } else if (type == "bool" && value.is_boolean()) {
        var.type = GraphVariable::Type::Bool;
        var.b = value.get<bool>();
      } else {
        fault(entry, "the type is float, int or bool, with a value of that type");
        continue;
      }
      asset->_variables.emplace(v.key(), var);
    }
  }

  // States: names first, so transitions may point forward.
  const auto states = file.find("states");
  if (states == file.end() || !states->is_array() || states->empty()) {
    fault("states", "a graph needs a list of states");
    // Without states there is nothing for transitions, actions or the start to refer to, so
    // checking ends here.
    return nullptr;
  }
  for (std::size_t i = 0; i < states->size(); ++i) {
    const auto& s = (*states)[i];
    State state;
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty()) {
      fault("states[" + std::to_string(i) + "]", "a state needs a name");
    } else {
      state.name = s["name"].get<std::string>();
      // Tested before this state joins the list, so it can't match itself.
      if (asset->FindState(state.name) >= 0) fault(StateEntry(i, state.name), "a second state of that name");
    }
    // Added even when faulty, so that `_states[i]` stays in step with entry i of the file; the
    // second pass relies on that.
    asset->_states.push_back(std::move(state));
  }
  // Resolves one event -> state pair to a state index, or -1. An unknown event doesn't end the
  // check, so a pair with both names wrong gives two faults in one load.
  auto target = [&](const std::string& entry, const std::string& event, const nlohmann::json& to) -> int {
    if (!Known(asset->_events, event)) fault(entry, "unknown event '" + event + "'");
    if (!to.is_string()) {
      fault(entry, "event '" + event + "' must lead to a state by name");
      return -1;
    }
    const int index = asset->FindState(to.get<std::string>());
    if (index < 0) fault(entry, "event '" + event + "' leads to unknown state '" + to.get<std::string>() + "'");
    return index;
  };

  // Second pass: every state name is known by now, so the first state may lead to the last.
  for (std::size_t i = 0; i < states->size(); ++i) {
    const auto& s = (*states)[i];
    State& state = asset->_states[i];
    const std::string entry = StateEntry(i, state.name);
    if (!s.is_object()) continue;
    if (auto t = s.find("transitions"); t != s.end()) {
      if (!t->is_object()) fault(entry, "transitions are an object of event -> state");
      for (auto e = t->is_object() ? t->begin() : t->end(); e != t->end(); ++e)
        if (const int to = target(entry + " transitions", e.key(), e.value()); to >= 0) state.transitions[e.key()] = to;
    }
    const auto actions = s.find("actions");
    if (actions == s.end()) continue;
    if (!actions->is_array()) {
      fault(entry, "actions are a list");
      continue;
    }
    for (std::size_t a = 0; a < actions->size(); ++a) {
      const auto& spec = (*actions)[a];
      std::string actionEntry = entry + " actions[" + std::to_string(a) + "]";
      if (!spec.is_object() || !spec.contains("action") || !spec["action"].is_string()) {
        fault(actionEntry, "an action needs an \"action\" name");
        continue;
      }
      const std::string type = spec["action"].get<std::string>();
      actionEntry += " '" + type + "'";
      // A throwaway action, made only to learn which inputs it declares. It belongs to no graph,
      // so BindInputs must not use Owner, Graph or the routine calls.
      std::unique_ptr<BehaviourAction> probe = rules.makeAction ? rules.makeAction(type) : nullptr;
      if (!probe) {
        fault(actionEntry, "no action is registered under that name");
        continue;
      }
      // Binding needs a store it may write to, and a copy keeps the asset's own values out of
      // reach. The probe's bound inputs point into this copy, which is destroyed before the probe,
      // so an action's destructor must not read them.
      GraphVariables scratch = asset->_variables;
      ActionInputs inputs(spec, scratch, asset->_events);
      probe->BindInputs(inputs);
      // Has to follow BindInputs; before it, every key but the action's name would be reported as
      // unknown.
      inputs.CheckUnclaimed();
      for (const auto& e : inputs.Errors()) fault(actionEntry, e);
      // The entry is copied, so the asset doesn't depend on `file` after Parse returns. Each
      // instance's Build binds from this copy again.
      state.actions.push_back({type, std::make_shared<const nlohmann::json>(spec)});
    }
  }

  if (auto any = file.find("anyState"); any != file.end()) {
    if (!any->is_object()) fault("anyState", "an object of event -> state");
    for (auto e = any->is_object() ? any->begin() : any->end(); e != any->end(); ++e)
      if (const int to = target("anyState", e.key(), e.value()); to >= 0) asset->_anyState[e.key()] = to;
  }

  const auto start = file.find("start");
  // The second test runs only when `start` is a text. It stores the index and checks it in one
  // step, so -1 means that no state has that name.
  if (start == file.end() || !start->is_string())
    fault("start", "no start state");
  else if ((asset->_start = asset->FindState(start->get<std::string>())) < 0)
    fault("start", "no start state: unknown state '" + start->get<std::string>() + "'");

  if (errors.size() != faultsBefore) return nullptr;
  return asset;
}

BehaviourGraphLibrary::BehaviourGraphLibrary(std::string folder, BehaviourGraphRules rules)
    : _folder(std::move(folder)), _rules(std::move(rules)) {}

// Returns null when the file is missing or faulty. Graphs already built keep the asset they hold;
// a rewritten file only affects later calls.
std::shared_ptr<const BehaviourGraphAsset> BehaviourGraphLibrary::Get(const std::string& name) {
  const std::string resource = _folder.empty() ? name : _folder + "/" + name;
  // Keyed by the file it resolves to and when it was written, so another content folder, or
  // the file written again, is read afresh.
  const auto path = engine::Resources::Resolve(resource);
  // A missing file is keyed by content root and resource name. Once the file exists the key
  // becomes its path, so the earlier failure doesn't hide it.
  std::string key = path ? path->string() : engine::Resources::ContentRoot().string() + "|" + resource;
  if (path) {
    std::error_code unreadable;
    const auto written = std::filesystem::last_write_time(*path, unreadable);
    // If the write time can't be read, the path alone is the key, and later changes to the file go
    // unnoticed for as long as that lasts.
    if (!unreadable) key += "|" + std::to_string(written.time_since_epoch().count());
  }
  if (auto it = _cache.find(key); it != _cache.end()) return it->second;
  std::shared_ptr<const BehaviourGraphAsset> asset;
  if (!path) {
    engine::Log::Error("[BehaviourGraph] No graph file '" + resource + ".json' under '" +
                       engine::Resources::ContentRoot().string() + "'");
  } else if (auto json = engine::Resources::LoadJson(resource)) {
    std::vector<std::string> errors;
    asset = BehaviourGraphAsset::Parse(*json, path->string(), _rules, errors);
    for (const auto& e : errors) engine::Log::Error("[BehaviourGraph] " + e);
  }
  // Failures are stored as null too, so a broken graph logs its faults once and not on every
  // request; saving the file again changes the key and brings a new attempt.
  _cache.emplace(key, asset);
  return asset;
}

}  // namespace platform
