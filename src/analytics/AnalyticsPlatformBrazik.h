#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "analytics/Analytics.h"
#include "platform/publisher/Orvane.h"

namespace Quenzo::Analytics {

// Forwards every event, with its own properties only (as text), as a custom event of the
// publisher SDK to the publisher's own and the GameAnalytics providers.
class AnalyticsPlatformBrazik : public AnalyticsPlatform {
 public:
  void Init(std::shared_ptr<const AnalyticsConfig> analyticsConfig) override;
  void SetNickname(const std::string& /*userID*/) override {}
  void TrackEvent(const std::string& eventName, const SharedProperties& properties) override;
  void SetSuperProperties(const AnalyticsProperties& /*properties*/) override {}

  // Spaces and "_" removed, lower case: "Battle Turn End" -> battleturnend.
  static std::string ToBrazikFormatString(const std::string& s);
  const std::vector<platform::publisher::AnalyticsProvider>& Providers() const { return _providers; }

 private:
  // The same few dozen keys and event names come with every event: each is formatted once.
  const std::string& FormattedKey(const std::string& key);
  static constexpr std::size_t cMaxFormattedKeys = 1024;

  std::vector<platform::publisher::AnalyticsProvider> _providers;
  std::unordered_map<std::string, std::string> _formattedKeys;
  std::string _uncachedKey;
};

}  // namespace Quenzo::Analytics
