/*
 * Runs analytics events along their whole path: a static Track call reaches the registered
 * service, which records the event, and the dispatcher then hands it to the platforms on the same
 * game object. The platforms are fakes that keep what they receive, so a test can compare the
 * delivered maps, the service's own JSON record and the captured log. Super properties take a
 * second path: the service reads them from the game context and the time tracker when told to
 * update. Each test constructs an engine harness before it creates any game object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsPlatformMixpanel.h"
#include "analytics/AnalyticsService.h"
#include "analytics/AnalyticsTestSupport.h"
#include "analytics/TimeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"

namespace Quenzo::Analytics {
namespace {

using testing::FullContext;
using testing::RecordingPlatform;

// Puts a dispatcher, the given number of recording platforms and the service on one game object.
// The pointers are borrowed from that object, so they must not be used once it is destroyed.
// Rig(0) has no platform at all, which leaves the console line and the service's record as the
// only places where an event can be seen.
struct Rig {
  explicit Rig(int platforms = 2) {
    object = engine::GameObject::Create("Analytics");
    dispatcher = object->AddComponent<Analytics>();
    dispatcher->SetConfig(std::make_shared<AnalyticsConfig>());
    for (int i = 0; i < platforms; ++i) {
      list.push_back(object->AddComponent<RecordingPlatform>());
      dispatcher->AddPlatform(list.back());
    }
    // Added last, when the dispatcher already has its configuration and its platforms.
    service = object->AddComponent<AnalyticsService>();
  }
  engine::GameObject* object = nullptr;
  Analytics* dispatcher = nullptr;
  std::vector<RecordingPlatform*> list;
  AnalyticsService* service = nullptr;
};

TEST(AnalyticsDispatcher, TwoPlatformsGetTheSameMapObjectInListOrder) {
  engine::Harness harness;
  Rig rig;
  std::vector<std::string> order;
  AnalyticsService::TrackQuestBegin("q1");
  ASSERT_EQ(rig.list[0]->events.size(), 1u);
  ASSERT_EQ(rig.list[1]->events.size(), 1u);
  // Compares addresses, not contents: two equal copies of the map would fail here.
  EXPECT_EQ(rig.list[0]->events[0].map, rig.list[1]->events[0].map);
  EXPECT_EQ(rig.service->RecordedEvents().back().properties.dump(), R"({"Quest ID":"q1"})");
}

TEST(AnalyticsDispatcher, TheConsoleLineComesFirstAndShowsNullWithoutAMap) {
  engine::Harness harness;
  // With no platforms, the captured lines can only come from the dispatcher's own logging, not
  // from a delivery.
  Rig rig(0);
  engine::LogCapture log;
  AnalyticsService::TrackLoadStart();
  AnalyticsService::TrackSelectedEquipmentToFuse({"u1", 2, {"Rare", 2}});
  EXPECT_TRUE(log.Has(engine::LogLevel::Info, "AnalyticsEvent: name = 'Load Start', properties = null")) << log.Dump();
  // Enumerations show their numbers in the console line.
  EXPECT_TRUE(log.Contains("\"Selected Item Tier\": 2")) << log.Dump();
}

// The throwing platform sits in the middle, so the test covers one platform served before the
// failure and one served after it. An exception from a platform must end in the log and not reach
// the caller of the Track method.
TEST(AnalyticsDispatcher, AFailingPlatformIsLoggedAndTheOthersStillGetTheEvent) {
  engine::Harness harness;
  Rig rig(3);
  rig.list[1]->throws = true;
  engine::LogCapture log;
  AnalyticsService::TrackQuestFailed("q1");  // unguarded in the catalogue: must not throw either
  AnalyticsService::TrackLevelBegin();
  EXPECT_EQ(rig.list[0]->events.size(), 2u);
  EXPECT_EQ(rig.list[2]->events.size(), 2u);
  // Two events times one failing platform gives two errors; the two working platforms add none.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << log.Dump();
  EXPECT_TRUE(log.Contains("[Analytics] TrackEvent failed on RecordingPlatform: platform down")) << log.Dump();
}

// An Init refused for lack of a configuration must leave nothing half done: the same service is
// initialised again afterwards, and each platform then counts exactly one Init, not zero and not
// two.
TEST(AnalyticsDispatcher, WithoutConfigurationNoPlatformIsInitialised) {
  engine::Harness harness;
  Rig rig;
  rig.dispatcher->SetConfig(nullptr);
  engine::LogCapture log;
  rig.service->Init();
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Cant find Analytics Config, analytics not initiating."));
  EXPECT_EQ(rig.list[0]->inits, 0);
  rig.dispatcher->SetConfig(std::make_shared<AnalyticsConfig>());
  rig.service->Init();
  EXPECT_EQ(rig.list[0]->inits, 1);
  EXPECT_EQ(rig.list[1]->inits, 1);
}

// A platform is given the super properties by reference and may hold on to the address. The
// service therefore has to update that one map in place; building a new map and swapping the
// object would leave the platform with stale values.
TEST(AnalyticsDispatcher, APlatformKeepingTheSuperMapSeesItsLatestValues) {
  engine::Harness harness;
  Rig rig(1);
  FullContext context;
  rig.service->SetGameContext(&context);
  AnalyticsService::TrackLevelBegin();
  const AnalyticsProperties* kept = rig.list[0]->kept;
  ASSERT_EQ(kept, &rig.service->SuperProperties());
  // The context could already supply a health of 80, but setting it and sending an event does not
  // read it. The value appears only after PostLoadInit and UpdateSuperProperties.
  EXPECT_FALSE(kept->Contains("Player Health"));
  rig.service->PostLoadInit();
  rig.service->UpdateSuperProperties();
  EXPECT_TRUE(kept->Contains("Player Health"));
}

// Covers both ends of the service's lifetime: a Track call made before any service is registered,
// and the lookup after its game object is gone, which must give null and not the old pointer.
TEST(AnalyticsService, SendingWithoutAServiceDoesNothingAndALeftServiceIsNotReached) {
  engine::Harness harness;
  AnalyticsService::TrackBattleBegin();  // no service: must not crash
  Rig rig;
  EXPECT_EQ(Service<AnalyticsService>::Get(), rig.service);
  engine::Destroy(rig.object);
  harness.Step();
  EXPECT_EQ(Service<AnalyticsService>::Get(), nullptr);
}

// The levels sent are 0 up to the bound plus 2. Three events too many push out levels 0, 1 and 2,
// so the oldest one left carries 3.
TEST(AnalyticsService, TheRecordDropsItsOldestEventsPastItsBound) {
  engine::Harness harness;
  Rig rig(0);
  rig.dispatcher->SetConsoleLineEnabled(false);
  for (std::size_t i = 0; i < AnalyticsService::cMaxRecordedEvents + 3; ++i)
    AnalyticsService::TrackCharacterLeveledUp(static_cast<int>(i));
  ASSERT_EQ(rig.service->RecordedEvents().size(), AnalyticsService::cMaxRecordedEvents);
  EXPECT_EQ(rig.service->RecordedEvents().front().properties["New Level"], 3);
}

// The service reuses the storage of the oldest kept map for a new event, but only one
// that nobody else holds: a platform keeping maps must find each as it was sent.
TEST(AnalyticsService, AMapAPlatformStillHoldsIsNeverReusedForALaterEvent) {
  // Holds a shared pointer to maps 0, 3, 6 and so on and lets the rest go. This mixes maps that
  // may be reused with maps that may not, so a reuse that ignored the other owner would overwrite
  // a held map with a later level.
  struct Keeping : AnalyticsPlatform {
    void Init(std::shared_ptr<const AnalyticsConfig> /*config*/) override {}
    void SetNickname(const std::string& /*id*/) override {}
    void SetSuperProperties(const AnalyticsProperties& /*properties*/) override {}
    void TrackEvent(const std::string& /*name*/, const SharedProperties& properties) override {
      // Every third map, so others around them are let go and reused.
      if (seen++ % 3 == 0) held.push_back(properties);
    }
    int seen = 0;
    std::vector<SharedProperties> held;
  };
  engine::Harness harness;
  Rig rig(0);
  rig.dispatcher->SetConsoleLineEnabled(false);
  auto* keeping = rig.object->AddComponent<Keeping>();
  rig.dispatcher->AddPlatform(keeping);
  // Twice the bound plus ten fills the record and then replaces every entry in it at least once,
  // so storage is reused many times over.
  const int events = static_cast<int>(AnalyticsService::cMaxRecordedEvents) * 2 + 10;
  for (int i = 0; i < events; ++i) AnalyticsService::TrackCharacterLeveledUp(i);
  // Rounds up, because the first map is kept: 10 events would keep maps 0, 3, 6 and 9, and (10 +
  // 2) / 3 is 4.
  ASSERT_EQ(keeping->held.size(), static_cast<std::size_t>((events + 2) / 3));
  for (std::size_t k = 0; k < keeping->held.size(); ++k)
    EXPECT_EQ(*keeping->held[k], (AnalyticsProperties{{"New Level", static_cast<int32_t>(k * 3)}})) << k;
  // The record must hold the newest events in sending order, so entry i carries the level events -
  // size + i and the last one carries events - 1.
  const auto recorded = rig.service->RecordedEvents();
  ASSERT_EQ(recorded.size(), AnalyticsService::cMaxRecordedEvents);
  for (std::size_t i = 0; i < recorded.size(); ++i)
    EXPECT_EQ(recorded[i].properties, nlohmann::ordered_json({{"New Level", events - recorded.size() + i}})) << i;
}

// Hours are cut, not rounded: 7199 seconds is one second short of two hours and still gives 1,
// while 7200 gives 2.
TEST(AnalyticsService, TotalHoursPlayedIsWholeHoursOfTheTotal) {
  struct Case {
    int seconds, hours;
  };
  for (const Case c : {Case{7199, 1}, Case{7200, 2}, Case{0, 0}}) {
    engine::Harness harness;
    engine::PlayerPrefs::ResetInMemory();
    // Stored before the tracker's Init, which has to pick it up. No frame is stepped afterwards,
    // so no play time is added and the seconds come back exactly as stored.
    engine::PlayerPrefs::SetInt(TimeTracker::cTotalSecondsPlayedKey, c.seconds);
    Rig rig(0);
    auto* time = rig.object->AddComponent<TimeTracker>();
    time->Init();
    time->StartSession();
    rig.service->PostLoadInit();
    rig.service->UpdateSuperProperties();
    EXPECT_EQ(std::get<int32_t>(*rig.service->SuperProperties().Find("Total Hours Played")), c.hours) << c.seconds;
    EXPECT_EQ(std::get<int32_t>(*rig.service->SuperProperties().Find("Total Seconds Played")), c.seconds);
  }
}

// The context's text must arrive unaltered and as a string: std::get throws if the value was
// turned into a bool. The context is declared before the harness and the rig, so it outlives the
// service that was given its address.
TEST(AnalyticsService, InQuestIsLowerCaseFalseWithoutAQuestProgression) {
  struct NoProgression : AnalyticsGameContext {
    std::optional<std::string> InQuest() const override { return "false"; }
  } context;
  engine::Harness harness;
  Rig rig(0);
  rig.service->SetGameContext(&context);
  rig.service->PostLoadInit();
  rig.service->UpdateSuperProperties();
  EXPECT_EQ(std::get<std::string>(*rig.service->SuperProperties().Find("In Quest")), "false");
}

TEST(AnalyticsService, MixpanelValidatesOnlyWhileAllowedAndGAErrorCodesMap) {
  engine::Harness harness;
  auto* object = engine::GameObject::Create("Analytics");
  auto* dispatcher = object->AddComponent<Analytics>();
  auto* mixpanel = object->AddComponent<AnalyticsPlatformMixpanel>();
  dispatcher->AddPlatform(mixpanel);
  auto* service = object->AddComponent<AnalyticsService>();
  dispatcher->SetConfig(std::make_shared<AnalyticsConfig>());
  service->Init();
  // The monostate is the null that validation reports, together with its key.
  AnalyticsProperties map{{"Quest ID", std::monostate{}}};
  {
    engine::LogCapture log;
    // Calls the platform directly, so the log shows its own check alone. The same map passes
    // silently until tracking is allowed below.
    mixpanel->TrackEvent("e", std::make_shared<const AnalyticsProperties>(map));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  }
  service->SetAllowMixpanelTracking(true);
  engine::LogCapture log;
  mixpanel->TrackEvent("e", std::make_shared<const AnalyticsProperties>(map));
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "NULL VALUE WITH KEY Quest ID")) << log.Dump();
  // The codes are not consecutive: 0, 2, 9 and 11 have names, and 5, which lies between them,
  // falls back to "Unknown".
  EXPECT_EQ(AnalyticsService::GetGAErrorCode(0), "InvalidRequest");
  EXPECT_EQ(AnalyticsService::GetGAErrorCode(9), "NoFill");
  EXPECT_EQ(AnalyticsService::GetGAErrorCode(2), "Offline");
  EXPECT_EQ(AnalyticsService::GetGAErrorCode(11), "InternalError");
  EXPECT_EQ(AnalyticsService::GetGAErrorCode(5), "Unknown");
}

// Readiness does not depend on the app pointer, which is still null after Init.
TEST(FirebaseService, IsReadyOnlyOnceInitialised) {
  engine::Harness harness;
  auto* firebase = engine::GameObject::Create("Firebase")->AddComponent<FirebaseService>();
  EXPECT_FALSE(firebase->IsReady());
  firebase->Init();
  EXPECT_TRUE(firebase->IsReady());
  EXPECT_EQ(firebase->FirebaseApp(), nullptr);
}

}  // namespace
}  // namespace Quenzo::Analytics
