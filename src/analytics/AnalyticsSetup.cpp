/*
 * Builds the analytics components on one game object and hands back the service among them. The
 * dispatcher comes first and gets its configuration before its platforms, since each platform
 * component is passed to it as soon as it is created. The managers that register themselves as
 * services are added after that, most of them only when no other instance is registered.
 */
#include "analytics/AnalyticsSetup.h"

#include "analytics/Analytics.h"
#include "analytics/AnalyticsPlatformAWS.h"
#include "analytics/AnalyticsPlatformBrazik.h"
#include "analytics/AnalyticsPlatformMixpanel.h"
#include "analytics/AnalyticsPlatformPlayfab.h"
#include "analytics/AnalyticsService.h"
#include "analytics/AnalyticsValueStore.h"
#include "analytics/PlatformManagers.h"
#include "analytics/TimeTracker.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"

namespace Quenzo::Analytics {

AnalyticsService* AddAnalyticsServices(engine::GameObject& object) {
  auto* dispatcher = object.AddComponent<Analytics>();
  dispatcher->SetConfig(LoadAnalyticsConfig());
  dispatcher->AddPlatform(object.AddComponent<AnalyticsPlatformAWS>());
  dispatcher->AddPlatform(object.AddComponent<AnalyticsPlatformPlayfab>());
  dispatcher->AddPlatform(object.AddComponent<AnalyticsPlatformBrazik>());
  dispatcher->AddPlatform(object.AddComponent<AnalyticsPlatformMixpanel>());
  dispatcher->AddPlatform(object.AddComponent<AnalyticsPlatformFirebase>());
  object.AddComponent<AnalyticsValueStore>();
  auto* service = object.AddComponent<AnalyticsService>();
  // An instance registered earlier, perhaps on another object, stays the one in use and no second
  // one is added here.
  if (!Service<FirebaseService>::Exists()) object.AddComponent<FirebaseService>();
  if (!Service<TimeTracker>::Exists()) object.AddComponent<TimeTracker>();
  if (!Service<GoogleManager>::Exists()) object.AddComponent<GoogleManager>();
  // Added without a check: this manager never registers itself as a service.
  object.AddComponent<FacebookManager>();
  if (!Service<ReviewManager>::Exists()) object.AddComponent<ReviewManager>();
  return service;
}

}  // namespace Quenzo::Analytics
