#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsProperties.h"

namespace Quenzo::Analytics {

// The flow counters the backend keeps as player statistics ("level", "level_attempts",
// "total_fails"); the game registers its source (the game controller).
class AnalyticsStatisticsSource {
 public:
  virtual ~AnalyticsStatisticsSource() = default;
  virtual int Level() const = 0;
  virtual int SectionAttempts() const = 0;
  virtual int TotalFails() const = 0;
};

// Reports to the game's backend under the device's sign-in (the profile service's): writes
// every event as a player event and keeps three player statistics up to date. Events
// before the sign-in (or in a run without the backend) are dropped by this platform.
class AnalyticsPlatformPlayfab : public AnalyticsPlatform {
 public:
  static constexpr const char* cWriteEventEndpoint = "/Client/WritePlayerEvent";
  static constexpr const char* cStatisticsEndpoint = "/Client/UpdatePlayerStatistics";

  void Init(std::shared_ptr<const AnalyticsConfig> analyticsConfig) override;
  void SetNickname(const std::string& userID) override;
  void TrackEvent(const std::string& eventName, const SharedProperties& properties) override;
  void SetSuperProperties(const AnalyticsProperties& properties) override;

  void UpdateStatisitics();
  // "Battle Turn End" -> battle_turn_end.
  static std::string EventName(const std::string& eventName);
  // Spaces removed, case kept: "AB Cohort" -> ABCohort.
  static std::string PlayfabStyleKey(std::string_view strIn);
  // The body of one player event (super properties, then the event's own, by their keys).
  static AnalyticsProperties Body(const AnalyticsProperties& superProperties, const AnalyticsProperties* properties);

 private:
  void OnLoginSuccess();
  const AnalyticsProperties* _superProperties = &_ownSuperProperties;
  AnalyticsProperties _ownSuperProperties;
  // The statistics last sent: unchanged values are not sent again.
  std::optional<std::array<int, 3>> _sentStatistics;
  bool _signedInSeen = false;
};

}  // namespace Quenzo::Analytics
