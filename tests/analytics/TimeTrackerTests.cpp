/*
 * Tests how sessions, consecutive days, time since install and total play time are derived from a
 * clock and from values in the player preferences. The tracker reads a clock the test sets by
 * hand, while the harness steps the frames that start a session and add play time. Preferences
 * outlive a tracker, so a second tracker made in the same test acts as the next run of the game.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "analytics/TimeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

namespace Quenzo::Analytics {
namespace {

using engine::PlayerPrefs;
using namespace std::chrono;
using Clock = TimeTracker::Clock;

// Clears the preferences and sets both times to one fixed instant. The clock given to each tracker
// reads now through this rig, so moving now moves the tracker's time, and the rig must stay in
// place while a tracker can still ask.
struct TimeRig {
  TimeRig() {
    PlayerPrefs::ResetInMemory();
    start = Clock::time_point(seconds(1'800'000'000));
    now = start;
  }
  TimeTracker* Make() {
    auto* tracker = engine::GameObject::Create("Time")->AddComponent<TimeTracker>();
    tracker->SetClock([this] { return now; });
    return tracker;
  }
  engine::Harness harness;
  Clock::time_point start, now;
};

TEST(TimeTracker, TheFirstRunCountsOneSessionAndStoresItsStartThreeTimes) {
  TimeRig rig;
  auto* tracker = rig.Make();
  rig.harness.Step(2);
  EXPECT_TRUE(tracker->SessionStarted());
  EXPECT_EQ(tracker->GetSessionCount(), 1);
  const std::string text = TimeTracker::FormatTime(rig.start);
  EXPECT_EQ(PlayerPrefs::GetString(TimeTracker::cFirstAppLoadTimeKey), text);
  EXPECT_EQ(PlayerPrefs::GetString(TimeTracker::cLastAppLoadTimeKey), text);
  EXPECT_EQ(PlayerPrefs::GetString(TimeTracker::cLastDayAppLoadTimeKey), text);
  // A first run has no earlier day to compare with, so the key is left absent and not stored as
  // zero.
  EXPECT_FALSE(PlayerPrefs::HasKey(TimeTracker::cConsecutiveDaysKey));
}

// The boot's own events come while the tracker is held, before its session starts.
TEST(TimeTracker, BeforeTheSessionStartsTheInstallIsTheStoredOneOrNow) {
  for (const bool stored : {false, true}) {
    TimeRig rig;
    if (stored)
      PlayerPrefs::SetString(TimeTracker::cFirstAppLoadTimeKey, TimeTracker::FormatTime(rig.start - hours(50)));
    auto* tracker = rig.Make();
    bool held = true;
    tracker->SetHoldWhile([&] { return held; });
    rig.harness.Step(2);
    ASSERT_FALSE(tracker->SessionStarted());
    rig.now = rig.start + seconds(7);
    // A stored install 50 hours back gives 180007 seconds and two whole days. With nothing stored,
    // the count runs from the rig's start, 7 seconds ago.
    EXPECT_EQ(tracker->GetSecondsSinceInstall(), stored ? 50 * 3600 + 7 : 7) << stored;
    EXPECT_EQ(tracker->GetDaysSinceInstall(), stored ? 2 : 0) << stored;
    held = false;
    rig.harness.Step(2);
    ASSERT_TRUE(tracker->SessionStarted());
    // Without a stored time the install becomes the session's own start, so the count falls from 7
    // back to 0; a stored install is left as it was.
    EXPECT_EQ(tracker->GetSecondsSinceInstall(), stored ? 50 * 3600 + 7 : 0) << stored;
  }
}

// The limit is inclusive: a resume 29 minutes after the previous start stays in the first session,
// and one at exactly 30 minutes opens the second.
TEST(TimeTracker, AResumeCountsANewSessionFromThirtyMinutesAfterThePreviousStart) {
  struct Case {
    int minutes, sessions;
  };
  for (const Case c : {Case{29, 1}, Case{30, 2}}) {
    TimeRig rig;
    auto* tracker = rig.Make();
    rig.harness.Step(2);
    tracker->OnApplicationPause(true);
    rig.now = rig.start + minutes(c.minutes);
    tracker->OnApplicationPause(false);
    EXPECT_EQ(tracker->GetSessionCount(), c.sessions) << c.minutes;
    EXPECT_EQ(PlayerPrefs::GetInt(TimeTracker::cSessionCountKey), c.sessions);
  }
}

// Counts whole 24-hour steps from the reference. At 23 hours nothing is written; 24 and 47 hours
// are one day on and count 1; 48 hours means a day was missed, so 0 is written and the key exists.
TEST(TimeTracker, ConsecutiveDaysCountOnlyADayAfterTheReference) {
  struct Case {
    int hours, days;
    bool stored;
  };
  for (const Case c : {Case{23, 0, false}, Case{24, 1, true}, Case{47, 1, true}, Case{48, 0, true}}) {
    TimeRig rig;
    auto* first = rig.Make();
    rig.harness.Step(2);
    // The next run.
    engine::Destroy(&first->gameObject());
    rig.harness.Step(2);
    rig.now = rig.start + hours(c.hours);
    auto* next = rig.Make();
    // Started by hand, without stepping a frame.
    next->Init();
    next->StartSession();
    EXPECT_EQ(next->GetConsecutiveDaysPlayed(), c.days) << c.hours;
    EXPECT_EQ(PlayerPrefs::HasKey(TimeTracker::cConsecutiveDaysKey), c.stored) << c.hours;
  }
}

// The day reference lies 30 hours back, which is one whole day, so the streak becomes 1.
TEST(TimeTracker, AStoredDayReferenceIsUsedWhenThePreviousStartIsMissing) {
  TimeRig rig;
  PlayerPrefs::SetString(TimeTracker::cLastDayAppLoadTimeKey, TimeTracker::FormatTime(rig.start - hours(30)));
  PlayerPrefs::SetInt(TimeTracker::cSessionCountKey, 4);
  auto* tracker = rig.Make();
  rig.harness.Step(2);
  EXPECT_EQ(tracker->GetConsecutiveDaysPlayed(), 1);
  EXPECT_EQ(tracker->GetSessionCount(), 4) << "the previous start is taken as now";
}

// Two seconds at triple time scale must add 2 and not 6, giving 102. A further 1.5 seconds makes
// 103.5, stored as the whole number 103.
TEST(TimeTracker, PlayTimeCountsRealSecondsAndIsStoredAtPauseAndQuit) {
  TimeRig rig;
  PlayerPrefs::SetInt(TimeTracker::cTotalSecondsPlayedKey, 100);
  auto* tracker = rig.Make();
  engine::Time::SetTimeScale(3.0f);
  rig.harness.StepSeconds(2.0f);
  // The scale is global engine state, so it is set back to normal.
  engine::Time::SetTimeScale(1.0f);
  tracker->OnApplicationPause(true);
  EXPECT_EQ(PlayerPrefs::GetInt(TimeTracker::cTotalSecondsPlayedKey), 102);
  rig.harness.StepSeconds(1.5f);
  tracker->OnApplicationQuit();
  EXPECT_EQ(PlayerPrefs::GetInt(TimeTracker::cTotalSecondsPlayedKey), 103);
}

// Both are read 50 hours into a session that began at install: the seconds follow the clock, while
// the days stay at 0 because they are measured to the session's start.
TEST(TimeTracker, SecondsSinceInstallUseTheClockAndDaysUseTheSessionStart) {
  TimeRig rig;
  auto* tracker = rig.Make();
  rig.harness.Step(2);
  rig.now = rig.start + hours(50) + seconds(7);
  EXPECT_EQ(tracker->GetSecondsSinceInstall(), 50 * 3600 + 7);
  EXPECT_EQ(tracker->GetDaysSinceInstall(), 0);
}

// The fraction of 123456 microseconds must survive the round trip, so a format with whole seconds
// would fail. Text in another date format is refused, not read approximately.
TEST(TimeTracker, TimesRoundTripInTheirOneFormatAndOthersDoNotRead) {
  const Clock::time_point t = Clock::time_point(seconds(1'800'000'000)) + microseconds(123456);
  Clock::time_point back;
  const std::string text = TimeTracker::FormatTime(t);
  ASSERT_TRUE(TimeTracker::ParseTime(text, back)) << text;
  EXPECT_EQ(duration_cast<microseconds>(back - t).count(), 0) << text;
  EXPECT_FALSE(TimeTracker::ParseTime("null", back));
  EXPECT_FALSE(TimeTracker::ParseTime("2026-01-01T00:00:00+00:00", back));
}

}  // namespace
}  // namespace Quenzo::Analytics
