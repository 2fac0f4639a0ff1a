#include "analytics/AnalyticsPlatformBrazik.h"

#include <cctype>

#include "analytics/AnalyticsProperties.h"
#include "engine/core/Log.h"

namespace Quenzo::Analytics {

using platform::publisher::AnalyticsProvider;

void AnalyticsPlatformBrazik::Init(std::shared_ptr<const AnalyticsConfig> /*analyticsConfig*/) {
  _providers.push_back(AnalyticsProvider::BrazikAnalytics);
  _providers.push_back(AnalyticsProvider::GameAnalytics);
}

std::string AnalyticsPlatformBrazik::ToBrazikFormatString(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != ' ' && c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool AnalyticsPlatformBrazik::Fits(const KeyPlan& plan, const AnalyticsProperties* properties) {
  const std::size_t size = properties ? properties->Size() : 0;
  if (plan.keys.size() != size) return false;
  for (std::size_t i = 0; i < size; ++i)
    if (!(plan.keys[i] == properties->Entries()[i].first)) return false;
  return true;
}

const AnalyticsPlatformBrazik::KeyPlan& AnalyticsPlatformBrazik::PlanFor(const std::string& eventName,
                                                                         const AnalyticsProperties* properties) {
  auto found = _plans.find(eventName);
  if (found != _plans.end() && Fits(found->second, properties)) return found->second;
  KeyPlan* plan = &_uncached;
  if (found != _plans.end())
    plan = &found->second;
  else if (_plans.size() < cMaxPlans)
    plan = &_plans.emplace(eventName, KeyPlan{}).first->second;
  plan->formattedName = ToBrazikFormatString(eventName);
  plan->keys.clear();
  plan->formatted.clear();
  plan->plain = true;
  if (properties) {
    for (const auto& [key, value] : *properties) {
      std::string formatted = ToBrazikFormatString(key);
      for (const auto& earlier : plan->formatted) plan->plain = plan->plain && earlier != formatted;
      plan->plain = plan->plain && !key.empty();
      plan->keys.push_back(key);
      plan->formatted.push_back(std::move(formatted));
    }
  }
  return *plan;
}

void AnalyticsPlatformBrazik::FillWithChecks(const std::string& eventName, const AnalyticsProperties& properties,
                                             const KeyPlan& plan,
                                             std::vector<std::pair<std::string, std::string>>& map) const {
  for (std::size_t i = 0; i < properties.Size(); ++i) {
    const auto& [key, value] = properties.Entries()[i];
    if (key.empty()) {
      engine::Log::Error("NULL KEY");
      continue;
    }
    auto text = ToText(value);
    if (!text) continue;
    const std::string& formatted = plan.formatted[i];
    bool taken = false;
    for (const auto& entry : map) taken = taken || entry.first == formatted;
    if (taken) {
      engine::Log::Error("[AnalyticsPlatformBrazik] Two keys of '" + eventName + "' read '" + formatted +
                         "'; the first is kept");
      continue;
    }
    map.emplace_back(formatted, std::move(*text));
  }
}

void AnalyticsPlatformBrazik::TrackEvent(const std::string& eventName, const SharedProperties& properties) {
  const KeyPlan& plan = PlanFor(eventName, properties.get());
  std::vector<std::pair<std::string, std::string>> map;
  if (properties) {
    map.reserve(properties->Size());
    if (!plan.plain) {
      FillWithChecks(eventName, *properties, plan, map);
    } else {
      // No key to report and none to drop as a twin: only absent values are left out.
      for (std::size_t i = 0; i < properties->Size(); ++i) {
        auto& entry = map.emplace_back(plan.formatted[i], std::string());
        if (!AppendText(entry.second, properties->Entries()[i].second)) map.pop_back();
      }
    }
  }
  platform::publisher::Orvane::TrackCustomEvent(plan.formattedName, std::move(map), "custom", _providers);
}

}  // namespace Quenzo::Analytics
