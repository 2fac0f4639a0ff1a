#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/DateTimeUtils.h"

namespace Quenzo::ClientServerShared {

// Text that may be null: the records tell a missing text (written `null`) from an empty one.
using Text = std::optional<std::string>;

// A text-keyed map that keeps insertion order, as the records' maps are written in it.
template <class V>
using TextMap = nlohmann::ordered_map<std::string, V>;

// A set of texts in insertion order (written as an array in that order).
class TextSet {
 public:
  TextSet() = default;
  TextSet(std::initializer_list<std::string> items) {
    for (const auto& s : items) Add(s);
  }
  // False when the text was already there.
  bool Add(std::string text) {
    if (Contains(text)) return false;
    _items.push_back(std::move(text));
    return true;
  }
  bool Remove(std::string_view text) {
    auto it = std::find(_items.begin(), _items.end(), text);
    if (it == _items.end()) return false;
    _items.erase(it);
    return true;
  }
  bool Contains(std::string_view text) const { return std::find(_items.begin(), _items.end(), text) != _items.end(); }
  void Clear() { _items.clear(); }
  size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  bool operator==(const TextSet&) const = default;

 private:
  std::vector<std::string> _items;
};

// A date-time as the records keep it: the clock reading plus what zone it is in. Written
// in round-trip ISO 8601 form ("2026-12-27T19:50:00.5Z", offset for local, nothing for
// unspecified). The default is the zero date-time, 0001-01-01T00:00:00, unspecified.
enum class DateTimeKind { Unspecified, Utc, Local };

struct RecordDateTime {
  // Wall-clock reading in the value's own zone (for Utc this is the instant itself).
  DateTime Value = MinValue();
  DateTimeKind Kind = DateTimeKind::Unspecified;
  int OffsetMinutes = 0;  // Local only: the zone's offset from UTC when written

  static DateTime MinValue();
  static RecordDateTime Utc(DateTime instant) { return {instant, DateTimeKind::Utc, 0}; }
  // The instant on the UTC time line (unspecified readings count as UTC).
  DateTime ToUtc() const;
  std::string ToIso() const;
  static std::optional<RecordDateTime> ParseIso(std::string_view text);

  bool operator==(const RecordDateTime&) const = default;
  auto operator<=>(const RecordDateTime& other) const { return ToUtc() <=> other.ToUtc(); }
};

// Time span text: [-][d.]hh:mm:ss[.fffffff].
std::string TimeSpanText(TimeSpan span);
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

// A float in its shortest exact form, as a JSON number that prints with at least one
// fraction digit (100 -> 100.0, 0.1f -> 0.1).
nlohmann::ordered_json FloatJson(float value);

// Names of an enumeration's members, for the enum-name converter. An enum either uses
// QUENZO_ENUM_NAMES (config/ConfigJson.h) in its own namespace, or specialises
//   template <> struct EnumNames<E> { static constexpr std::array<std::pair<E, std::string_view>, N> cNames{...}; };
template <class E>
struct EnumNames;

template <class E>
concept HasEnumNames = requires {
  EnumNames<E>::cNames;
};
template <class E>
concept HasEnumEntries = requires(E e) {
  EnumEntries(e);
};
template <class E>
concept NamedEnum = std::is_enum_v<E> &&(HasEnumNames<E> || HasEnumEntries<E>);

template <NamedEnum E, class F>
void ForEachEnumName(F&& f) {
  if constexpr (HasEnumNames<E>) {
    for (const auto& [v, name] : EnumNames<E>::cNames)
      if (f(v, std::string_view(name))) return;
  } else {
    for (const auto& [v, name] : EnumEntries(E{}))
      if (f(v, std::string_view(name))) return;
  }
}

template <NamedEnum E>
std::optional<std::string_view> EnumName(E value) {
  std::optional<std::string_view> found;
  ForEachEnumName<E>([&](E v, std::string_view name) {
    if (v != value) return false;
    found = name;
    return true;
  });
  return found;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Exact name first, then ignoring case.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  std::optional<E> found;
  ForEachEnumName<E>([&](E v, std::string_view n) {
    if (n != name) return false;
    found = v;
    return true;
  });
  if (!found)
    ForEachEnumName<E>([&](E v, std::string_view n) {
      if (!EqualsIgnoreCase(n, name)) return false;
      found = v;
      return true;
    });
  return found;
}

}  // namespace Quenzo::ClientServerShared
