#pragma once
#include <string>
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
  void TrackEvent(const std::string& eventName, const AnalyticsProperties* properties) override;
  void SetSuperProperties(const AnalyticsProperties& /*properties*/) override {}

  // Spaces and "_" removed, lower case: "Battle Turn End" -> battleturnend.
  static std::string ToBrazikFormatString(const std::string& s);
  const std::vector<platform::publisher::AnalyticsProvider>& Providers() const { return _providers; }

 private:
  std::vector<platform::publisher::AnalyticsProvider> _providers;
};

}  // namespace Quenzo::Analytics
