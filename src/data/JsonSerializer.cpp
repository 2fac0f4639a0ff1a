/*
 * Converts record values to and from JSON: dates, time spans, floats, vectors, rotations and
 * colours, plus whole trees parsed from text and dumped to it. The settings factories build the
 * option sets for this work; some hand out one shared object, others a new one per call. Readers
 * report a bad value through ReadContext::Fail, which either calls the settings' handler and
 * returns or throws, so a reader must leave its target alone and stop after it. Vectors, rotations
 * and colours have a tree writer and a direct text writer, which keep the same keys in the same
 * order.
 */
#include "data/JsonSerializer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonTreeReader.h"

namespace Quenzo::ClientServerShared {

namespace {
using std::chrono::days;
using Ticks = TimeSpan;
// One tick is 100 nanoseconds, hence the seven fraction digits used throughout.
constexpr int64_t cTicksPerSecond = 10'000'000;

// Takes exactly `count` digits. On failure neither pos nor out changes, so a caller may pass a
// variable that already holds its default.
bool ReadDigits(std::string_view s, size_t& pos, size_t count, int& out) {
  if (pos + count > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < count; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += count;
  out = v;
  return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

// Seven fraction digits at most, trailing zeros dropped; nothing when whole.
std::string Fraction(int64_t ticks, bool trim) {
  if (ticks == 0 && trim) return {};
  char buf[16];
  // Zero padding gives each digit its place: 5 ticks become ".0000005" and 5,000,000 become
  // ".5000000", or ".5" once trimmed. The count must be from 0 to 9,999,999.
  std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(ticks));
  std::string f = buf;
  if (trim)
    while (f.back() == '0') f.pop_back();
  return f;
}

// Reads ".fffffff" (1 to 7 digits) as ticks.
bool ReadFraction(std::string_view s, size_t& pos, int64_t& ticks) {
  ticks = 0;
  // No dot means no fraction, which is a success with zero ticks; a dot without digits fails
  // further down.
  if (pos >= s.size() || s[pos] != '.') return true;
  ++pos;
  int digits = 0;
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
    // Digits past the seventh are consumed but dropped, not rounded: ".123456789" gives 1,234,567
    // ticks.
    if (digits < 7) ticks = ticks * 10 + (s[pos] - '0');
    ++digits;
    ++pos;
  }
  if (digits == 0) return false;
  // Scales short fractions up to ticks: ".5" is read as 5 and multiplied by ten six times, giving
  // 5,000,000.
  for (int i = digits; i < 7; ++i) ticks *= 10;
  return true;
}
}  // namespace

// The clock counts from 1970, so this is a large negative count: -621,355,968,000,000,000 ticks.
DateTime RecordDateTime::MinValue() {
  return DateTime(std::chrono::sys_days(std::chrono::year{1} / 1 / 1).time_since_epoch());
}

// Local values hold the wall-clock time, so the offset is subtracted: 12:00 at +02:00 becomes
// 10:00. An Unspecified time is returned unchanged, as if it were UTC already.
DateTime RecordDateTime::ToUtc() const {
  if (Kind == DateTimeKind::Local) return Value - std::chrono::minutes(OffsetMinutes);
  return Value;
}

std::string RecordDateTime::ToIso() const {
  // floor, not a truncating cast, keeps the time of day positive before 1970: one tick before the
  // epoch falls on 1969-12-31 with 863,999,999,999 ticks in the day, which prints as
  // 23:59:59.9999999.
  const auto dayPoint = std::chrono::floor<days>(Value);
  const std::chrono::year_month_day ymd{std::chrono::sys_days(dayPoint.time_since_epoch())};
  const Ticks inDay = Value - dayPoint;
  const int64_t t = inDay.count();
  const int64_t secs = t / cTicksPerSecond;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long long>(secs / 3600), static_cast<long long>(secs / 60 % 60),
                static_cast<long long>(secs % 60));
  std::string out = buf;
  out += Fraction(t % cTicksPerSecond, true);
  if (Kind == DateTimeKind::Utc) {
    out += 'Z';
  } else if (Kind == DateTimeKind::Local) {
    // The sign is printed on its own, so the division and remainder need a positive number: -330
    // minutes gives "-05:30".
    const int off = OffsetMinutes < 0 ? -OffsetMinutes : OffsetMinutes;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", OffsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
    out += buf;
  }
  return out;
}

// Accepts a date alone, or a date followed by 'T' or a space and hh:mm, with optional seconds and
// fraction. After that may come 'Z', an offset or nothing, and this ending decides Kind.
std::optional<RecordDateTime> RecordDateTime::ParseIso(std::string_view s) {
  size_t pos = 0;
  int y, mo, d, h, mi, se;
  if (!ReadDigits(s, pos, 4, y) || !Expect(s, pos, '-') || !ReadDigits(s, pos, 2, mo) || !Expect(s, pos, '-') ||
      !ReadDigits(s, pos, 2, d))
    return std::nullopt;
  h = mi = se = 0;
  int64_t frac = 0;
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    ++pos;
    if (!ReadDigits(s, pos, 2, h) || !Expect(s, pos, ':') || !ReadDigits(s, pos, 2, mi)) return std::nullopt;
    // The comma expression steps over the colon before reading the digits; without a colon the
    // seconds stay 0.
    if (pos < s.size() && s[pos] == ':' && (++pos, !ReadDigits(s, pos, 2, se))) return std::nullopt;
    if (!ReadFraction(s, pos, frac)) return std::nullopt;
  }
  const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month(static_cast<unsigned>(mo)),
                                        std::chrono::day(static_cast<unsigned>(d))};
  // The digits alone prove little: "2023-02-30" gets this far and is turned down by ok(). A leap
  // second written as 60 is refused too.
  if (!ymd.ok() || h > 23 || mi > 59 || se > 59) return std::nullopt;
  RecordDateTime r;
  // The time is kept as written; an offset read below is stored beside it and not applied, which
  // is what ToUtc relies on.
  r.Value = DateTime(std::chrono::sys_days(ymd).time_since_epoch()) + std::chrono::hours(h) + std::chrono::minutes(mi) +
            std::chrono::seconds(se) + Ticks(frac);
  r.Kind = DateTimeKind::Unspecified;
  if (pos < s.size() && s[pos] == 'Z') {
    ++pos;
    r.Kind = DateTimeKind::Utc;
  } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    const int sign = s[pos] == '-' ? -1 : 1;
    ++pos;
    int oh, om;
    if (!ReadDigits(s, pos, 2, oh)) return std::nullopt;
    // The result is ignored on purpose of the format: the colon is optional, so "+0530" reads like
    // "+05:30".
    Expect(s, pos, ':');
    if (!ReadDigits(s, pos, 2, om) || oh > 14 || om > 59) return std::nullopt;
    r.Kind = DateTimeKind::Local;
    r.OffsetMinutes = sign * (oh * 60 + om);
  }
  // Leftover characters make the whole text invalid.
  if (pos != s.size()) return std::nullopt;
  return r;
}

// Writes [-][d.]hh:mm:ss[.fffffff]. Days appear only when there are some: 26 and a half hours give
// "1.02:30:00". Unlike ToIso, a fraction keeps all seven digits, so 1.5 seconds give
// "00:00:01.5000000".
std::string TimeSpanText(TimeSpan span) {
  int64_t t = span.count();
  std::string out;
  // The most negative count has no positive twin; it is far past any real span.
  if (t < 0) {
    out += '-';
    t = -t;
  }
  const int64_t secs = t / cTicksPerSecond;
  const int64_t daysCount = secs / 86400;
  char buf[64];
  if (daysCount > 0) out += std::to_string(daysCount) + ".";
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(secs / 3600 % 24),
                static_cast<long long>(secs / 60 % 60), static_cast<long long>(secs % 60));
  out += buf;
  // For a whole second Fraction returns ".0000000", eight characters, and substr(8) leaves nothing
  // of it.
  out += Fraction(t % cTicksPerSecond, false).substr(t % cTicksPerSecond == 0 ? 8 : 0);
  return out;
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view s) {
  size_t pos = 0;
  bool negative = false;
  if (pos < s.size() && s[pos] == '-') {
    negative = true;
    ++pos;
  }
  // [d.]hh:mm[:ss[.f]]
  int64_t first = 0;
  size_t start = pos;
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) first = first * 10 + (s[pos++] - '0');
  if (pos == start || pos - start > 9) return std::nullopt;
  // The first number counts as hours until a dot shows that it was days: "02:30" has 2 hours,
  // "1.02:30" has 1 day and 2 hours. Hours above 23 are refused in both forms, so 36 hours must be
  // written "1.12:00".
  int64_t daysCount = 0, hours = first;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    daysCount = first;
    int h;
    if (!ReadDigits(s, pos, 2, h)) return std::nullopt;
    hours = h;
  }
  int mi = 0, se = 0;
  if (!Expect(s, pos, ':') || !ReadDigits(s, pos, 2, mi)) return std::nullopt;
  int64_t frac = 0;
  if (pos < s.size() && s[pos] == ':') {
    ++pos;
    if (!ReadDigits(s, pos, 2, se) || !ReadFraction(s, pos, frac)) return std::nullopt;
  }
  // Past about 29,000 years the tick count would overflow.
  if (pos != s.size() || hours > 23 || mi > 59 || se > 59 || daysCount > 10'675'199) return std::nullopt;
  // "1.02:30:00" gives 26 hours, then 1,590 minutes, then 95,400 seconds, which is 954,000,000,000
  // ticks. The sign is applied last, to the whole sum.
  int64_t ticks = (((daysCount * 24 + hours) * 60 + mi) * 60 + se) * cTicksPerSecond + frac;
  return TimeSpan(negative ? -ticks : ticks);
}

nlohmann::ordered_json FloatJson(float value) { return detail::ShortestFloat(value); }

const std::shared_ptr<IgnoreEmptyEnumerablesContractResolver>& IgnoreEmptyEnumerablesContractResolver::Instance() {
  static const auto instance = std::make_shared<IgnoreEmptyEnumerablesContractResolver>();
  return instance;
}

// Not the object that Instance() returns, though of the same class, so the two pointers never
// compare equal.
const std::shared_ptr<WritablePropertiesOnlyResolver>& SerializerSettings::_resolver() {
  static const std::shared_ptr<WritablePropertiesOnlyResolver> resolver =
      std::make_shared<IgnoreEmptyEnumerablesContractResolver>();
  return resolver;
}

namespace {
std::shared_ptr<JsonSerializerSettings> Indented(std::shared_ptr<const DefaultContractResolver> resolver) {
  auto s = std::make_shared<JsonSerializerSettings>();
  s->ReferenceLoops = ReferenceLoopHandling::Ignore;
  s->Format = Formatting::Indented;
  s->Nulls = NullValueHandling::Include;
  s->ContractResolver = std::move(resolver);
  s->EnumsAsNames = true;
  return s;
}
}  // namespace

std::shared_ptr<JsonSerializerSettings> SerializerSettings::GetJsonSerializerSettings() {
  static std::shared_ptr<JsonSerializerSettings> cached;
  // Built on first use and then shared: callers receive the same mutable object, so a change made
  // through one pointer is seen through the others.
  if (!cached) cached = Indented(std::make_shared<WritablePropertiesOnlyResolver>());
  return cached;
}

std::shared_ptr<JsonSerializerSettings> SerializerSettings::GetJsonSerializerSettingsIgnoreNull() {
  // A new object per call, so the two changes below reach nobody else's settings; only the
  // resolver is shared.
  auto s = Indented(_resolver());
  s->Nulls = NullValueHandling::Ignore;
  s->Defaults = DefaultValueHandling::Ignore;
  return s;
}

std::shared_ptr<JsonSerializerSettings> SerializerSettings::GetModifyableOnlyJsonSerializerSettings() {
  static std::shared_ptr<JsonSerializerSettings> cached;
  if (!cached) cached = Indented(std::make_shared<ModifyableOnlySerializerContractResolver>());
  return cached;
}

std::shared_ptr<JsonSerializerSettings> SerializerSettings::EnumNamesOnly() {
  auto s = std::make_shared<JsonSerializerSettings>();
  s->Format = Formatting::Indented;
  s->EnumsAsNames = true;
  return s;
}

const JsonSerializerSettings& SerializerSettings::LibraryDefaults() {
  static const JsonSerializerSettings defaults;
  return defaults;
}

// The settings are new on each call, but they share the given resolver instead of copying it.
std::shared_ptr<JsonSerializerSettings> SerializerSettings::WithResolver(
    std::shared_ptr<const DefaultContractResolver> resolver) {
  return Indented(std::move(resolver));
}

namespace detail {

std::string ReadContext::Path() const {
  std::string p;
  for (const auto& part : path) {
    // An index part starts with '[' and joins without a dot: "items", "[2]", "name" become
    // "items[2].name".
    if (!p.empty() && part.front() != '[') p += '.';
    p += part;
  }
  return p;
}

void ReadContext::Fail(const std::string& message) {
  // Counted before the handler runs, since with a handler this returns normally and the count is
  // then the only sign a caller has that a nested read failed.
  ++faults;
  if (settings.Error) {
    settings.Error(Path(), message);
    return;
  }
  const std::string where = Path();
  throw JsonReadError(where.empty() ? message : where + ": " + message);
}

const char* TypeName(const ordered_json& j) { return j.type_name(); }

// Goes through the shortest decimal that reads back as the same float. A plain cast would turn
// 0.1f into 0.10000000149011612; this gives the double 0.1, which prints as "0.1".
double ShortestFloat(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return static_cast<double>(value);
  *end = '\0';
  return std::strtod(buf, nullptr);
}

// A missing key is a success that leaves `out` as it was. False means a present value that is no
// number or does not fit a float, such as 1e39.
bool ReadFloatMember(const ordered_json& j, const char* key, float& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_number()) return false;
  const double d = it->get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

namespace {

// {"k0": f0, "k1": f1, ...} of floats at `depth`.
template <size_t N>
void WriteFloats(TextOut& w, int depth, const std::array<const char*, N>& keys, const std::array<float, N>& values) {
  w.Open('{');
  for (size_t i = 0; i < N; ++i) {
    w.Item(i == 0, depth);
    w.out += '"';
    // Keys go out without escaping, so they must be plain names like those in the tables below.
    w.out += keys[i];
    w.out += w.indent >= 0 ? "\": " : "\":";
    w.Float(values[i]);
  }
  w.Close('}', depth);
}

template <size_t N>
ordered_json FloatsTree(const std::array<const char*, N>& keys, const std::array<float, N>& values) {
  ordered_json o = ordered_json::object();
  for (size_t i = 0; i < N; ++i) o[keys[i]] = ShortestFloat(values[i]);
  return o;
}

// Every present key a finite number: the whole value, else nothing and one fault.
template <size_t N>
void ReadFloats(const ordered_json& j, const std::array<const char*, N>& keys, std::array<float*, N> out,
                ReadContext& ctx) {
  if (!j.is_object()) return ctx.Fail(std::string("expected an object, found ") + TypeName(j));
  std::array<float, N> read{};
  for (size_t i = 0; i < N; ++i) {
    // Starting from the current value lets a missing key keep it: {"y": 5} read over (1, 2) gives
    // (1, 5).
    read[i] = *out[i];
    if (!ReadFloatMember(j, keys[i], read[i])) return ctx.Fail(std::string("'") + keys[i] + "' is not a finite number");
  }
  // Stored only after all keys have passed, so a bad "y" does not leave a new "x" behind.
  for (size_t i = 0; i < N; ++i) *out[i] = read[i];
}

constexpr std::array<const char*, 2> cXY{"x", "y"};
constexpr std::array<const char*, 3> cXYZ{"x", "y", "z"};
constexpr std::array<const char*, 4> cXYZW{"x", "y", "z", "w"};
constexpr std::array<const char*, 4> cRGBA{"r", "g", "b", "a"};

// A zero quaternion has no angles; NaN would make the text unreadable, negative zero drift.
engine::Vector3 AnglesOf(engine::Quaternion q) {
  const bool zero = q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0;
  const engine::Vector3 e = zero ? engine::Vector3() : q.EulerAngles();
  // Adding 0.0f turns negative zero into positive zero and changes no other number, so it is not a
  // removable no-op.
  return {e.x + 0.0f, e.y + 0.0f, e.z + 0.0f};
}

}  // namespace

ordered_json JsonValue<engine::Vector2>::Write(engine::Vector2 v, const JsonSerializerSettings&) {
  return FloatsTree(cXY, {v.x, v.y});
}
void JsonValue<engine::Vector2>::WriteText(engine::Vector2 v, const JsonSerializerSettings&, TextOut& w, int depth) {
  WriteFloats(w, depth, cXY, {v.x, v.y});
}
void JsonValue<engine::Vector2>::Read(const ordered_json& j, engine::Vector2& v, ReadContext& ctx) {
  ReadFloats(j, cXY, {&v.x, &v.y}, ctx);
}

ordered_json JsonValue<engine::Vector3>::Write(engine::Vector3 v, const JsonSerializerSettings&) {
  return FloatsTree(cXYZ, {v.x, v.y, v.z});
}
void JsonValue<engine::Vector3>::WriteText(engine::Vector3 v, const JsonSerializerSettings&, TextOut& w, int depth) {
  WriteFloats(w, depth, cXYZ, {v.x, v.y, v.z});
}
void JsonValue<engine::Vector3>::Read(const ordered_json& j, engine::Vector3& v, ReadContext& ctx) {
  ReadFloats(j, cXYZ, {&v.x, &v.y, &v.z}, ctx);
}

ordered_json JsonValue<engine::Quaternion>::Write(engine::Quaternion q, const JsonSerializerSettings&) {
  ordered_json o = FloatsTree(cXYZW, {q.x, q.y, q.z, q.w});
  const engine::Vector3 e = AnglesOf(q);
  // Added after the components because an ordered tree keeps insertion order; WriteText must put
  // it last as well.
  o["eulerAngles"] = FloatsTree(cXYZ, {e.x, e.y, e.z});
  return o;
}
void JsonValue<engine::Quaternion>::WriteText(engine::Quaternion q, const JsonSerializerSettings&, TextOut& w,
                                              int depth) {
  w.Open('{');
  const std::array<float, 4> values{q.x, q.y, q.z, q.w};
  for (size_t i = 0; i < 4; ++i) {
    w.Item(i == 0, depth);
    w.Key(cXYZW[i]);
    w.Float(values[i]);
  }
  w.Item(false, depth);
  w.Key("eulerAngles");
  const engine::Vector3 e = AnglesOf(q);
  // One level deeper, since this object is itself a member of the rotation's object.
  WriteFloats(w, depth + 1, cXYZ, {e.x, e.y, e.z});
  w.Close('}', depth);
}
void JsonValue<engine::Quaternion>::Read(const ordered_json& j, engine::Quaternion& q, ReadContext& ctx) {
  // An object with neither components nor angles is no fault and leaves the rotation unchanged.
  if (!j.is_object()) return ctx.Fail(std::string("expected an object, found ") + TypeName(j));
  // The components are the rotation; the angles only stand in when every component is
  // missing, so a stored rotation reads back bit for bit.
  if (j.contains("x") || j.contains("y") || j.contains("z") || j.contains("w"))
    return ReadFloats(j, cXYZW, {&q.x, &q.y, &q.z, &q.w}, ctx);
  if (auto it = j.find("eulerAngles"); it != j.end()) {
    engine::Vector3 e;
    // With a handler set, ReadFloats returns normally even after a fault. Comparing the count
    // keeps a failed read of the angles from overwriting the rotation.
    const int faults = ctx.faults;
    ReadFloats(*it, cXYZ, {&e.x, &e.y, &e.z}, ctx);
    if (ctx.faults == faults) q = engine::Quaternion::Euler(e);
  }
}

ordered_json JsonValue<engine::Color>::Write(engine::Color c, const JsonSerializerSettings&) {
  return FloatsTree(cRGBA, {c.r, c.g, c.b, c.a});
}
void JsonValue<engine::Color>::WriteText(engine::Color c, const JsonSerializerSettings&, TextOut& w, int depth) {
  WriteFloats(w, depth, cRGBA, {c.r, c.g, c.b, c.a});
}
void JsonValue<engine::Color>::Read(const ordered_json& j, engine::Color& c, ReadContext& ctx) {
  ReadFloats(j, cRGBA, {&c.r, &c.g, &c.b, &c.a}, ctx);
}

// The returned reference may point into the settings' own resolver, so the settings must keep that
// resolver for as long as it is used.
const DefaultContractResolver& ResolverOf(const JsonSerializerSettings& s) {
  static const DefaultContractResolver libraryDefault;
  return s.ContractResolver ? *s.ContractResolver : libraryDefault;
}

// Turns the engine's parse error into JsonReadError, so bad text and wrong value types reach
// callers as one exception type.
ordered_json Parse(std::string_view text) {
  try {
    return engine::ReadJsonTree<ordered_json>(text);
  } catch (const engine::JsonTreeError& e) {
    throw JsonReadError(e.what());
  }
}

namespace {
// Byte for byte what tree.dump(indent, ' ', false, replace) writes (indent -1: compact):
// the library's serializer spends most of a checkpoint escaping keys one code point at a time.
void DumpTree(const ordered_json& j, std::string& out, int indent, int depth) {
  using nlohmann::json;
  const bool pretty = indent >= 0;
  auto open = [&](char c) {
    out += c;
    if (pretty) out += '\n';
  };
  auto item = [&](bool first) {
    if (!first) out += pretty ? ",\n" : ",";
    // Items sit one level below their container, while close() indents the closing bracket at the
    // container's own level.
    if (pretty) out.append(static_cast<size_t>(indent) * (depth + 1), ' ');
  };
  auto close = [&](char c) {
    if (pretty) {
      out += '\n';
      out.append(static_cast<size_t>(indent) * depth, ' ');
    }
    out += c;
  };
  switch (j.type()) {
    case json::value_t::object: {
      const auto& members = j.get_ref<const ordered_json::object_t&>();
      // Empty containers return early, because open() and close() would put line breaks between
      // the brackets.
      if (members.empty()) {
        out += "{}";
        return;
      }
      open('{');
      bool first = true;
      for (const auto& [key, value] : members) {
        item(first);
        first = false;
        engine::AppendJsonString(out, key);
        out += pretty ? ": " : ":";
        DumpTree(value, out, indent, depth + 1);
      }
      close('}');
      return;
    }
    case json::value_t::array: {
      const auto& values = j.get_ref<const ordered_json::array_t&>();
      if (values.empty()) {
        out += "[]";
        return;
      }
      open('[');
      bool first = true;
      for (const auto& value : values) {
        item(first);
        first = false;
        DumpTree(value, out, indent, depth + 1);
      }
      close(']');
      return;
    }
    case json::value_t::string:
      engine::AppendJsonString(out, j.get_ref<const std::string&>());
      return;
    case json::value_t::boolean:
      out += j.get<bool>() ? "true" : "false";
      return;
    case json::value_t::null:
      out += "null";
      return;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: {
      std::array<char, 64> buffer{};
      char* end = buffer.data();
      // Unsigned must be tested first: is_number_integer is true for unsigned values too, and
      // 18446744073709551615 read as int64_t would come out as -1.
      if (j.is_number_unsigned())
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), j.get<uint64_t>()).ptr;
      else if (j.is_number_integer())
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), j.get<int64_t>()).ptr;
      else if (const double d = j.get<double>(); std::isfinite(d))
        end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), d);
      else
        end = std::copy_n("null", 4, buffer.data());
      out.append(buffer.data(), end);
      return;
    }
    default:  // binary, discarded: never in a record
      out += j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
      return;
  }
}
}  // namespace

// Indented means two spaces per level; -1 selects the compact form.
std::string Dump(const ordered_json& tree, Formatting formatting) {
  std::string out;
  DumpTree(tree, out, formatting == Formatting::Indented ? 2 : -1, 0);
  return out;
}

// Appends to `out` without clearing it. `depth` is the level of the value itself, and its first
// line gets no indent here, so the caller must have written that already.
void DumpInto(const ordered_json& tree, std::string& out, int indent, int depth) { DumpTree(tree, out, indent, depth); }

}  // namespace detail

}  // namespace Quenzo::ClientServerShared
