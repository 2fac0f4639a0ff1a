/*
 * Checks when an interstitial is skipped and how the outcome of a rewarded video is passed on. The
 * monetization service asks a registered session clock when the game lost and regained focus, then
 * either answers the caller itself or goes to the advert provider. The fake provider answers
 * within the call, so a test can check the result on the next line. Counting the provider's
 * interstitials separates a skipped advert from one that was really requested.
 */
#include <gtest/gtest.h>

#include <optional>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsService.h"
#include "analytics/MonetizationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "foundation/Service.h"

namespace Quenzo::Analytics {
namespace {

// An advert network that always has a video and shows every interstitial it is asked for.
struct ScriptedAds : AdProvider {
  bool IsRewardedVideoAvailable(bool) override { return true; }
  void ShowRewardedVideo(std::function<void(bool)> done) override { done(watched); }
  // Counts the request before answering, and accepts an empty callback.
  void ShowInterstitial(std::function<void(bool)> done, bool) override {
    ++interstitials;
    if (done) done(true);
  }
  bool AreInterstitialDisplayConditionsMet() override { return true; }
  bool watched = true;
  int interstitials = 0;
};

// The game's clock with its focus times set by hand.
struct SettableSessionClock : AdSessionClock {
  // Registering here is what lets the service find this clock. The destructor takes it out again,
  // so a clock from one case is never found by the next.
  SettableSessionClock() { Service<AdSessionClock>::Register(this); }
  ~SettableSessionClock() override { Service<AdSessionClock>::Unregister(this); }
  double NowSeconds() const override { return now; }
  double TimeAtEndGameSession() const override { return lostFocus; }
  double TimeAtResumeGameSession() const override { return regained; }
  double now = 0, lostFocus = 0, regained = 0;
};

// Skipping needs both a long absence and a recent return. Away 300 s and asked after 30 s is
// skipped; asked after 61 s it is shown. Away only 120 s, it is shown 10 s after the return. The
// last case adds a whole day to the absence and is still skipped, 20 s after the return.
TEST(MonetizationService, InterstitialsWaitAMinuteAfterAnAbsenceOfThreeMinutes) {
  struct Case {
    double lostFocus, regained, asked;
    bool shown;
  };
  const double t = 1.0e9;  // 12:00:00
  for (const Case c : {Case{t, t + 300, t + 330, false}, Case{t, t + 300, t + 361, true},
                       Case{t, t + 120, t + 130, true}, Case{t, t + 86400 + 300, t + 86400 + 320, false}}) {
    engine::Harness harness;
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<MonetizationService>();
    auto provider = std::make_shared<ScriptedAds>();
    ads->SetProvider(provider);
    SettableSessionClock clock;
    clock.lostFocus = c.lostFocus;
    clock.regained = c.regained;
    clock.now = c.asked;
    ads->SetClock([] { return 0.0; });  // the game's clock is asked, not the service's own
    std::optional<bool> answer;
    ads->ShowInterstitialAd([&](bool shown) { answer = shown; });
    // The optional stays empty if the callback never ran, which a plain bool could not tell from
    // an answer of false.
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, c.shown) << c.asked - c.regained;
    EXPECT_EQ(provider->interstitials, c.shown ? 1 : 0);
  }
}

// With focus never lost, the regained time acts as the start of the app. The date far in the past
// makes the absence look enormous, so only the minute since the start decides: 59 s is skipped and
// 61 s goes to the network.
TEST(MonetizationService, BeforeTheFirstFocusChangeTheFirstMinuteAfterStartSkipsAndLaterOnesGoToTheNetwork) {
  engine::Harness harness;
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<MonetizationService>();
  auto provider = std::make_shared<ScriptedAds>();
  ads->SetProvider(provider);
  SettableSessionClock clock;
  // The earliest representable date: never lost focus.
  clock.lostFocus = -62135596800.0;
  clock.regained = 1.0e9;
  clock.now = 1.0e9 + 59;
  std::optional<bool> answer;
  ads->ShowInterstitialAd([&](bool shown) { answer = shown; });
  EXPECT_EQ(answer, false) << "a skipped interstitial is not reported as shown";
  EXPECT_EQ(provider->interstitials, 0);
  clock.now = 1.0e9 + 61;
  ads->ShowInterstitialAd([&](bool shown) { answer = shown; });
  EXPECT_EQ(answer, true);
  EXPECT_EQ(provider->interstitials, 1);
}

// There is no dispatcher on this object, so the events are read from the analytics service's own
// record. An abandoned video and a watched one give two differently named events, and the caller
// gets false and then true.
TEST(MonetizationService, ARewardedVideoReportsItsOutcomeToAnalyticsAndTheCaller) {
  engine::Harness harness;
  auto* object = engine::GameObject::Create("Services");
  auto* analytics = object->AddComponent<AnalyticsService>();
  auto* ads = object->AddComponent<MonetizationService>();
  auto provider = std::make_shared<ScriptedAds>();
  ads->SetProvider(provider);
  provider->watched = false;
  std::optional<bool> answer;
  ads->ShowRewardedAd("Failed Screen", "Normal Revive", [&](bool watched) { answer = watched; });
  EXPECT_EQ(answer, false);
  const auto closed = analytics->EventsNamed("Rewarded Ad Closed Before Reward");
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].properties["Offer Location"], "Failed Screen");
  EXPECT_EQ(closed[0].properties["Reward"], "Normal Revive");
  provider->watched = true;
  ads->ShowRewardedAd("Failed Screen", "Normal Revive", [&](bool watched) { answer = watched; });
  EXPECT_EQ(answer, true);
  EXPECT_EQ(analytics->EventsNamed("Rewarded Ad Watched").size(), 1u);
}

}  // namespace
}  // namespace Quenzo::Analytics
