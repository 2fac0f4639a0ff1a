/*
 * Holds event properties as an ordered list with unique keys and writes them as a JSON tree, as
 * JSON text or as plain text. Add keeps the first value of a key, while Set replaces it in place;
 * both keep a bit set of key sizes that lets a lookup skip the scan. Revision numbers the contents
 * on demand, so a reader can tell whether a map changed without comparing it. The Append functions
 * write straight into a string and must make the same choices per kind of value as ToJson.
 */
#include "analytics/AnalyticsProperties.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

namespace Quenzo::Analytics {

namespace {
// The float's shortest text read back as a double, so 0.1f is written 0.1 and not 0.10000000149.
// Read without the C locale's help: a decimal comma must not change it.
double Widened(float value) {
  // 32 characters are enough for any float's shortest text. A NaN or an infinity survives the
  // round trip, and becomes null only when the JSON is written.
  char text[32];
  const auto end = fmt::format_to_n(text, sizeof text, FMT_COMPILE("{}"), value).out;
  double widened = 0;
  std::from_chars(text, end, widened);
  return widened;
}

// Joins several lambdas into one callable, from which std::visit picks by the type held. A kind of
// value without a lambda fails to compile, unless it converts to a type that has one.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

// Entries are kept in vectors of a few dozen: small entries keep an event's map in one
// small allocation.
static_assert(sizeof(AnalyticsProperties::Entry) <= 64);

AnalyticsKey::AnalyticsKey(std::string_view text)
    : _size(static_cast<std::uint32_t>(text.size())), _jsonPlain(IsJsonPlain(text)) {
  // The size was already narrowed to 32 bits in the initialiser list; throwing here, before
  // anything is allocated, keeps a key with a cut size from ever existing.
  if (text.size() > UINT32_MAX) throw std::length_error("analytics key too long");
  if (text.empty()) return;
  // No closing zero is stored, so the text must always be read together with its size.
  char* own = new char[text.size()];
  std::char_traits<char>::copy(own, text.data(), text.size());
  _text = own;
  _owned = true;
}

AnalyticsKey::AnalyticsKey(const AnalyticsKey& other)
    : _text(other._text), _size(other._size), _jsonPlain(other._jsonPlain) {
  // The owner flag is left out of the copying above on purpose: this assignment releases the key
  // first, and with the flag set it would free the other key's text. A text that is not owned is
  // shared by pointer and must outlive every copy.
  if (other._owned) *this = AnalyticsKey(other.View());
}

// The source becomes an empty key that owns nothing, so its destructor does not free the text that
// moved here.
AnalyticsKey::AnalyticsKey(AnalyticsKey&& other) noexcept
    : _text(std::exchange(other._text, "")),
      _size(std::exchange(other._size, 0U)),
      _owned(std::exchange(other._owned, false)),
      _jsonPlain(std::exchange(other._jsonPlain, true)) {}

AnalyticsKey& AnalyticsKey::operator=(const AnalyticsKey& other) {
  // The copy is made before the old text is released, so if the allocation throws, this key is
  // unchanged.
  if (this != &other) *this = AnalyticsKey(other);
  return *this;
}

AnalyticsKey& AnalyticsKey::operator=(AnalyticsKey&& other) noexcept {
  // Without this test a self-move would release the text and then take back an empty key.
  if (this == &other) return *this;
  Release();
  _text = std::exchange(other._text, "");
  _size = std::exchange(other._size, 0U);
  _owned = std::exchange(other._owned, false);
  _jsonPlain = std::exchange(other._jsonPlain, true);
  return *this;
}

AnalyticsKey::~AnalyticsKey() { Release(); }

void AnalyticsKey::Release() noexcept {
  if (_owned) delete[] _text;
  _text = "";
  _size = 0;
  _owned = false;
  _jsonPlain = true;
}

// Goes through Add, so the first of two equal keys wins: {"a", 1}, {"a", 2} holds a = 1.
AnalyticsProperties::AnalyticsProperties(std::initializer_list<Entry> entries) {
  _entries.reserve(entries.size());
  for (const auto& entry : entries) Add(entry.first, entry.second);
}

// The revision is copied too: it names the contents, not the object, so a copy of a numbered map
// counts as unchanged.
AnalyticsProperties::AnalyticsProperties(const AnalyticsProperties& other)
    : _entries(other._entries),
      _keySizes(other._keySizes),
      _revision(other._revision.load(std::memory_order_relaxed)),
      _nextSet(other._nextSet) {}

AnalyticsProperties::AnalyticsProperties(AnalyticsProperties&& other) noexcept
    : _entries(std::move(other._entries)),
      _keySizes(std::exchange(other._keySizes, 0)),
      _revision(other._revision.exchange(0, std::memory_order_relaxed)),
      _nextSet(std::exchange(other._nextSet, 0)) {
  other._entries.clear();
}

AnalyticsProperties& AnalyticsProperties::operator=(const AnalyticsProperties& other) {
  if (this == &other) return *this;
  _entries = other._entries;
  _keySizes = other._keySizes;
  _revision.store(other._revision.load(std::memory_order_relaxed), std::memory_order_relaxed);
  _nextSet = other._nextSet;
  return *this;
}

AnalyticsProperties& AnalyticsProperties::operator=(AnalyticsProperties&& other) noexcept {
  if (this == &other) return *this;
  _entries = std::move(other._entries);
  // A vector that was moved from may hold anything valid; clearing it makes it agree with the size
  // bits and revision, which are reset to zero.
  other._entries.clear();
  _keySizes = std::exchange(other._keySizes, 0);
  _revision.store(other._revision.exchange(0, std::memory_order_relaxed), std::memory_order_relaxed);
  _nextSet = std::exchange(other._nextSet, 0);
  return *this;
}

// Zero means that the present contents have no number yet. The number is given at the first
// question, so maps that nobody asks about cost nothing.
std::uint64_t AnalyticsProperties::Revision() const {
  static std::atomic<std::uint64_t> next{0};
  std::uint64_t revision = _revision.load(std::memory_order_relaxed);
  if (revision != 0) return revision;
  // Adding one makes the first number 1 and keeps 0 free for "none". If another reader stores its
  // number first, the failed exchange loads that one into revision and the fresh number is simply
  // skipped.
  const std::uint64_t fresh = next.fetch_add(1, std::memory_order_relaxed) + 1;
  // Two readers asking at once both get one number.
  return _revision.compare_exchange_strong(revision, fresh, std::memory_order_relaxed) ? fresh : revision;
}

void AnalyticsProperties::Clear() {
  _entries.clear();
  _keySizes = 0;
  _nextSet = 0;
  Changed();
}

bool AnalyticsProperties::Add(AnalyticsKey key, AnalyticsValue&& value) {
  if (Contains(key)) return false;
  _keySizes |= SizeBit(key.size());
  _entries.emplace_back(std::move(key), std::move(value));
  Changed();
  return true;
}

// Gives the index of the key, or the list's size when it is absent. It first tries the slot after
// the last one set: keys a, b, c set again in that order are found at 0, 1 and 2, with a scan only
// to get back to a, which ends at its first step.
std::size_t AnalyticsProperties::SlotForSet(const AnalyticsKey& key) {
  std::size_t at = _nextSet;
  if (at >= _entries.size() || !(_entries[at].first == key)) {
    // A clear bit proves that no key of this size is held, so the scan is skipped; a set bit
    // proves nothing and the keys are compared.
    at = (_keySizes & SizeBit(key.size())) ? 0 : _entries.size();
    while (at < _entries.size() && !(_entries[at].first == key)) ++at;
  }
  _nextSet = at + 1;
  return at;
}

// Does not look for the key: SlotForSet must have found it absent, or the list would hold it
// twice.
void AnalyticsProperties::Append(const AnalyticsKey& key, AnalyticsValue&& value) {
  _keySizes |= SizeBit(key.size());
  _entries.emplace_back(key, std::move(value));
  Changed();
}

template <class V>
bool AnalyticsProperties::SetValue(const AnalyticsKey& key, V&& value) {
  const std::size_t at = SlotForSet(key);
  if (at == _entries.size()) {
    // The value is built as a temporary before the list grows, so one read from this same map is
    // not lost when the entries move.
    Append(key, AnalyticsValue(std::forward<V>(value)));
    return true;
  }
  AnalyticsValue& held = _entries[at].second;
  // Setting an equal value is no change and keeps the revision. Equality needs the same kind as
  // well: int 1 replaced by double 1.0 is a change, and so is a NaN set over a NaN.
  if (held == value) return false;
  held = std::forward<V>(value);
  Changed();
  return true;
}

bool AnalyticsProperties::Set(const AnalyticsKey& key, AnalyticsValue&& value) {
  return SetValue(key, std::move(value));
}

bool AnalyticsProperties::Set(const AnalyticsKey& key, const AnalyticsValue& value) { return SetValue(key, value); }

// The pointer leads into the entry list, so it holds only until the map is next changed.
const AnalyticsValue* AnalyticsProperties::Find(std::string_view key) const {
  if (!(_keySizes & SizeBit(key.size()))) return nullptr;
  for (const auto& entry : _entries)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
  using J = nlohmann::ordered_json;
  // An enum goes out as its number, and an empty optional as null, just like an absent value.
  return std::visit(Overloaded{
                        [](std::monostate) { return J(nullptr); },
                        [](const std::string& s) { return J(s); },
                        [](int32_t i) { return J(i); },
                        [](float f) { return J(Widened(f)); },
                        [](double d) { return J(d); },
                        [](bool b) { return J(b); },
                        [](const AnalyticsEnum& e) { return J(e.Number); },
                        [](const std::optional<double>& d) { return d ? J(*d) : J(nullptr); },
                        [](const std::optional<int32_t>& i) { return i ? J(*i) : J(nullptr); },
                    },
                    value);
}

nlohmann::ordered_json ToJson(const AnalyticsProperties& properties) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : properties) out[key.Str()] = ToJson(value);
  return out;
}

// A negative indent gives one compact line. Text that is not valid UTF-8 makes this dump throw,
// while the Append functions replace the bad bytes.
std::string ToJsonText(const AnalyticsProperties& properties, int indent) { return ToJson(properties).dump(indent); }

namespace {
void AppendQuoted(std::string& out, std::string_view text, bool plain) {
  // Plain printable text is written as it is; anything to escape or check goes through
  // the JSON library, so both forms agree.
  if (!plain) {
    // With the replace handler, invalid UTF-8 becomes the replacement character instead of an
    // exception.
    out += nlohmann::ordered_json(std::string(text))
               .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return;
  }
  out += '"';
  out += text;
  out += '"';
}
}  // namespace

void AppendJsonString(std::string& out, std::string_view text) { AppendQuoted(out, text, IsJsonPlain(text)); }

// A key worked out whether it is plain when it was made, so its text is not scanned again for each
// record.
void AppendJsonKey(std::string& out, const AnalyticsKey& key) { AppendQuoted(out, key, key.JsonPlain()); }

namespace {
// The JSON library's own number writer, the one its dump uses, without a tree to dump.
void AppendJsonNumber(std::string& out, double value) {
  // JSON has no NaN or infinity, and the library's writer accepts finite numbers only.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char digits[64];
  out.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, value));
}

void AppendJsonInt(std::string& out, int32_t value) {
  // The longest value, -2147483648, takes 11 characters.
  char digits[16];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  out.append(digits, end);
}
}  // namespace

void AppendJsonValue(std::string& out, const AnalyticsValue& value) {
  std::visit(Overloaded{
                 [&](std::monostate) { out += "null"; },
                 [&](const std::string& s) { AppendJsonString(out, s); },
                 [&](int32_t i) { AppendJsonInt(out, i); },
                 [&](float f) { AppendJsonNumber(out, Widened(f)); },
                 [&](double d) { AppendJsonNumber(out, d); },
                 [&](bool b) { out += b ? "true" : "false"; },
                 [&](const AnalyticsEnum& e) { AppendJsonInt(out, e.Number); },
                 [&](const std::optional<double>& d) {
                   if (d)
                     AppendJsonNumber(out, *d);
                   else
                     out += "null";
                 },
                 [&](const std::optional<int32_t>& i) {
                   if (i)
                     AppendJsonInt(out, *i);
                   else
                     out += "null";
                 },
             },
             value);
}

void AppendJsonText(std::string& out, const AnalyticsProperties& properties) {
  out += '{';
  bool first = true;
  for (const auto& [key, value] : properties) {
    // The comma goes before every entry but the first, so an empty map gives {} and no comma
    // trails.
    if (!first) out += ',';
    first = false;
    AppendJsonKey(out, key);
    out += ':';
    AppendJsonValue(out, value);
  }
  out += '}';
}

// Returns false and leaves the string as it was when the value is absent or an empty optional;
// WritePlain relies on this to drop the pair. Unlike the JSON forms, an enum gives its name, a
// bool True or False, and a float is formatted as it is, with no widening.
bool AppendText(std::string& out, const AnalyticsValue& value) {
  // Through a buffer on the stack: appending to the text a character at a time costs more.
  const auto number = [&out](auto n) {
    char digits[64];
    if constexpr (std::is_integral_v<decltype(n)>)
      out.append(digits, std::to_chars(std::begin(digits), std::end(digits), n).ptr);
    else
      out.append(digits, fmt::format_to(digits, FMT_COMPILE("{}"), n));
    return true;
  };
  return std::visit(Overloaded{
                        [](std::monostate) { return false; },
                        [&](const std::string& s) {
                          out += s;
                          return true;
                        },
                        [&](int32_t i) { return number(i); },
                        [&](float f) { return number(f); },
                        [&](double d) { return number(d); },
                        [&](bool b) {
                          out += b ? "True" : "False";
                          return true;
                        },
                        [&](const AnalyticsEnum& e) {
                          out += e.Name;
                          return true;
                        },
                        [&](const std::optional<double>& d) { return d && number(*d); },
                        [&](const std::optional<int32_t>& i) { return i && number(*i); },
                    },
                    value);
}

// No result means an absent value; a text value of length zero still gives a present, empty
// string.
std::optional<std::string> ToText(const AnalyticsValue& value) {
  std::string text;
  if (!AppendText(text, value)) return std::nullopt;
  return text;
}

const char* KindName(const AnalyticsValue& value) {
  // Indexed by the variant's position, so the names must stay in the order of its alternatives,
  // and a new kind needs its name at the same place.
  static constexpr const char* cNames[] = {
      "null", "text", "int", "float", "double", "bool", "enum", "optional double", "optional int"};
  return cNames[value.index()];
}

}  // namespace Quenzo::Analytics
