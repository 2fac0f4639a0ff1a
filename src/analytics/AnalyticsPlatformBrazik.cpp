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

std::string AnalyticsPlatformBrazik::ToBrazikFormatString(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != ' ' && c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

const std::string& AnalyticsPlatformBrazik::FormattedKey(const std::string& key) {
  if (auto found = _formattedKeys.find(key); found != _formattedKeys.end()) return found->second;
  // Keys made from data (store ids) are many: past the bound they are formatted each time.
  if (_formattedKeys.size() >= cMaxFormattedKeys) return _uncachedKey = ToBrazikFormatString(key);
  return _formattedKeys.emplace(key, ToBrazikFormatString(key)).first->second;
}

void AnalyticsPlatformBrazik::TrackEvent(const std::string& eventName, const SharedProperties& properties) {
  std::vector<std::pair<std::string, std::string>> map;
  if (properties) {
    map.reserve(properties->Size());
    for (const auto& [key, value] : *properties) {
      if (key.empty()) {
        engine::Log::Error("NULL KEY");
        continue;
      }
      auto text = ToText(value);
      if (!text) continue;
      const std::string& formatted = FormattedKey(key);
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
  platform::publisher::Orvane::TrackCustomEvent(FormattedKey(eventName), std::move(map), "custom", _providers);
}

}  // namespace Quenzo::Analytics
