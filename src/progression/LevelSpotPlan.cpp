/*
 * Assigns a quest's levels to the landscape's spots in order and numbers them across quests.
 */
#include "progression/LevelSpotPlan.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Quenzo {

int LevelSpotPlan::OverallLevelNumber(int levelInQuest, int questIndex) {
  // Quest 0 adds 0, quest 1 adds 3 and quest 2 adds 8, so their first levels read 1, 4 and 9.
  return levelInQuest + std::max(0, questIndex * 5 - 2);
}

LevelSpotPlan LevelSpotPlan::Make(int totalLevels, int spotCount, int questIndex, int currentLevelInQuest) {
  LevelSpotPlan plan;
  for (int i = 1; i <= totalLevels; ++i) {
    // With 5 levels and 3 spots, levels 4 and 5 are logged and counted as missing; the castle,
    // being level 5, then gets no entry.
    if (i - 1 >= spotCount) {
      engine::Log::Error(
          fmt::format("To many levels in quest '{0}' for the amount of level spots '{1}'", totalLevels, spotCount));
      ++plan.missingSpots;
      continue;
    }
    LevelSpotPlanEntry entry;
    entry.spotIndex = i - 1;
    entry.overallLevel = OverallLevelNumber(i, questIndex);
    entry.active = i == currentLevelInQuest;
    entry.castle = i == totalLevels;
    if (entry.active) plan.activeSpotIndex = i - 1;
    plan.spots.push_back(entry);
  }
  return plan;
}

}  // namespace Quenzo
