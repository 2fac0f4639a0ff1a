/*
 * Resets, sorts and prints two sets of static timers. Each set has a table that pairs a timer's
 * name with its address, and the shared helpers work on such a table without knowing the class
 * behind it. The public methods only choose the table and the title. Reading or logging changes no
 * timer, so values stay until Reset or the next write by the measured code.
 */
#include "analytics/Profilers.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Quenzo::Analytics {

namespace {

using Timers = std::vector<std::pair<const char*, float*>>;

// Takes name and address from the same token, so the name in the report cannot drift from the
// field when one is renamed.
#define QZ_TIMER(P, N) \
  { #N, &P::N }

// Reset and the report see only what is listed here: a new timer in the class needs an entry too,
// or it is never zeroed or printed. The table is built on the first call, and its pointers stay
// valid because the timers are static members.
const Timers& LevelTimers() {
  using P = LevelLoadProfiler;
  static const Timers timers = {
      QZ_TIMER(P, TotalTime),
      QZ_TIMER(P, TotalConstructLevelTime),
      QZ_TIMER(P, ConstructLevelAppendParts),
      QZ_TIMER(P, ConstructLevelAppendBattles),
      QZ_TIMER(P, ConstructLevelInitBattles),
      QZ_TIMER(P, ConstructLevelDuplicateBricks),
      QZ_TIMER(P, ConstructLevelBrickToJSON),
      QZ_TIMER(P, ConstructLevelBrickFromJSON),
      QZ_TIMER(P, TotalGenerateEnviromentTime),
      QZ_TIMER(P, TotalGeneratePropsTime),
      QZ_TIMER(P, TotalGenerateCollidersTime),
      QZ_TIMER(P, TotalCreateFromParts),
      QZ_TIMER(P, GenerateJSONFromData),
      QZ_TIMER(P, GenerateWalkableAreaTexture),
      QZ_TIMER(P, GenerateEnviromentDistanceField),
      QZ_TIMER(P, GenerateLiquidFlowTexture),
      QZ_TIMER(P, GetRandomPartOfType),
      QZ_TIMER(P, TotalRefreshEntireEnviromentRoutine),
      QZ_TIMER(P, UpdateLevelCacheTime),
      QZ_TIMER(P, GetIsRemoveableTime),
      QZ_TIMER(P, IsMatchingPatternTime),
      QZ_TIMER(P, IsMatchingPatternTimeGetWorldCell),
      QZ_TIMER(P, IsMatchingPatternTimeGetIsRemoveable),
      QZ_TIMER(P, MakeMatrixTime),
      QZ_TIMER(P, MakeCombineInstanceTime),
      QZ_TIMER(P, CombineMeshTime),
      QZ_TIMER(P, AddFromCellPatterns),
  };
  return timers;
}

const Timers& BattleTimers() {
  using P = BattleCompleteProfiler;
  static const Timers timers = {QZ_TIMER(P, TotalTime), QZ_TIMER(P, SavingTime),
                                QZ_TIMER(P, ProgressionQuestBattleComplete),
                                QZ_TIMER(P, ProgressionSetCompletedLevelSection)};
  return timers;
}

#undef QZ_TIMER

// The table is const but its pointers lead to plain floats, so the timers can be written through
// it.
void ResetAll(const Timers& timers) {
  for (const auto& [name, value] : timers) *value = 0;
}

// Copies the values, so the result is a snapshot that later measuring does not change. With
// TotalTime 0.5, SavingTime 0.2 and the other two battle timers at 0, the order is TotalTime,
// SavingTime, then those two as declared.
std::vector<std::pair<std::string, float>> Sorted(const Timers& timers) {
  std::vector<std::pair<std::string, float>> out;
  for (const auto& [name, value] : timers) out.emplace_back(name, *value);
  // Stable: timers of equal value keep their declared order.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return out;
}

void Report(const char* title, const std::vector<std::pair<std::string, float>>& results) {
  engine::Log::Error(title);
  engine::Log::Error("- - - - - - - - - - -");
  // One line for each timer, zeros included, such as "SavingTime = 0.2".
  for (const auto& [name, value] : results) engine::Log::Error(fmt::format("{0} = {1}", name, value));
  engine::Log::Error("- - - - - - - - - - -");
}

}  // namespace

void LevelLoadProfiler::Reset() { ResetAll(LevelTimers()); }
std::vector<std::pair<std::string, float>> LevelLoadProfiler::Results() { return Sorted(LevelTimers()); }
void LevelLoadProfiler::LogResults() { Report("LEVEL LOAD PROFILER DURATIONS", Results()); }

void BattleCompleteProfiler::Reset() { ResetAll(BattleTimers()); }
std::vector<std::pair<std::string, float>> BattleCompleteProfiler::Results() { return Sorted(BattleTimers()); }
void BattleCompleteProfiler::LogResults() { Report("SAVE GAME PROFILER DURATIONS", Results()); }

}  // namespace Quenzo::Analytics
