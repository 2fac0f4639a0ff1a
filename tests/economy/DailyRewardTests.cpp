/*
 * Checks which daily reward event a player starts, how the streak follows the calendar, and when
 * an event completes or expires. A test moves the clock with SetDebugTime, lets
 * CheckForRewardProgress compare it with the next unlock, and then claims the unlocked days. The
 * clock must be set before Launch, because the first unlock is worked out from the launch time.
 * After Restart or StartOver the old service is gone, so Launch has to be called again.
 */
#include <gtest/gtest.h>

#include "data/ClientPlayerInfo.h"
#include "data/TimeService.h"
#include "economy/DailyRewardsService.h"
#include "economy/EconomyRun.h"
#include "foundation/DateTimeUtils.h"

namespace Quenzo::economy_test {
namespace {

using namespace ClientServerShared;
using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

DateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0) {
  // Built on sys_days, so no time zone shifts the result. Leaving out the hour gives midnight, the
  // boundary on which days unlock.
  const std::chrono::sys_days day = std::chrono::year{y} / m / d;
  return std::chrono::time_point_cast<TimeSpan>(day + hours(h) + minutes(min));
}

// Each amount becomes one day, so the length of the list is the length of the event: {100, 250} is
// a two-day event paying 100 and then 250.
std::shared_ptr<QTDDailyRewardEvent> Offer(const std::string& id, std::vector<int> runes) {
  auto event = std::make_shared<QTDDailyRewardEvent>();
  event->ID = id;
  for (int amount : runes) {
    auto reward = std::make_shared<TitleDataReward>();
    reward->IsCurrency = true;
    reward->CurrencyType = CurrencyType::SC;
    reward->Amount = amount;
    event->Days.push_back(reward);
  }
  return event;
}

// The player's side of an event, reduced to the id and the two flags that decide whether another
// event may start.
std::shared_ptr<PlayerDataDailyRewardEvent> Had(const std::string& id, bool completed, bool expired) {
  auto event = std::make_shared<PlayerDataDailyRewardEvent>();
  event->DailyRewardEventID = id;
  event->Completed = completed;
  event->Expired = expired;
  return event;
}

TEST(DailyRewardEvents, OneEventAtATimeAndNeverTheSameTwice) {
  QuenzoTitleData title;
  title.DailyRewardEvents = {Offer("A", {1}), Offer("B", {1})};
  struct Case {
    std::vector<std::shared_ptr<PlayerDataDailyRewardEvent>> had;
    const char* starts;
  };
  // With no history A starts, and once A is completed B follows. An expired event is used up just
  // like a completed one, so the third case has nothing left. In the last case A is still running,
  // which holds B back.
  for (const Case& c : {Case{{}, "A"}, Case{{Had("A", true, false)}, "B"},
                        Case{{Had("A", false, true), Had("B", true, false)}, ""}, Case{{Had("A", false, false)}, ""}}) {
    ReadOnlyPlayerData player;
    player.DailyRewardEvents = c.had;
    auto offered = DailyRewardEventUtils::GetNewAvailableDailyRewardEvent(&title, &player);
    EXPECT_EQ(offered ? offered->ID.value_or("") : std::string(), c.starts);
  }
  // A fresh player: starting the event must create one record per offered day, still locked and
  // unclaimed.
  ReadOnlyPlayerData player;
  ASSERT_TRUE(DailyRewardEventUtils::StartNewDailyRewardEvent(&title, &player));
  ASSERT_EQ(player.DailyRewardEvents.size(), 1u);
  const auto& started = *player.DailyRewardEvents[0];
  ASSERT_EQ(started.Days.size(), 1u);
  EXPECT_FALSE(started.Days[0]->Claimed);
  EXPECT_FALSE(started.Days[0]->Unlocked);
  EXPECT_FALSE(started.Days[0]->UnlockDate.has_value());
  EXPECT_FALSE(DailyRewardEventUtils::StartNewDailyRewardEvent(nullptr, &player));
}

class DailyRewards : public EconomyTest {
 protected:
  // The debug time is static, so without the reset it would carry over into the next test.
  void TearDown() override {
    TimeService::ResetDebugTime();
    EconomyTest::TearDown();
  }
  // Loads the read-only data from storage again, so a launch after Restart sees what the last run
  // saved. The service is added to the run's object and dies with the run, so the run must be
  // replaced before a second Launch swaps the data under it.
  DailyRewardsService* Launch(std::vector<int> runes) {
    readOnly = std::make_unique<ClientReadOnlyPlayerData>();
    readOnly->LoadDataFromStorage();
    auto title = std::make_shared<QuenzoTitleData>();
    title->DailyRewardEvents = {Offer("week", std::move(runes))};
    auto* daily = run->services->AddComponent<DailyRewardsService>();
    daily->Init(readOnly.get(), title, true);
    return daily;
  }
  // Held by the fixture because the service gets only a raw pointer. TearDown ends the run before
  // the fixture's members are destroyed, so the service goes first.
  std::unique_ptr<ClientReadOnlyPlayerData> readOnly;
};

TEST_F(DailyRewards, TheWindowIsTheCalendarDayAfterTheLastUnlock) {
  TimeService::SetDebugTime(At(2024, 3, 9, 22));
  auto* daily = Launch({100, 100, 100});
  // Launched at 22:00, the first day opens two hours later at midnight, not a full 24 hours on.
  EXPECT_EQ(daily->NextUnlock(), At(2024, 3, 10));
  TimeService::SetDebugTime(At(2024, 3, 10));
  daily->CheckForRewardProgress();
  EXPECT_EQ(daily->DayStreak(), 0) << "not strictly later than the unlock";
  TimeService::SetDebugTime(At(2024, 3, 10, 23, 59));
  daily->CheckForRewardProgress();
  EXPECT_EQ(daily->DayStreak(), 1);
  EXPECT_EQ(daily->NextUnlock(), At(2024, 3, 11)) << "a count-up at 23:59 opens the next day at midnight";
  // Two minutes after the last count-up, yet a new calendar day, so the streak rises again.
  TimeService::SetDebugTime(At(2024, 3, 11, 0, 1));
  daily->CheckForRewardProgress();
  EXPECT_EQ(daily->DayStreak(), 2);
  // The next unlock was midnight on the 12th and that whole day went by without a check.
  TimeService::SetDebugTime(At(2024, 3, 13, 9));
  daily->CheckForRewardProgress();
  EXPECT_EQ(daily->DayStreak(), 0) << "a day missed resets the streak";
}

TEST_F(DailyRewards, TheFirstCheckAfterALaunchKeepsTheStreak) {
  TimeService::SetDebugTime(At(2024, 3, 9, 22));
  Launch({100, 100, 100});
  TimeService::SetDebugTime(At(2024, 3, 10, 8));
  Service<DailyRewardsService>::Get()->CheckForRewardProgress();
  ASSERT_EQ(Service<DailyRewardsService>::Get()->DayStreak(), 1);
  // No reward is claimed in this test, so the commit is requested by hand to get the streak of 1
  // into the file before Restart reads it.
  GrantCommits::Request();
  Restart();
  TimeService::SetDebugTime(At(2024, 3, 11, 9));
  auto* daily = Launch({100, 100, 100});  // no network status ever comes
  EXPECT_EQ(daily->DayStreak(), 2) << "the launch's own check counts the day up, never resets it";
}

TEST_F(DailyRewards, AClaimedDayIsGrantedAndSavedWithItsMarkAndEveryDayCountsForCompletion) {
  TimeService::SetDebugTime(At(2024, 3, 9, 22));
  auto* daily = Launch({100, 250});
  // The event is active, but day 0 only opens at midnight.
  EXPECT_FALSE(daily->ClaimRewardForDay(0)) << "nothing unlocked yet";
  TimeService::SetDebugTime(At(2024, 3, 10, 9));
  daily->CheckForRewardProgress();
  ASSERT_TRUE(daily->ClaimRewardForDay(0));
  EXPECT_FALSE(daily->ClaimRewardForDay(0)) << "once";
  EXPECT_EQ(run->currency->SoftCurrency(), 100);
  EXPECT_FALSE(daily->ActiveDailyRewardEvent()->Completed);
  // No commit is requested here, so the claim itself must have saved both the coins and the mark.
  // Had only one been saved, the day could be paid twice or lost.
  Restart();
  daily = Launch({100, 250});
  EXPECT_EQ(run->currency->SoftCurrency(), 100);
  ASSERT_NE(daily->ActiveDailyRewardEvent(), nullptr);
  EXPECT_TRUE(daily->ActiveDailyRewardEvent()->Days[0]->Claimed) << "the mark came down with the runes";
  TimeService::SetDebugTime(At(2024, 3, 11, 9));
  daily->CheckForRewardProgress();
  ASSERT_TRUE(daily->ClaimRewardForDay(1));
  EXPECT_TRUE(daily->ActiveDailyRewardEvent()->Completed);
}

TEST_F(DailyRewards, AnEventCompletesWhenItsLastUnclaimedDayIsClaimedTheFirstDayAndALoneDayIncluded) {
  struct Case {
    std::vector<int> runes;
    std::vector<int> claims;  // in this order; the event completes with the last
  };
  for (const Case& c : {Case{{100}, {0}}, Case{{100, 100, 100}, {1, 2, 0}}, Case{{100, 100, 100}, {0, 2, 1}}}) {
    SCOPED_TRACE(std::to_string(c.runes.size()) + " days");
    // A new file per case, so that the event and balance of the last case do not count in this
    // one.
    StartOver();
    TimeService::SetDebugTime(At(2024, 3, 9, 22));
    auto* daily = Launch(c.runes);
    // Unlocks every day first, one check per morning from 10 March, so that the claims below can
    // come in any order.
    for (int day = 0; day < static_cast<int>(c.runes.size()); ++day) {
      TimeService::SetDebugTime(At(2024, 3, 10 + static_cast<unsigned>(day), 9));
      daily->CheckForRewardProgress();
    }
    ASSERT_EQ(daily->DayStreak(), static_cast<int>(c.runes.size()));
    for (size_t i = 0; i < c.claims.size(); ++i) {
      // Checked before each claim, so finishing too early is caught: with {1, 2, 0} the final day
      // is claimed second and the event must stay open until day 0 is claimed.
      EXPECT_FALSE(daily->ActiveDailyRewardEvent()->Completed) << "before claim " << i;
      ASSERT_TRUE(daily->ClaimRewardForDay(c.claims[i]));
    }
    EXPECT_TRUE(daily->ActiveDailyRewardEvent()->Completed);
    EXPECT_EQ(run->currency->SoftCurrency(), 100 * static_cast<int>(c.runes.size()));
  }
}

TEST_F(DailyRewards, AOneDayEventCompletesOnlyWhenClaimedAndAnIdleEventExpires) {
  TimeService::SetDebugTime(At(2024, 3, 9, 22));
  auto* daily = Launch({50});
  auto event = daily->ActiveDailyRewardEvent();
  ASSERT_NE(event, nullptr);
  EXPECT_FALSE(event->Completed);
  // Pins the start to the launch time, so that the event's age at the next check is exact.
  event->StartDate = RecordDateTime::Utc(At(2024, 3, 9, 22));
  TimeService::SetDebugTime(At(2024, 4, 7, 0));  // 28 days and 2 hours on, streak reset
  daily->CheckForRewardProgress();
  EXPECT_EQ(daily->DayStreak(), 0);
  // The window of 10 March passed unused, so the streak is 0, and at this age the unclaimed event
  // is closed as expired.
  EXPECT_TRUE(event->Expired);
}

}  // namespace
}  // namespace Quenzo::economy_test
