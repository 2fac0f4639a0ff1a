/*
 * Checks that the level load and battle complete profilers keep separate static timers and print
 * them as a sorted report.
 */
#include <gtest/gtest.h>

#include "analytics/Profilers.h"
#include "engine/core/Log.h"

namespace Quenzo::Analytics {
namespace {

TEST(Profilers, TheReportListsEveryTimerLargestFirstAndResetZeroesOnlyItsOwn) {
  // The timers are static and would carry values over from other tests, so both sets are cleared
  // first.
  LevelLoadProfiler::Reset();
  BattleCompleteProfiler::Reset();
  LevelLoadProfiler::CombineMeshTime = 0.5f;
  LevelLoadProfiler::TotalTime = 2.0f;
  BattleCompleteProfiler::SavingTime = 0.25f;
  BattleCompleteProfiler::Reset();
  EXPECT_EQ(LevelLoadProfiler::TotalTime, 2.0f) << "a battle's reset leaves the level timers";
  engine::LogCapture log;
  LevelLoadProfiler::LogResults();
  const auto& lines = log.Lines();
  // 27 timers plus three framing lines: the heading, the rule below it and the closing rule.
  ASSERT_EQ(lines.size(), 27u + 3u);
  EXPECT_EQ(lines[0].text, "LEVEL LOAD PROFILER DURATIONS");
  // The report is written at error level, so a filter that keeps only errors still shows it.
  EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
  EXPECT_EQ(lines[1].text, "- - - - - - - - - - -");
  EXPECT_EQ(lines[2].text, "TotalTime = 2");
  EXPECT_EQ(lines[3].text, "CombineMeshTime = 0.5");
  EXPECT_EQ(lines.back().text, "- - - - - - - - - - -");
  log.Clear();
  BattleCompleteProfiler::LogResults();
  ASSERT_EQ(log.Lines().size(), 4u + 3u);
  EXPECT_EQ(log.Lines()[0].text, "SAVE GAME PROFILER DURATIONS");
  EXPECT_EQ(log.Lines()[2].text, "TotalTime = 0");
  EXPECT_EQ(log.Lines()[5].text, "ProgressionSetCompletedLevelSection = 0");
  LevelLoadProfiler::Reset();
}

}  // namespace
}  // namespace Quenzo::Analytics
