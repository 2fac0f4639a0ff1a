/*
 * Turns level-record values into JSON and reads them back without letting a bad entry spoil the
 * value already held. ParseRecord goes through Parse to get a tree whose root is an object; a
 * Reader over that tree then looks keys up with Find and hands the found entry to ToInt, ToFloat
 * or a type test. A getter writes its target after the entry has passed, and otherwise reports
 * through Fault. The writing side is built so that its output reads back to the same value, with
 * names preferred to numbers for enumerations.
 */
#include "level/sections/LevelRecordJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonTreeReader.h"
#include "engine/core/Log.h"

namespace Quenzo::LevelRecordJson {

std::string Write(const Json& value) { return value.dump(2); }

// An empty text gives false without a log line and leaves `out` as it was. A text the reader
// refuses is logged and leaves `out` discarded, so the result must be tested before `out` is used.
bool Parse(std::string_view text, std::string_view who, Json& out) {
  if (text.empty()) return false;
  // Records come from saves and content: the reader refuses too deep a text before its
  // depth can tell on the stack.
  try {
    out = engine::ReadJsonTree<Json>(text, engine::cMaxJsonDepth);
  } catch (const engine::JsonTreeError& e) {
    out = Json(Json::value_t::discarded);
    // The reader throws one error type for both cases, so the wording of its message decides which
    // reason is logged; a change to that wording changes this test.
    const bool tooDeep = std::string_view(e.what()).find("nested deeper than") != std::string_view::npos;
    engine::Log::Error("[" + std::string(who) + "] Could not read the record: " +
                       (tooDeep ? "the text is nested too deeply" : "the text is not valid JSON"));
    return false;
  }
  return true;
}

bool ParseRecord(std::string_view text, std::string_view who, Json& out) {
  if (!Parse(text, who, out)) return false;
  if (out.is_object()) return true;
  engine::Log::Error("[" + std::string(who) + "] Could not read the record: the text is not a record");
  return false;
}

Json Float(float value) {
  if (!std::isfinite(value)) return value;  // written as null by the writer, as a hostile value deserves
  // The shortest text that reads back to this float, carried as the double it spells, so
  // the writer's own shortest double form prints the same digits.
  char buffer[64];
  // Widening 0.1f directly would print as 0.10000000149011612; going through the text "0.1" gives
  // the double 0.1, which prints as 0.1. to_chars writes no terminator, so one is added for
  // strtod.
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}

Json Vector3(engine::Vector3 v) { return Json{{"x", Float(v.x)}, {"y", Float(v.y)}, {"z", Float(v.z)}}; }
Json Vector3Int(engine::Vector3Int v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
Json Vector2Int(engine::Vector2Int v) { return Json{{"x", v.x}, {"y", v.y}}; }
Json String(const std::string* value) { return value ? Json(*value) : Json(nullptr); }

const Json* Reader::Find(const char* key) const {
  if (!_object.is_object()) return nullptr;
  // Records are read in the order they are written: the search starts after the last key
  // found and comes round once (keys are unique in a read tree).
  const auto& members = _object.get_ref<const Json::object_t&>();
  const size_t n = members.size();
  const std::string_view wanted(key);
  // With four keys and the cursor at 2, the indices tried are 2, 3, 0, 1. Reading keys in written
  // order therefore finds each at the first try, and a missing key costs one full round and leaves
  // the cursor alone.
  for (size_t k = 0, i = _cursor < n ? _cursor : 0; k < n; ++k, i = i + 1 < n ? i + 1 : 0) {
    const auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(i));
    if (member.first == wanted) {
      _cursor = i + 1;
      return &member.second;
    }
  }
  return nullptr;
}

void Reader::Fault(const char* key, const std::string& what) const {
  engine::Log::Error("[" + _record + "] '" + key + "' " + what + "; the default is kept");
}

// A value stored as a floating number is refused even when it is whole, such as 2.0. `out` is
// written on success alone.
bool ToInt(const Json& j, int& out) {
  if (j.is_number_integer()) {
    const auto v = j.get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_unsigned()) {
    const auto v = j.get<unsigned long long>();
    if (v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
  }
  return false;
}

bool ToFloat(const Json& j, float& out) {
  if (!j.is_number()) return false;
  const double v = j.get<double>();
  // The limit lies just under the largest float, so the cast below cannot overflow to infinity.
  if (!std::isfinite(v) || std::fabs(v) > 3.4e38) return false;
  out = static_cast<float>(v);
  return true;
}

void Reader::Get(const char* key, int& value) const {
  if (const Json* j = Find(key)) {
    if (!ToInt(*j, value)) Fault(key, "is not a whole number in range");
  }
}

void Reader::Get(const char* key, float& value) const {
  if (const Json* j = Find(key)) {
    if (!ToFloat(*j, value)) Fault(key, "is not a finite number");
  }
}

void Reader::Get(const char* key, bool& value) const {
  if (const Json* j = Find(key)) {
    if (j->is_boolean())
      value = j->get<bool>();
    else
      Fault(key, "is not true or false");
  }
}

void Reader::Get(const char* key, std::string& value, bool& has) const {
  if (const Json* j = Find(key)) {
    if (j->is_null()) {
      value.clear();
      has = false;
    } else if (j->is_string()) {
      value = j->get<std::string>();
      has = true;
    } else {
      Fault(key, "is not a text");
    }
  }
}

void Reader::Get(const char* key, engine::Vector3& value) const {
  const Json* j = Find(key);
  if (!j) return;
  // Components are read into a copy, so a bad z cannot leave a new x behind. A component that is
  // absent keeps its old number: {"x": 2} read over (1, 5, 9) gives (2, 5, 9).
  engine::Vector3 v = value;
  const bool ok = j->is_object() && (!j->contains("x") || ToFloat(j->at("x"), v.x)) &&
                  (!j->contains("y") || ToFloat(j->at("y"), v.y)) && (!j->contains("z") || ToFloat(j->at("z"), v.z));
  if (ok)
    value = v;
  else
    Fault(key, "is not a vector of finite numbers");
}

void Reader::Get(const char* key, engine::Vector3Int& value) const {
  const Json* j = Find(key);
  if (!j) return;
  engine::Vector3Int v = value;
  const bool ok = j->is_object() && (!j->contains("x") || ToInt(j->at("x"), v.x)) &&
                  (!j->contains("y") || ToInt(j->at("y"), v.y)) && (!j->contains("z") || ToInt(j->at("z"), v.z));
  if (ok)
    value = v;
  else
    Fault(key, "is not a vector of whole numbers");
}

void Reader::Get(const char* key, engine::Vector2Int& value) const {
  const Json* j = Find(key);
  if (!j) return;
  engine::Vector2Int v = value;
  const bool ok =
      j->is_object() && (!j->contains("x") || ToInt(j->at("x"), v.x)) && (!j->contains("y") || ToInt(j->at("y"), v.y));
  if (ok)
    value = v;
  else
    Fault(key, "is not a vector of whole numbers");
}

void Reader::GetEnum(const char* key, int& value, const std::vector<std::pair<int, const char*>>& names,
                     bool flags) const {
  const Json* j = Find(key);
  if (!j) return;
  int number = 0;
  if (ToInt(*j, number)) {
    // A number is taken as it stands, without a look at `names`; a caller that needs a named value
    // has to test for it afterwards.
    value = number;
    return;
  }
  if (!j->is_string()) {
    Fault(key, "is neither a name nor a number");
    return;
  }
  const std::string& text = j->get_ref<const std::string&>();
  auto lookup = [&](std::string_view name, int& out) {
    for (const auto& [v, n] : names)
      if (name == n) {
        out = v;
        return true;
      }
    return false;
  };
  int result = 0;
  if (!flags) {
    if (lookup(text, result))
      value = result;
    else
      Fault(key, "names no value '" + text + "'");
    return;
  }
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    std::string_view part = rest.substr(0, comma);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    int bit = 0;
    if (!lookup(part, bit)) {
      Fault(key, "names no value '" + std::string(part) + "'");
      return;
    }
    // With A = 1 and B = 4 the text "A, B" gives 5. The bits gather in `result` and reach `value`
    // after the last name, so one unknown name leaves the old set whole; an empty text gives 0.
    result |= bit;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  value = result;
}

Json OptionalString(const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); }

void GetOptional(const Reader& r, const char* key, std::optional<std::string>& out) {
  // Starting from the present state makes a missing key or a refused value give back what was
  // there, since Get then touches neither `text` nor `has`.
  std::string text = out.value_or("");
  bool has = out.has_value();
  r.Get(key, text, has);
  out = has ? std::optional<std::string>(text) : std::nullopt;
}

float WrapDegrees(float a) {
  // fmod keeps the sign of its input: 450 gives 90 directly, while -90 stays -90 and needs the
  // added turn to become 270.
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

Json EnumValue(int value, const std::vector<std::pair<int, const char*>>& names, bool flags) {
  // An exact match comes first, so a name for a whole combination wins over the list of its parts.
  for (const auto& [v, n] : names)
    if (v == value) return n;
  if (!flags || value == 0) return value;
  std::string joined;
  int covered = 0;
  for (const auto& [v, n] : names) {
    if (v != 0 && (value & v) == v) {
      if (!joined.empty()) joined += ", ";
      joined += n;
      covered |= v;
    }
  }
  // A bit without a name would be lost in the text. With A = 1 and B = 4, 5 is written as "A, B",
  // but 7 covers just 5 and is written as the number 7.
  if (covered != value) return value;
  return joined;
}

}  // namespace Quenzo::LevelRecordJson
