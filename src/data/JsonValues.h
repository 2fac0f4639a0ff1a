#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/DateTimeUtils.h"
#include "foundation/EnumNames.h"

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

}  // namespace Quenzo::ClientServerShared
