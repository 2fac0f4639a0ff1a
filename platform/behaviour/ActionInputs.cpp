/*
 * Turns one action's JSON entry into typed fields and collects mistakes as text lines. Each input
 * call puts a default in its target, looks the key up through Find, which also marks it as
 * claimed, then stores the converted value or records a fault and keeps the default. A bindable
 * input may end up pointing into the variable store given to the constructor. CheckUnclaimed
 * compares the entry's keys with the claimed ones, so it must come after the last input call.
 */
#include "platform/behaviour/ActionInputs.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// The key that names the action itself, not an input.
constexpr std::string_view cActionKey = "action";

const char* TypeName(GraphVariable::Type type) {
  switch (type) {
    case GraphVariable::Type::Float:
      return "float";
    case GraphVariable::Type::Int:
      return "int";
    case GraphVariable::Type::Bool:
      return "bool";
  }
  // Reached only when `type` holds a value outside the enumeration.
  return "?";
}

// Maps a C++ type to the field of GraphVariable that holds it. The general template has no body,
// so a type without a specialisation below can't be bound. The pointer doesn't tell whether that
// field is the one in use, so the caller compares the type tag first.
template <class T>
T* Slot(GraphVariable& v);
template <>
float* Slot<float>(GraphVariable& v) {
  return &v.f;
}
template <>
int* Slot<int>(GraphVariable& v) {
  return &v.i;
}
template <>
bool* Slot<bool>(GraphVariable& v) {
  return &v.b;
}

// Converts strictly: `out` is written only when the JSON kind fits T, so a false return leaves it
// as it was. A JSON true is no number and a 1 is no flag, but a whole number does for a float: 3
// reads as 3.0f.
template <class T>
bool Read(const nlohmann::json& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
  } else if constexpr (std::is_same_v<T, int>) {
    // 3.0 counts as a floating-point value and is refused, though it is whole. Going through long
    // long lets the range test see 2147483648 before the cast could change it.
    if (!j.is_number_integer()) return false;
    const auto v = j.get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
  } else if constexpr (std::is_same_v<T, float>) {
    if (!j.is_number()) return false;
    out = j.get<float>();
  } else {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
  }
  return true;
}

// Branches on the same types as Read, so a fault's wording matches the test that failed. A new
// type needs a branch in both, or it is treated as a text.
template <class T>
const char* KindOf() {
  if constexpr (std::is_same_v<T, bool>)
    return "a flag";
  else if constexpr (std::is_same_v<T, int>)
    return "a whole number";
  else if constexpr (std::is_same_v<T, float>)
    return "a number";
  else
    return "a text";
}

}  // namespace

// Keeps references, not copies, so all three arguments must outlive this object. `variables` must
// also outlive the filled action, whose bound inputs point into it.
ActionInputs::ActionInputs(const nlohmann::json& entry, GraphVariables& variables,
                           const std::vector<std::string>& events)
    : _entry(entry), _variables(variables), _events(events) {}

void ActionInputs::Fault(std::string_view name, const std::string& what) {
  _errors.push_back("input '" + std::string(name) + "': " + what);
}

// The name is claimed before the lookup, so an optional input counts as known whether or not the
// file sets it. An entry that isn't an object makes every input look unset.
const nlohmann::json* ActionInputs::Find(std::string_view name) {
  _claimed.emplace_back(name);
  if (!_entry.is_object()) return nullptr;
  auto it = _entry.find(std::string(name));
  return it == _entry.end() ? nullptr : &*it;
}

void ActionInputs::Event(std::string_view name, EventRef& out, bool required) {
  // Cleared up front, so a missing or faulty name leaves an empty reference, which raises nothing.
  out.name.clear();
  const nlohmann::json* j = Find(name);
  if (!j) {
    if (required) Fault(name, "required, not set");
    return;
  }
  if (!j->is_string()) return Fault(name, "must name an event");
  const auto text = j->get<std::string>();
  if (std::find(_events.begin(), _events.end(), text) == _events.end())
    return Fault(name, "unknown event '" + text + "'");
  out.name = text;
}

// Shared by all bindable inputs. An object is taken as a variable binding and anything else as a
// plain value; T and `type` must name the same kind, since `type` is what is compared and T picks
// the field.
template <class T>
void ActionInputs::Bindable(std::string_view name, GraphValue<T>& out, T fallback, GraphVariable::Type type,
                            bool required) {
  out.value = fallback;
  out.bound = nullptr;
  const nlohmann::json* j = Find(name);
  if (!j) {
    if (required) Fault(name, "required, not set");
    return;
  }
  if (j->is_object()) {
    auto var = j->find("var");
    // The size test refuses extra keys, so {"var": "Speed", "scale": 2} is a fault and the second
    // key isn't silently ignored.
    if (var == j->end() || !var->is_string() || j->size() != 1)
      return Fault(name, "a binding is {\"var\": \"<variable>\"}");
    const auto varName = var->get<std::string>();
    auto it = _variables.find(varName);
    if (it == _variables.end()) return Fault(name, "unknown variable '" + varName + "'");
    // No conversion takes place: the binding is a raw pointer to one field, so an int variable
    // can't feed a float input.
    if (it->second.type != type)
      return Fault(name, "variable '" + varName + "' is a " + TypeName(it->second.type) + ", not a " + TypeName(type));
    // Map entries don't move when others are added, so the pointer holds as long as the variable
    // stays in the store. `out.value` keeps the fallback, unused while bound.
    out.bound = Slot<T>(it->second);
    return;
  }
  if (!Read(*j, out.value)) {
    out.value = fallback;
    Fault(name, std::string("must be ") + KindOf<T>() + " or a variable binding");
  }
}

void ActionInputs::Float(std::string_view name, GraphFloat& out, float fallback) {
  Bindable(name, out, fallback, GraphVariable::Type::Float, false);
}
void ActionInputs::Int(std::string_view name, GraphInt& out, int fallback) {
  Bindable(name, out, fallback, GraphVariable::Type::Int, false);
}
void ActionInputs::Bool(std::string_view name, GraphBool& out, bool fallback) {
  Bindable(name, out, fallback, GraphVariable::Type::Bool, false);
}
void ActionInputs::RequiredFloat(std::string_view name, GraphFloat& out) {
  // The 0 is only what the field holds after a fault; leaving the input out is still reported.
  Bindable(name, out, 0.0f, GraphVariable::Type::Float, true);
}

namespace {
// A free function can't reach the private Fault, so it hands back its message, one at most, for
// the caller to record under the input's name.
template <class T>
void PlainValue(const nlohmann::json* j, T& out, T fallback, std::vector<std::string>& faults) {
  out = std::move(fallback);
  if (!j) return;
  T read{};
  if (Read(*j, read))
    out = std::move(read);
  else
    faults.push_back(std::string("must be ") + KindOf<T>());
}
}  // namespace

void ActionInputs::Plain(std::string_view name, float& out, float fallback) {
  std::vector<std::string> faults;
  PlainValue(Find(name), out, fallback, faults);
  for (const auto& f : faults) Fault(name, f);
}
void ActionInputs::Plain(std::string_view name, int& out, int fallback) {
  std::vector<std::string> faults;
  PlainValue(Find(name), out, fallback, faults);
  for (const auto& f : faults) Fault(name, f);
}
void ActionInputs::Plain(std::string_view name, bool& out, bool fallback) {
  std::vector<std::string> faults;
  PlainValue(Find(name), out, fallback, faults);
  for (const auto& f : faults) Fault(name, f);
}
void ActionInputs::Plain(std::string_view name, std::string& out, std::string fallback) {
  std::vector<std::string> faults;
  PlainValue(Find(name), out, std::move(fallback), faults);
  for (const auto& f : faults) Fault(name, f);
}

void ActionInputs::RequiredBool(std::string_view name, bool& out) {
  const nlohmann::json* j = Find(name);
  out = false;
  if (!j) return Fault(name, "required, not set");
  if (!Read(*j, out)) Fault(name, "must be a flag");
}

// The stored number is the position in `names`, so their order must match the values the action
// expects: with {"left", "right", "up"}, "right" gives 1. Matching is exact, and an unset input
// keeps `fallback`.
void ActionInputs::Choice(std::string_view name, int& out, std::initializer_list<std::string_view> names,
                          int fallback) {
  out = fallback;
  const nlohmann::json* j = Find(name);
  if (!j) return;
  if (j->is_string()) {
    const auto text = j->get<std::string>();
    int index = 0;
    for (std::string_view n : names) {
      if (n == text) {
        out = index;
        return;
      }
      ++index;
    }
  }
  std::string known;
  for (std::string_view n : names) known += (known.empty() ? "" : ", ") + std::string(n);
  Fault(name, "must be one of " + known);
}

void ActionInputs::Asset(std::string_view name, AssetRef& out, bool required) {
  out.id.clear();
  const nlohmann::json* j = Find(name);
  if (!j) {
    if (required) Fault(name, "required, not set");
    return;
  }
  // An empty text is a fault even for an optional asset; to leave one unset, the file omits the
  // key.
  if (!j->is_string() || j->get<std::string>().empty()) return Fault(name, "must be a catalogue id");
  out.id = j->get<std::string>();
}

// Catches misspelt keys: if the action asked for "speed" and the file says "sped", the optional
// input quietly takes its default and this line is the only sign of it.
void ActionInputs::CheckUnclaimed() {
  if (!_entry.is_object()) return;
  for (auto it = _entry.begin(); it != _entry.end(); ++it) {
    if (it.key() == cActionKey) continue;
    if (std::find(_claimed.begin(), _claimed.end(), it.key()) == _claimed.end())
      _errors.push_back("input '" + it.key() + "': the action has no such input");
  }
}

}  // namespace platform
