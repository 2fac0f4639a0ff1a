// The game clock as the boot chain places it: the first-install time it keeps, the focus
// times it records, and the interstitial rule reading them.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "MainSceneFixture.h"
#include "analytics/MonetizationService.h"
#include "data/TimeService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "screens/BattleHudBridge.h"
#include "shell/GameScenes.h"
#include "shell/boot/LoadingController.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

long long UnixSeconds(DateTime t) {
  return std::chrono::floor<std::chrono::seconds>(t - TimeService::EpochTime()).count();
}

class GameClockInBoot : public BootChainTest {
 protected:
  GameClockInBoot() : BootChainTest("gameclock") {}
  void TearDown() override {
    TimeService::ResetDebugTime();
    SetMainSceneOptions(MainSceneOptions{});
    harness.reset();
    BootChainTest::TearDown();
  }

  // The game as the executable starts it, its battle screens (and the ad service) included.
  void Start() {
    harness.emplace();
    // The harness begins on an empty store: the game's own file comes back under it.
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    MainSceneOptions options;
    options.onBuilt = [](engine::Scene&) { AttachBattleScreens(); };
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("PreLoadingScreen");
    ASSERT_TRUE(harness->StepUntil(BootedIntoALevel, 3000)) << harness->log().Dump();
  }

  std::optional<engine::Harness> harness;
};

TEST_F(GameClockInBoot, TheFirstStartRecordsTheInstallTimeAndRestartsAndLaterStartsKeepIt) {
  const long long before = UnixSeconds(TimeService::TimeNow());
  Start();
  auto* clock = Service<TimeService>::Get();
  ASSERT_NE(clock, nullptr) << "the main scene places the game clock";
  const long long installed = UnixSeconds(clock->FirstInstallDateTime());
  EXPECT_GE(installed, before);
  EXPECT_LE(installed, UnixSeconds(TimeService::TimeNow()));
  EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(TimeService::cFirstInstall64Key)), std::to_string(installed));
  ASSERT_NE(Service<DataStore>::Get(), nullptr);
  EXPECT_EQ(Service<DataStore>::Get()->GetInt(DataStore::cFirstInstallDateTimeKey), installed);
  EXPECT_EQ(clock->DaysSinceInstall(), 0);

  // A day later by the clock, the game restarts in place: the install time stays.
  TimeService::SetDebugTime(TimeService::TimeNow() + std::chrono::hours(25));
  engine::Ref<TimeService> old(clock);
  Service<LoadingController>::Get()->UnloadAllScenesAndRestart(ReloadGameReason::None);
  ASSERT_TRUE(harness->StepUntil([&] { return !old; }, 600));
  ASSERT_TRUE(harness->StepUntil(BootedIntoALevel, 3000)) << harness->log().Dump();
  clock = Service<TimeService>::Get();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(UnixSeconds(clock->FirstInstallDateTime()), installed);
  EXPECT_EQ(clock->DaysSinceInstall(), 1);

  // And so does the next start of the program on the same data.
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  harness.reset();
  Start();
  ASSERT_NE(Service<TimeService>::Get(), nullptr);
  EXPECT_EQ(UnixSeconds(Service<TimeService>::Get()->FirstInstallDateTime()), installed);
  EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(TimeService::cFirstInstall64Key)), std::to_string(installed));
}

// An advert network that shows every interstitial it is asked for.
struct CountingAds : AdProvider {
  bool IsRewardedVideoAvailable(bool) override { return false; }
  void ShowRewardedVideo(std::function<void(bool)> done) override { done(false); }
  void ShowInterstitial(std::function<void(bool)> done, bool) override {
    ++shown;
    if (done) done(true);
  }
  bool AreInterstitialDisplayConditionsMet() override { return true; }
  int shown = 0;
};

TEST_F(GameClockInBoot, LosingAndRegainingFocusMoveTheClocksSessionTimesWhichTheInterstitialRuleReads) {
  Start();
  auto* ads = Service<MonetizationService>::Get();
  ASSERT_NE(ads, nullptr);
  auto network = std::make_shared<CountingAds>();
  ads->SetProvider(network);
  const DateTime noon = TimeService::TimeNow();
  TimeService::SetDebugTime(noon);
  engine::World::Current().SendApplicationPause(true);
  EXPECT_EQ(TimeService::TimeAtEndGameSession, noon);
  EXPECT_TRUE(harness->log().Contains("[TimeService] TimeAtEndGameSession: "));

  // Five minutes away, then back.
  TimeService::SetDebugTime(noon + std::chrono::minutes(5));
  engine::World::Current().SendApplicationPause(false);
  EXPECT_EQ(TimeService::TimeAtResumeGameSession, noon + std::chrono::minutes(5));
  EXPECT_TRUE(harness->log().Contains("[TimeService] TimeAtResumeGameSession: "));

  struct Case {
    std::chrono::seconds afterResume;
    bool shown;
  };
  for (const Case c : {Case{std::chrono::seconds(30), false}, Case{std::chrono::seconds(61), true}}) {
    TimeService::SetDebugTime(noon + std::chrono::minutes(5) + c.afterResume);
    std::optional<bool> answer;
    const int before = network->shown;
    ads->ShowInterstitialAd([&](bool shown) { answer = shown; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, c.shown) << c.afterResume.count() << " s after the return";
    EXPECT_EQ(network->shown - before, c.shown ? 1 : 0);
  }
}

}  // namespace
}  // namespace ShellTest
