#include "analytics/AnalyticsProperties.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace Quenzo::Analytics {

namespace {
// The float's shortest text read back as a double, so 0.1f is written 0.1 and not 0.10000000149.
double Widened(float value) { return std::stod(fmt::format("{}", value)); }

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

void AnalyticsProperties::Set(const std::string& key, AnalyticsValue value) {
  for (auto& entry : _entries)
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  _entries.emplace_back(key, std::move(value));
}

const AnalyticsValue* AnalyticsProperties::Find(const std::string& key) const {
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

std::optional<std::string> ToText(const AnalyticsValue& value) {
  using R = std::optional<std::string>;
  return std::visit(Overloaded{
                        [](std::monostate) -> R { return std::nullopt; },
                        [](const std::string& s) -> R { return s; },
                        [](int32_t i) -> R { return std::to_string(i); },
                        [](float f) -> R { return fmt::format("{}", f); },
                        [](double d) -> R { return fmt::format("{}", d); },
                        [](bool b) -> R { return b ? "True" : "False"; },
                        [](const AnalyticsEnum& e) -> R { return e.Name; },
                        [](const std::optional<double>& d) -> R { return d ? R(fmt::format("{}", *d)) : std::nullopt; },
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
