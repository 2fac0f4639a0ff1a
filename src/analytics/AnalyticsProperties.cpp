#include "analytics/AnalyticsProperties.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>

namespace Quenzo::Analytics {

namespace {
// A number's shortest text, the format parsed once at compile time: every event's numbers
// pass through here.
template <class T>
std::string Shortest(T value) {
  return fmt::format(FMT_COMPILE("{}"), value);
}

// The float's shortest text read back as a double, so 0.1f is written 0.1 and not 0.10000000149.
double Widened(float value) { return std::stod(Shortest(value)); }

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

AnalyticsProperties::AnalyticsProperties(std::initializer_list<Entry> entries) {
  _entries.reserve(entries.size());
  for (const auto& entry : entries) Add(entry.first, entry.second);
}

bool AnalyticsProperties::Add(std::string key, AnalyticsValue value) {
  if (Contains(key)) return false;
  _entries.emplace_back(std::move(key), std::move(value));
  return true;
}

bool AnalyticsProperties::Set(std::string_view key, AnalyticsValue value) {
  for (auto& entry : _entries)
    if (entry.first == key) {
      if (entry.second == value) return false;
      entry.second = std::move(value);
      return true;
    }
  _entries.emplace_back(std::string(key), std::move(value));
  return true;
}

const AnalyticsValue* AnalyticsProperties::Find(std::string_view key) const {
  for (const auto& entry : _entries)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
  using J = nlohmann::ordered_json;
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
  for (const auto& [key, value] : properties) out[key] = ToJson(value);
  return out;
}

std::string ToJsonText(const AnalyticsProperties& properties, int indent) { return ToJson(properties).dump(indent); }

void AppendJsonString(std::string& out, const std::string& text) {
  // Plain printable text is written as it is; anything to escape or check goes through
  // the JSON library, so both forms agree.
  const bool plain = std::all_of(text.begin(), text.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
  });
  if (!plain) {
    out += nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

namespace {
void AppendJsonNumber(std::string& out, double value) { out += nlohmann::ordered_json(value).dump(); }

void AppendJsonInt(std::string& out, int32_t value) {
  char digits[16];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  out.append(digits, end);
}
}  // namespace

void AppendJsonText(std::string& out, const AnalyticsProperties& properties) {
  out += '{';
  bool first = true;
  for (const auto& [key, value] : properties) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, key);
    out += ':';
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
  out += '}';
}

std::optional<std::string> ToText(const AnalyticsValue& value) {
  using R = std::optional<std::string>;
  return std::visit(Overloaded{
                        [](std::monostate) -> R { return std::nullopt; },
                        [](const std::string& s) -> R { return s; },
                        [](int32_t i) -> R { return std::to_string(i); },
                        [](float f) -> R { return Shortest(f); },
                        [](double d) -> R { return Shortest(d); },
                        [](bool b) -> R { return b ? "True" : "False"; },
                        [](const AnalyticsEnum& e) -> R { return e.Name; },
                        [](const std::optional<double>& d) -> R { return d ? R(Shortest(*d)) : std::nullopt; },
                        [](const std::optional<int32_t>& i) -> R { return i ? R(std::to_string(*i)) : std::nullopt; },
                    },
                    value);
}

const char* KindName(const AnalyticsValue& value) {
  static constexpr const char* cNames[] = {
      "null", "text", "int", "float", "double", "bool", "enum", "optional double", "optional int"};
  return cNames[value.index()];
}

}  // namespace Quenzo::Analytics
