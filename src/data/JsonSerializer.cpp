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

namespace Quenzo::ClientServerShared {

namespace {
using std::chrono::days;
using Ticks = TimeSpan;
constexpr int64_t cTicksPerSecond = 10'000'000;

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
  std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(ticks));
  std::string f = buf;
  if (trim)
    while (f.back() == '0') f.pop_back();
  return f;
}

// Reads ".fffffff" (1 to 7 digits) as ticks.
bool ReadFraction(std::string_view s, size_t& pos, int64_t& ticks) {
  ticks = 0;
  if (pos >= s.size() || s[pos] != '.') return true;
  ++pos;
  int digits = 0;
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
    if (digits < 7) ticks = ticks * 10 + (s[pos] - '0');
    ++digits;
    ++pos;
  }
  if (digits == 0) return false;
  for (int i = digits; i < 7; ++i) ticks *= 10;
  return true;
}
}  // namespace

DateTime RecordDateTime::MinValue() {
  return DateTime(std::chrono::sys_days(std::chrono::year{1} / 1 / 1).time_since_epoch());
}

DateTime RecordDateTime::ToUtc() const {
  if (Kind == DateTimeKind::Local) return Value - std::chrono::minutes(OffsetMinutes);
  return Value;
}

std::string RecordDateTime::ToIso() const {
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
    const int off = OffsetMinutes < 0 ? -OffsetMinutes : OffsetMinutes;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", OffsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
    out += buf;
  }
  return out;
}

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
    if (pos < s.size() && s[pos] == ':' && (++pos, !ReadDigits(s, pos, 2, se))) return std::nullopt;
    if (!ReadFraction(s, pos, frac)) return std::nullopt;
  }
  const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month(static_cast<unsigned>(mo)),
                                        std::chrono::day(static_cast<unsigned>(d))};
  if (!ymd.ok() || h > 23 || mi > 59 || se > 59) return std::nullopt;
  RecordDateTime r;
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
    Expect(s, pos, ':');
    if (!ReadDigits(s, pos, 2, om) || oh > 14 || om > 59) return std::nullopt;
    r.Kind = DateTimeKind::Local;
    r.OffsetMinutes = sign * (oh * 60 + om);
  }
  if (pos != s.size()) return std::nullopt;
  return r;
}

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
  int64_t ticks = (((daysCount * 24 + hours) * 60 + mi) * 60 + se) * cTicksPerSecond + frac;
  return TimeSpan(negative ? -ticks : ticks);
}

nlohmann::ordered_json FloatJson(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return static_cast<double>(value);
  *end = '\0';
  // The shortest text that reads back as this float, held as the double it spells, so the
  // writer prints it as written ("0.1", not "0.10000000149011612").
  return std::strtod(buf, nullptr);
}

const std::shared_ptr<IgnoreEmptyEnumerablesContractResolver>& IgnoreEmptyEnumerablesContractResolver::Instance() {
  static const auto instance = std::make_shared<IgnoreEmptyEnumerablesContractResolver>();
  return instance;
}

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
  if (!cached) cached = Indented(std::make_shared<WritablePropertiesOnlyResolver>());
  return cached;
}

std::shared_ptr<JsonSerializerSettings> SerializerSettings::GetJsonSerializerSettingsIgnoreNull() {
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

std::shared_ptr<JsonSerializerSettings> SerializerSettings::WithResolver(
    std::shared_ptr<const DefaultContractResolver> resolver) {
  return Indented(std::move(resolver));
}

namespace detail {

std::string ReadContext::Path() const {
  std::string p;
  for (const auto& part : path) {
    if (!p.empty() && part.front() != '[') p += '.';
    p += part;
  }
  return p;
}

void ReadContext::Fail(const std::string& message) {
  if (settings.Error) {
    settings.Error(Path(), message);
    return;
  }
  const std::string where = Path();
  throw JsonReadError(where.empty() ? message : where + ": " + message);
}

const char* TypeName(const ordered_json& j) { return j.type_name(); }

const DefaultContractResolver& ResolverOf(const JsonSerializerSettings& s) {
  static const DefaultContractResolver libraryDefault;
  return s.ContractResolver ? *s.ContractResolver : libraryDefault;
}

namespace {
// Reads JSON text straight into a tree, as the library's parser would build it (same
// number kinds, duplicate keys keep their first place and the last value, broken UTF-8
// refused), in about half its time: a cold load reads every save part through here.
// Nesting past the outside-JSON limit is refused, since the writer recurses.
class TreeReader {
 public:
  explicit TreeReader(std::string_view text) : _p(text.data()), _end(text.data() + text.size()), _begin(_p) {}

  ordered_json Read() {
    ordered_json root;
    if (_end - _p >= 3 && std::string_view(_p, 3) == "\xEF\xBB\xBF") _p += 3;  // a byte-order mark
    SkipSpace();
    ReadValue(root, 0);
    SkipSpace();
    if (_p != _end) Fail("unexpected text after the value");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw JsonReadError("parse error at byte " + std::to_string(_p - _begin) + ": " + what);
  }

  void SkipSpace() {
    while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
  }

  void Expect(std::string_view word) {
    if (static_cast<size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word)
      Fail("invalid literal");
    _p += word.size();
  }

  void ReadValue(ordered_json& out, int depth) {
    if (_p == _end) Fail("unexpected end of input");
    switch (*_p) {
      case '{':
        ReadObject(out, depth + 1);
        return;
      case '[':
        ReadArray(out, depth + 1);
        return;
      case '"': {
        std::string s;
        ReadString(s);
        out = std::move(s);
        return;
      }
      case 't':
        Expect("true");
        out = true;
        return;
      case 'f':
        Expect("false");
        out = false;
        return;
      case 'n':
        Expect("null");
        out = nullptr;
        return;
      default:
        ReadNumber(out);
        return;
    }
  }

  void CheckDepth(int depth) const {
    if (depth > engine::cMaxJsonDepth) Fail("nested deeper than " + std::to_string(engine::cMaxJsonDepth));
  }

  void ReadObject(ordered_json& out, int depth) {
    CheckDepth(depth);
    ++_p;
    out = ordered_json::object();
    auto& object = out.get_ref<ordered_json::object_t&>();
    SkipSpace();
    if (_p != _end && *_p == '}') {
      ++_p;
      return;
    }
    std::string key;
    for (;;) {
      if (_p == _end || *_p != '"') Fail("expected a key");
      key.clear();
      ReadString(key);
      SkipSpace();
      if (_p == _end || *_p != ':') Fail("expected ':'");
      ++_p;
      SkipSpace();
      ordered_json& slot = object[key];
      ReadValue(slot, depth);
      SkipSpace();
      if (_p == _end) Fail("unexpected end of input");
      if (*_p == ',') {
        ++_p;
        SkipSpace();
        continue;
      }
      if (*_p == '}') {
        ++_p;
        return;
      }
      Fail("expected ',' or '}'");
    }
  }

  void ReadArray(ordered_json& out, int depth) {
    CheckDepth(depth);
    ++_p;
    out = ordered_json::array();
    auto& array = out.get_ref<ordered_json::array_t&>();
    SkipSpace();
    if (_p != _end && *_p == ']') {
      ++_p;
      return;
    }
    for (;;) {
      array.emplace_back();
      ReadValue(array.back(), depth);
      SkipSpace();
      if (_p == _end) Fail("unexpected end of input");
      if (*_p == ',') {
        ++_p;
        SkipSpace();
        continue;
      }
      if (*_p == ']') {
        ++_p;
        return;
      }
      Fail("expected ',' or ']'");
    }
  }

  static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  unsigned ReadHex4() {
    if (_end - _p < 4) Fail("incomplete \\u escape");
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = Hex(_p[i]);
      if (h < 0) Fail("invalid \\u escape");
      v = v * 16 + static_cast<unsigned>(h);
    }
    _p += 4;
    return v;
  }

  static void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // One UTF-8 sequence of a string, checked as the library checks it.
  void CopyUtf8(std::string& out) {
    const auto b = static_cast<unsigned char>(*_p);
    int extra = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      Fail("invalid UTF-8 in a string");
    }
    if (_end - _p <= extra) Fail("invalid UTF-8 in a string");
    for (int i = 1; i <= extra; ++i) {
      const auto c = static_cast<unsigned char>(_p[i]);
      if (c < (i == 1 ? lo : 0x80) || c > (i == 1 ? hi : 0xBF)) Fail("invalid UTF-8 in a string");
    }
    out.append(_p, static_cast<size_t>(extra) + 1);
    _p += extra + 1;
  }

  void ReadString(std::string& out) {
    ++_p;
    for (;;) {
      // Runs of plain characters are copied at once.
      const char* run = _p;
      while (_p != _end && static_cast<unsigned char>(*_p) >= 0x20 && static_cast<unsigned char>(*_p) < 0x80 &&
             *_p != '"' && *_p != '\\')
        ++_p;
      out.append(run, static_cast<size_t>(_p - run));
      if (_p == _end) Fail("unterminated string");
      const auto c = static_cast<unsigned char>(*_p);
      if (c == '"') {
        ++_p;
        return;
      }
      if (c < 0x20) Fail("control character in a string");
      if (c >= 0x80) {
        CopyUtf8(out);
        continue;
      }
      ++_p;  // the backslash
      if (_p == _end) Fail("unterminated string");
      const char e = *_p++;
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned cp = ReadHex4();
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') Fail("lone surrogate in a \\u escape");
            _p += 2;
            const unsigned low = ReadHex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("lone surrogate in a \\u escape");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            Fail("lone surrogate in a \\u escape");
          }
          AppendUtf8(out, cp);
          break;
        }
        default:
          Fail("invalid escape in a string");
      }
    }
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  void ReadNumber(ordered_json& out) {
    const char* start = _p;
    bool negative = false;
    bool integral = true;
    if (*_p == '-') {
      negative = true;
      ++_p;
    }
    if (_p == _end || !Digit(*_p)) Fail("invalid number");
    if (*_p == '0') {
      ++_p;
    } else {
      while (_p != _end && Digit(*_p)) ++_p;
    }
    if (_p != _end && *_p == '.') {
      integral = false;
      ++_p;
      if (_p == _end || !Digit(*_p)) Fail("invalid number");
      while (_p != _end && Digit(*_p)) ++_p;
    }
    if (_p != _end && (*_p == 'e' || *_p == 'E')) {
      integral = false;
      ++_p;
      if (_p != _end && (*_p == '+' || *_p == '-')) ++_p;
      if (_p == _end || !Digit(*_p)) Fail("invalid number");
      while (_p != _end && Digit(*_p)) ++_p;
    }
    if (integral) {
      if (negative) {
        std::int64_t v = 0;
        if (auto r = std::from_chars(start, _p, v); r.ec == std::errc() && r.ptr == _p) {
          out = v;
          return;
        }
      } else {
        std::uint64_t v = 0;
        if (auto r = std::from_chars(start, _p, v); r.ec == std::errc() && r.ptr == _p) {
          out = v;
          return;
        }
      }
    }
    // Fractions, exponents and integers past 64 bits are doubles, as the library reads them.
    const std::string number(start, _p);
    char* stop = nullptr;
    const double d = std::strtod(number.c_str(), &stop);
    if (!std::isfinite(d)) Fail("number out of range");
    out = d;
  }

  const char* _p;
  const char* _end;
  const char* _begin;
};
}  // namespace

ordered_json Parse(std::string_view text) { return TreeReader(text).Read(); }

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

std::string Dump(const ordered_json& tree, Formatting formatting) {
  std::string out;
  DumpTree(tree, out, formatting == Formatting::Indented ? 2 : -1, 0);
  return out;
}

}  // namespace detail

}  // namespace Quenzo::ClientServerShared
