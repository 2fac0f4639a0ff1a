#pragma once
#include <vector>

namespace Quenzo {

// Which level spot of the overworld landscape shows which level of a quest.
struct LevelSpotPlanEntry {
  int spotIndex = 0;
  // The level's number counted over every quest (what its tower reads).
  int overallLevel = 0;
  bool castle = false;
  bool active = false;
};

struct LevelSpotPlan {
  std::vector<LevelSpotPlanEntry> spots;
  // Index of the current level's spot; -1 when none is current.
  int activeSpotIndex = -1;
  // Levels that found no spot (logged).
  int missingSpots = 0;

  // Level i of quest `questIndex` (0-based) counted over every quest: i + max(0, index x 5 - 2).
  static int OverallLevelNumber(int levelInQuest, int questIndex);
  // One entry per level that has a spot; the last level is the castle.
  static LevelSpotPlan Make(int totalLevels, int spotCount, int questIndex, int currentLevelInQuest);
};

}  // namespace Quenzo
