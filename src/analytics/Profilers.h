#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Quenzo::Analytics {

// Timers in seconds of real time, filled by the code that does the work; a developer
// prints the report. `Reset` zeroes every timer of its profiler.
class LevelLoadProfiler {
 public:
  static inline float TotalTime = 0, TotalConstructLevelTime = 0, ConstructLevelAppendParts = 0,
                      ConstructLevelAppendBattles = 0, ConstructLevelInitBattles = 0, ConstructLevelDuplicateBricks = 0,
                      ConstructLevelBrickToJSON = 0, ConstructLevelBrickFromJSON = 0, TotalGenerateEnviromentTime = 0,
                      TotalGeneratePropsTime = 0, TotalGenerateCollidersTime = 0, TotalCreateFromParts = 0,
                      GenerateJSONFromData = 0, GenerateWalkableAreaTexture = 0, GenerateEnviromentDistanceField = 0,
                      GenerateLiquidFlowTexture = 0, GetRandomPartOfType = 0, TotalRefreshEntireEnviromentRoutine = 0,
                      UpdateLevelCacheTime = 0, GetIsRemoveableTime = 0, IsMatchingPatternTime = 0,
                      IsMatchingPatternTimeGetWorldCell = 0, IsMatchingPatternTimeGetIsRemoveable = 0,
                      MakeMatrixTime = 0, MakeCombineInstanceTime = 0, CombineMeshTime = 0, AddFromCellPatterns = 0;
  static void Reset();
  // Every timer by name, largest first.
  static std::vector<std::pair<std::string, float>> Results();
  // The report at error level: "LEVEL LOAD PROFILER DURATIONS", then "{name} = {value}" lines.
  static void LogResults();
};

class BattleCompleteProfiler {
 public:
  static inline float TotalTime = 0, SavingTime = 0, ProgressionQuestBattleComplete = 0,
                      ProgressionSetCompletedLevelSection = 0;
  static void Reset();
  static std::vector<std::pair<std::string, float>> Results();
  // The report at error level, titled "SAVE GAME PROFILER DURATIONS".
  static void LogResults();
};

}  // namespace Quenzo::Analytics
