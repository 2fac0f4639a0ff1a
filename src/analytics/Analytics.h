#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsProperties.h"
#include "config/AnalyticsConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quenzo::Analytics {

// The game's number in the analytics back end: the root configuration's asset.
using AnalyticsConfig = Quenzo::AnalyticsConfig;
// A copy of the root configuration's asset; none when the configuration has none.
std::shared_ptr<const AnalyticsConfig> LoadAnalyticsConfig();

// One outside analytics service. The dispatcher hands every event, super-property refresh
// and nickname to each platform in its list. An event map is never changed once sent, so
// a platform may keep it past the call.
class AnalyticsPlatform : public engine::Component {
 public:
  virtual void Init(std::shared_ptr<const AnalyticsConfig> analyticsConfig) = 0;
  virtual void SetNickname(const std::string& userID) = 0;
  // `properties` is null for an event without properties.
  virtual void TrackEvent(const std::string& eventName, const SharedProperties& properties) = 0;
  // The service's live map: a platform may keep the reference, it outlives every platform.
  virtual void SetSuperProperties(const AnalyticsProperties& properties) = 0;

 protected:
  std::shared_ptr<const AnalyticsConfig> _analyticsConfig;
};

// The dispatcher: sits beside the analytics service and delivers to its platforms in list
// order. A platform that fails is logged and skipped; the others still get the event and
// the caller never sees the failure.
class Analytics : public engine::Component {
 public:
  void SetConfig(std::shared_ptr<const AnalyticsConfig> config) { _analyticsConfig = std::move(config); }
  const AnalyticsConfig* Config() const { return _analyticsConfig.get(); }
  void AddPlatform(AnalyticsPlatform* platform);
  std::vector<AnalyticsPlatform*> Platforms() const;

  void Init();
  void TrackEvent(const std::string& eventName, const SharedProperties& properties);
  void SetSuperProperties(const AnalyticsProperties& props);
  void SetNickname(const std::string& nickname);

  // The console line of every event ("AnalyticsEvent: ..."); benchmarks switch it off.
  void SetConsoleLineEnabled(bool enabled) { _consoleLine = enabled; }

 private:
  template <class F>
  void ForEachPlatform(const char* operation, F&& call);

  std::shared_ptr<const AnalyticsConfig> _analyticsConfig;
  std::vector<engine::Ref<AnalyticsPlatform>> _platforms;
  bool _consoleLine = true;
};

}  // namespace Quenzo::Analytics
