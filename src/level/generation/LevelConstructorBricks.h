#pragma once
#include "level/sections/LevelSectionData.h"

namespace Quenzo {

class LevelConstructor;
class QuenzoRandom;
class QuestConfig;

// Gives the bricks of a battle their absolute health for the quest's progress.
class LevelConstructorBricks {
 public:
  void Init(LevelConstructor* constructor, int levelInQuest, const QuestConfig* questConfig, QuenzoRandom* rand);

  int GetBrickMin();
  int GetBrickMax();
  int GetBrickHealthForDistance(int distanceFromLine);

  void InitBricks(LevelSectionData& section);
  void InitBricksNewMetaDifficulty(LevelSectionData& section);
  void InitBricksNoScaling(LevelSectionData& section);
  void ApplyRelativeHealthScaling(LevelSectionData& section);
  void ApplyTurnsAwayMultiplier(LevelSectionData& section, float turnsAwayMultiplier);
  void ApplyMultiplier(LevelSectionData& section, float multiplier);

 private:
  bool NewMeta() const;
  // Brick records of known kinds, copied through their JSON form; others are dropped.
  std::vector<BrickData> KnownBricks(const LevelSectionData& section) const;
  LevelConstructor* _constructor = nullptr;
  int _levelInQuest = 1;
  const QuestConfig* _questConfig = nullptr;
  QuenzoRandom* _rand = nullptr;
};

class BrickHealthCalculator {
 public:
  static int GetMinBrickHealthForLevel(const QuestConfig& questConfig, int level);
  static int GetMaxBrickHealthForLevel(const QuestConfig& questConfig, int level);
};

}  // namespace Quenzo
