#pragma once
#include <initializer_list>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A graph variable's value; the type is fixed by the graph file.
struct GraphVariable {
  enum class Type { Float, Int, Bool };
  Type type = Type::Float;
  float f = 0;
  int i = 0;
  bool b = false;
};
using GraphVariables = std::map<std::string, GraphVariable, std::less<>>;

// An event an action raises, as the graph file names it; empty when the file leaves it unset
// (raising it then does nothing).
struct EventRef {
  std::string name;
  bool empty() const { return name.empty(); }
};

// A number or flag the graph may bind to one of its own variables: bound, it reads and writes
// the instance's variable; unbound, it holds the file's plain value (or the default).
template <class T>
struct GraphValue {
  T value{};
  T* bound = nullptr;
  T Get() const { return bound ? *bound : value; }
  void Set(T v) {
    if (bound)
      *bound = v;
    else
      value = v;
  }
};
using GraphFloat = GraphValue<float>;
using GraphInt = GraphValue<int>;
using GraphBool = GraphValue<bool>;

// An entry of a game catalogue (a brick kind, an enemy kind, a formation) by its id; the
// action resolves it, the runtime only carries the text.
struct AssetRef {
  std::string id;
  bool empty() const { return id.empty(); }
};

// What an action's BindInputs talks to: one call per input, naming it as the graph file
// spells it. The same calls check a file when it loads (unknown or missing inputs, wrong
// types, unknown variables and events) and fill a new instance's action from it.
class ActionInputs {
 public:
  // `entry` is the action's object in the file; `variables` the instance's store (or, when
  // checking, the file's declared variables); `events` every event name the graph may use.
  ActionInputs(const nlohmann::json& entry, GraphVariables& variables, const std::vector<std::string>& events);

  // An event input; `required` ones must be named by the file.
  void Event(std::string_view name, EventRef& out, bool required = false);
  // Bindable values: a plain JSON value, or {"var": "Name"} naming a variable of that type.
  void Float(std::string_view name, GraphFloat& out, float fallback);
  void Int(std::string_view name, GraphInt& out, int fallback);
  void Bool(std::string_view name, GraphBool& out, bool fallback);
  // Plain settings: only a value of the file.
  void Plain(std::string_view name, float& out, float fallback);
  void Plain(std::string_view name, int& out, int fallback);
  void Plain(std::string_view name, bool& out, bool fallback);
  void Plain(std::string_view name, std::string& out, std::string fallback);
  // A value from a fixed list of names (an enumeration), stored as its index.
  void Choice(std::string_view name, int& out, std::initializer_list<std::string_view> names, int fallback);
  // A catalogue entry's id; `required` ones have no default.
  void Asset(std::string_view name, AssetRef& out, bool required);
  // A value the action needs and has no default for.
  void RequiredFloat(std::string_view name, GraphFloat& out);
  void RequiredBool(std::string_view name, bool& out);

  // Faults found, one line each, naming the input.
  const std::vector<std::string>& Errors() const { return _errors; }
  // Call once every input is bound: the file's keys no input claimed.
  void CheckUnclaimed();

 private:
  const nlohmann::json* Find(std::string_view name);
  template <class T>
  void Bindable(std::string_view name, GraphValue<T>& out, T fallback, GraphVariable::Type type, bool required);
  void Fault(std::string_view name, const std::string& what);

  const nlohmann::json& _entry;
  GraphVariables& _variables;
  const std::vector<std::string>& _events;
  std::vector<std::string> _claimed;
  std::vector<std::string> _errors;
};

}  // namespace platform
