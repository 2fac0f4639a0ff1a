#pragma once
#include "analytics/Analytics.h"
#include "analytics/AnalyticsProperties.h"

namespace Quenzo::Analytics {

// A dormant platform: while the analytics service allows it, it checks every event for
// absent keys and values; it sends nothing.
class AnalyticsPlatformMixpanel : public AnalyticsPlatform {
 public:
  void Init(std::shared_ptr<const AnalyticsConfig> analyticsConfig) override;
  void SetNickname(const std::string&) override {}
  void TrackEvent(const std::string& eventName, const SharedProperties& properties) override;
  void SetSuperProperties(const AnalyticsProperties&) override {}

 private:
  bool Allowed() const;
  bool _initialised = false;
};

// A dormant platform: accepts every call and keeps only the super-property reference.
class AnalyticsPlatformFirebase : public AnalyticsPlatform {
 public:
  void Init(std::shared_ptr<const AnalyticsConfig>) override {}
  void SetNickname(const std::string&) override {}
  void TrackEvent(const std::string&, const SharedProperties&) override {}
  void SetSuperProperties(const AnalyticsProperties& properties) override { _superProperties = &properties; }
  const AnalyticsProperties& SuperProperties() const { return *_superProperties; }

 private:
  AnalyticsProperties _own;
  const AnalyticsProperties* _superProperties = &_own;
};

// The service the loading chain waits for: ready as soon as it is initialised; no remote
// configuration is fetched. Registered while it lives.
class FirebaseService : public engine::Component {
 public:
  ~FirebaseService() override;
  void Awake() override;
  void OnDestroy() override;
  void Init() { InitAndLoadFirebaseRemoteConfig(); }
  bool IsReady() const { return _isReady; }
  // There is no application handle in this build.
  const void* FirebaseApp() const { return nullptr; }

 private:
  void InitAndLoadFirebaseRemoteConfig() { _isReady = true; }
  bool _isReady = false;
};

}  // namespace Quenzo::Analytics
