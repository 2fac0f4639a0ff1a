#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quenzo::Analytics {

// An enumeration value: platforms show it by name or by number.
struct AnalyticsEnum {
  std::string Name;
  int Number = 0;
  bool operator==(const AnalyticsEnum&) const = default;
};

// One property value. `std::monostate` is an absent value (null).
using AnalyticsValue = std::variant<std::monostate, std::string, int32_t, float, double, bool, AnalyticsEnum,
                                    std::optional<double>, std::optional<int32_t>>;

// Insertion-ordered map from a key to a value: the order of adding is the order of every
// rendering. Maps are small (a few dozen keys), so lookups walk the list.
class AnalyticsProperties {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsProperties() = default;
  AnalyticsProperties(std::initializer_list<Entry> entries);

  // Adds a new key; false (and nothing changes) when the key is there already.
  bool Add(std::string key, AnalyticsValue value);
  // Replaces the value in place, or appends the key; false when the key already held it.
  bool Set(std::string_view key, AnalyticsValue value);
  const AnalyticsValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  const std::vector<Entry>& Entries() const { return _entries; }
  std::size_t Size() const { return _entries.size(); }
  bool Empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  void Reserve(std::size_t n) { _entries.reserve(n); }
  bool operator==(const AnalyticsProperties&) const = default;

 private:
  std::vector<Entry> _entries;
};

// An event's map once it is sent: nobody changes it any more, so a platform may keep it
// (to finish its work off the game's thread) without a copy. Null for an event without a map.
using SharedProperties = std::shared_ptr<const AnalyticsProperties>;

// A value as JSON: texts as strings, numbers as numbers, enumerations by number, absent as null.
nlohmann::ordered_json ToJson(const AnalyticsValue& value);
nlohmann::ordered_json ToJson(const AnalyticsProperties& properties);
// The same as text, indented by `indent` spaces.
std::string ToJsonText(const AnalyticsProperties& properties, int indent);
// Appends the map as compact JSON text, byte for byte what `ToJson(properties).dump()`
// gives with bad UTF-8 replaced, without building the JSON tree.
void AppendJsonText(std::string& out, const AnalyticsProperties& properties);
// Appends one text as a JSON string, the same way.
void AppendJsonString(std::string& out, const std::string& text);
// A value as text: integers in decimal, floats in their shortest form, booleans "True" or
// "False", enumerations by name; none for an absent value or an empty optional number.
std::optional<std::string> ToText(const AnalyticsValue& value);
// The name of a value's kind, for tests and diagnostics ("text", "int", "float", ...).
const char* KindName(const AnalyticsValue& value);

}  // namespace Quenzo::Analytics
