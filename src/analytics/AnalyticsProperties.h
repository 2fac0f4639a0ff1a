#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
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

// A value kind held as it stands (not an optional, not absent).
template <class T>
inline constexpr bool IsPlainAlternative =
    std::is_same_v<T, std::string> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, AnalyticsEnum>;

// True when the text is written in JSON as it stands: printable ASCII, no quote or backslash.
constexpr bool IsJsonPlain(std::string_view text) {
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return false;
  }
  return true;
}

// A property's key. The catalogue's keys are literals and are used where they stand (a
// copy of the key is a pointer); any other text is copied into the key's own storage.
class AnalyticsKey {
 public:
  // Static text only: the argument must be known at compile time (a literal).
  struct Literal {
    consteval Literal(const char* text)  // NOLINT(google-explicit-constructor)
        : text(text), size(std::char_traits<char>::length(text)), jsonPlain(IsJsonPlain({text, size})) {}
    const char* text;
    std::size_t size;
    bool jsonPlain;
  };

  AnalyticsKey() noexcept = default;
  AnalyticsKey(Literal literal) noexcept  // NOLINT(google-explicit-constructor)
      : _text(literal.text), _size(static_cast<std::uint32_t>(literal.size)), _jsonPlain(literal.jsonPlain) {}
  AnalyticsKey(std::string_view text);  // NOLINT(google-explicit-constructor)
  AnalyticsKey(const std::string& text) : AnalyticsKey(std::string_view(text)) {}  // NOLINT
  AnalyticsKey(const char* text) : AnalyticsKey(std::string_view(text)) {}         // NOLINT
  AnalyticsKey(const AnalyticsKey& other);
  AnalyticsKey(AnalyticsKey&& other) noexcept;
  AnalyticsKey& operator=(const AnalyticsKey& other);
  AnalyticsKey& operator=(AnalyticsKey&& other) noexcept;
  ~AnalyticsKey();

  std::string_view View() const { return {_text, _size}; }
  operator std::string_view() const { return View(); }  // NOLINT(google-explicit-constructor)
  std::string Str() const { return std::string(View()); }
  bool empty() const { return _size == 0; }
  std::size_t size() const { return _size; }
  // Known when the key is made: the stream writes every key of every record.
  bool JsonPlain() const { return _jsonPlain; }

  friend bool operator==(const AnalyticsKey& a, const AnalyticsKey& b) {
    return a._size == b._size &&
           (a._text == b._text || std::char_traits<char>::compare(a._text, b._text, a._size) == 0);
  }
  friend bool operator==(const AnalyticsKey& a, std::string_view b) { return a.View() == b; }
  friend std::string operator+(const AnalyticsKey& a, std::string_view b) { return a.Str().append(b); }
  friend std::string operator+(std::string_view a, const AnalyticsKey& b) { return std::string(a).append(b.View()); }

 private:
  void Release() noexcept;
  const char* _text = "";
  std::uint32_t _size = 0;  // small, so a map's entry stays at 64 bytes
  bool _owned = false;      // `_text` is this key's own copy
  bool _jsonPlain = true;
};

// "Quest ID"_key: a literal key where an overload would otherwise copy the text.
consteval AnalyticsKey::Literal operator""_key(const char* text, std::size_t /*size*/) { return {text}; }

// Insertion-ordered map from a key to a value: the order of adding is the order of every
// rendering. Maps are small (a few dozen keys), so lookups walk the list.
class AnalyticsProperties {
 public:
  using Entry = std::pair<AnalyticsKey, AnalyticsValue>;

  AnalyticsProperties() = default;
  AnalyticsProperties(std::initializer_list<Entry> entries);
  AnalyticsProperties(const AnalyticsProperties& other);
  AnalyticsProperties(AnalyticsProperties&& other) noexcept;
  AnalyticsProperties& operator=(const AnalyticsProperties& other);
  AnalyticsProperties& operator=(AnalyticsProperties&& other) noexcept;
  ~AnalyticsProperties() = default;

  // Adds a new key; false (and nothing changes) when the key is there already.
  bool Add(AnalyticsKey key, AnalyticsValue&& value);
  bool Add(AnalyticsKey key, const AnalyticsValue& value) { return Add(std::move(key), AnalyticsValue(value)); }
  // The same for a value of one kind, made in its place.
  template <class T>
  requires(IsPlainAlternative<std::remove_cvref_t<T>>) bool Add(const AnalyticsKey& key, T&& value) {
    if (Contains(key)) return false;
    _keySizes |= SizeBit(key.size());
    _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::in_place_type<std::remove_cvref_t<T>>, std::forward<T>(value)));
    Changed();
    return true;
  }
  // Replaces the value in place, or appends the key; false when the key already held it
  // (a value held already is not copied).
  bool Set(const AnalyticsKey& key, AnalyticsValue&& value);
  bool Set(const AnalyticsKey& key, const AnalyticsValue& value);
  // The same for a value of one kind: compared with the held value as it stands, so a
  // value that did not change costs no variant made and dropped.
  template <class T>
  requires(IsPlainAlternative<std::remove_cvref_t<T>>) bool Set(const AnalyticsKey& key, T&& value) {
    const std::size_t at = SlotForSet(key);
    if (at == _entries.size()) {
      Append(key, AnalyticsValue(std::forward<T>(value)));
      return true;
    }
    AnalyticsValue& held = _entries[at].second;
    if (const auto* same = std::get_if<std::remove_cvref_t<T>>(&held); same && *same == value) return false;
    held = std::forward<T>(value);
    Changed();
    return true;
  }
  const AnalyticsValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  const std::vector<Entry>& Entries() const { return _entries; }
  std::size_t Size() const { return _entries.size(); }
  bool Empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  void Reserve(std::size_t n) { _entries.reserve(n); }
  // Removes every entry and keeps the storage.
  void Clear();
  bool operator==(const AnalyticsProperties& other) const { return _entries == other._entries; }

  // A number for the map's contents as they are now: two maps with one revision hold the
  // same entries (one is a copy of the other). A change gives a new number, so a reader
  // can tell without comparing every entry.
  std::uint64_t Revision() const;

 private:
  template <class V>
  bool SetValue(const AnalyticsKey& key, V&& value);
  // Where `Set` puts the key: its entry, or the end when it is new.
  std::size_t SlotForSet(const AnalyticsKey& key);
  void Append(const AnalyticsKey& key, AnalyticsValue&& value);
  void Changed() { _revision.store(0, std::memory_order_relaxed); }
  static std::uint64_t SizeBit(std::size_t size) { return std::uint64_t{1} << (size & 63); }
  std::vector<Entry> _entries;
  // One bit per key length present (modulo 64): most lookups of an absent key end here.
  std::uint64_t _keySizes = 0;
  // 0: changed since a number was last asked for (numbered when asked).
  mutable std::atomic<std::uint64_t> _revision = 0;
  // Where the next `Set` looks first: refreshes set the same keys in the same order.
  std::size_t _nextSet = 0;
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
// Appends a key as a JSON string, the same way.
void AppendJsonKey(std::string& out, const AnalyticsKey& key);
// Appends one value as compact JSON, the same way.
void AppendJsonValue(std::string& out, const AnalyticsValue& value);
// Appends one text as a JSON string, the same way.
void AppendJsonString(std::string& out, std::string_view text);
// A value as text: integers in decimal, floats in their shortest form, booleans "True" or
// "False", enumerations by name; none for an absent value or an empty optional number.
std::optional<std::string> ToText(const AnalyticsValue& value);
// Appends the same text; false (and nothing appended) where `ToText` gives none.
bool AppendText(std::string& out, const AnalyticsValue& value);
// The name of a value's kind, for tests and diagnostics ("text", "int", "float", ...).
const char* KindName(const AnalyticsValue& value);

}  // namespace Quenzo::Analytics
