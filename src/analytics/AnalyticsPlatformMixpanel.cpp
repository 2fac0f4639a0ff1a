/*
 * Logs absent keys and values in event maps while the service allows it, and ties the
 * FirebaseService component's registration to its lifetime.
 */
#include "analytics/AnalyticsPlatformMixpanel.h"

#include "analytics/AnalyticsService.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo::Analytics {

void AnalyticsPlatformMixpanel::Init(std::shared_ptr<const AnalyticsConfig> /*analyticsConfig*/) {
  _initialised = true;
}

// Asked again for each event with properties, so a changed setting counts from the next one; no
// service means no.
bool AnalyticsPlatformMixpanel::Allowed() const {
  auto* service = Service<AnalyticsService>::Get();
  return _initialised && service && service->UseMixpanalTracking();
}

void AnalyticsPlatformMixpanel::TrackEvent(const std::string& /*eventName*/, const SharedProperties& properties) {
  if (!properties || !Allowed()) return;
  for (const auto& [key, value] : *properties) {
    // An entry lacking both logs only the key error. An empty optional is not reported.
    if (key.empty())
      engine::Log::Error("NULL KEY");
    else if (std::holds_alternative<std::monostate>(value))
      engine::Log::Error("NULL VALUE WITH KEY " + key);
  }
}

FirebaseService::~FirebaseService() { OnDestroy(); }

void FirebaseService::Awake() { Service<FirebaseService>::Register(this); }

void FirebaseService::OnDestroy() { Service<FirebaseService>::Unregister(this); }

}  // namespace Quenzo::Analytics
