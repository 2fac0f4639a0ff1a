#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsProperties.h"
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
  static std::string ToBrazikFormatString(std::string_view s);
  const std::vector<platform::publisher::AnalyticsProvider>& Providers() const { return _providers; }

 private:
  // One event name's formatted name, and the formatted keys of the key list it came with
  // last: an event sends the same keys each time, so each is formatted once. A plan is
  // never changed once made: kept events whose text is still to write read it.
  struct KeyPlan {
    std::string formattedName;
    std::vector<AnalyticsKey> keys;
    std::vector<std::string> formatted;
    // Every key is there and no two read alike: the formatted list is sent as it stands.
    bool plain = true;
  };
  using SharedPlan = std::shared_ptr<const KeyPlan>;
  const SharedPlan& PlanFor(const std::string& eventName, const AnalyticsProperties* properties);
  static SharedPlan MakePlan(const std::string& eventName, const AnalyticsProperties* properties);
  // The custom event's texts, from an event map and its plain plan.
  static void WritePlain(const void* properties, const void* plan, platform::publisher::CustomProperties& out);
  static bool Fits(const KeyPlan& plan, const AnalyticsProperties* properties);
  void FillWithChecks(const std::string& eventName, const AnalyticsProperties& properties, const KeyPlan& plan,
                      std::vector<std::pair<std::string, std::string>>& map) const;
  // Names made from data would be many: past the bound they are formatted each time.
  static constexpr std::size_t cMaxPlans = 512;

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<platform::publisher::AnalyticsProvider> _providers;
  std::unordered_map<std::string, SharedPlan, NameHash, std::equal_to<>> _plans;
  SharedPlan _uncached;
};

}  // namespace Quenzo::Analytics
