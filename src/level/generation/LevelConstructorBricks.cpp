/*
 * Turns the health multipliers stored with bricks into absolute health and offers the minimum and
 * maximum that enemy generation also draws on. One of the InitBricks passes sets Health from
 * HealthMultiplier, and the Apply passes then scale what it left, so they come after it. Each pass
 * replaces the section's brick list with a filtered copy, so references into the old list don't
 * survive it. The random generator is shared through Init, which makes the number and order of
 * draws part of the result.
 */
#include "level/generation/LevelConstructorBricks.h"

#include <algorithm>
#include <cmath>

#include "config/AllDamageablesConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "foundation/QuenzoRandom.h"
#include "level/generation/LevelConstructor.h"

namespace Quenzo {

namespace {

// At least 1; a value that is not a number stays as it is.
float AtLeastOne(float v) { return v < 1.0f ? 1.0f : v; }

// Samples the difficulty curve over three battles per quest level and blends between the start
// value and the value after all of those steps. With 10 levels, start 10 and increase 2, the far
// end is 10 + 3 * 10 * 2 = 70; battle 15 samples the curve at 0.5, and a curve value of 0.5 gives
// 40. With no levels both ends equal the start value.
int HealthForLevel(const QuestConfig& quest, int level, int start, int increasePerLevel) {
  const int levels = quest.TotalLevelsInQuest();
  const float t = levels > 0 ? (1.0f / (3.0f * static_cast<float>(levels))) * static_cast<float>(level) : 0.0f;
  const float c = std::clamp(quest.DifficultyCurve.Evaluate(t), 0.0f, 1.0f);
  const float from = static_cast<float>(start);
  const float to = static_cast<float>(start + 3 * levels * increasePerLevel);
  return engine::Mathf::RoundToInt((to - from) * c + from);
}

}  // namespace

int BrickHealthCalculator::GetMinBrickHealthForLevel(const QuestConfig& questConfig, int level) {
  return HealthForLevel(questConfig, level, questConfig.BrickHealthMinStart,
                        questConfig.BrickHealthMinIncreasePerLevel);
}

int BrickHealthCalculator::GetMaxBrickHealthForLevel(const QuestConfig& questConfig, int level) {
  return HealthForLevel(questConfig, level, questConfig.BrickHealthMaxStart,
                        questConfig.BrickHealthMaxIncreasePerLevel);
}

void LevelConstructorBricks::Init(LevelConstructor* constructor, int levelInQuest, const QuestConfig* questConfig,
                                  QuenzoRandom* rand) {
  _constructor = constructor;
  _levelInQuest = levelInQuest;
  _questConfig = questConfig;
  _rand = rand;
}

bool LevelConstructorBricks::NewMeta() const { return _constructor && _constructor->NewMetaMode(); }

int LevelConstructorBricks::GetBrickMin() {
  if (NewMeta()) {
    auto* game = ConfigFinder::Game();
    return game ? game->NewMetaBrickMin : 1;
  }
  if (!_questConfig) return 1;
  // The level passed on is the count of battles played, matching the three steps per level in
  // HealthForLevel.
  const int a = BrickHealthCalculator::GetMinBrickHealthForLevel(*_questConfig, _constructor->Progress().TotalBattles);
  const int r = _questConfig->BrickHealthMinIncreasePerLevelRange;
  // Spreads the result around the curve's value; the floor below keeps a wide spread from reaching
  // zero. The new meta branch returns earlier and makes no draw.
  const int result = a + _rand->Range(-r, r);
  return std::max(result, 1);
}

int LevelConstructorBricks::GetBrickMax() {
  if (NewMeta()) {
    auto* game = ConfigFinder::Game();
    return game ? game->NewMetaBrickMax : 1;
  }
  if (!_questConfig) return 1;
  const int a = BrickHealthCalculator::GetMaxBrickHealthForLevel(*_questConfig, _constructor->Progress().TotalBattles);
  const int r = _questConfig->BrickHealthMaxIncreasePerLevelRange;
  const int result = a + _rand->Range(-r, r);
  return std::max(result, 1);
}

// Far rows widen the upper bound: multiplier 0.25 at distance 8 gives a factor of 2, so a minimum
// of 5 and maximum of 12 draw from 5 to 24.
int LevelConstructorBricks::GetBrickHealthForDistance(int distanceFromLine) {
  const int min = GetBrickMin();
  const int max = GetBrickMax();
  const float multiplier = _questConfig ? _questConfig->BrickTurnsAwayMultiplier : 0.0f;
  const int e = engine::Mathf::RoundToInt(multiplier * static_cast<float>(distanceFromLine));
  return _rand->Range(min, max * e);
}

std::vector<BrickData> LevelConstructorBricks::KnownBricks(const LevelSectionData& section) const {
  std::vector<BrickData> kept;
  auto* damageables = _constructor ? _constructor->Damageables() : nullptr;
  for (const auto& brick : section.BrickData) {
    // Without a damageables catalogue no kind can be looked up, so the result is empty.
    if (!damageables || !damageables->GetBrickPrefabFromID(brick.ID.value_or(""))) continue;
    kept.push_back(brick.Duplicate());
  }
  return kept;
}

namespace {

// From 0 up, the factor runs from min to max; below 0 it takes a share off min. With min 10 and
// max 30, 0.5 gives 20 and -0.25 gives 7.5.
float HealthFromFactor(float f, int min, int max) {
  if (f >= 0) return f * static_cast<float>(max - min) + static_cast<float>(min);
  return (1.0f - std::fabs(f)) * static_cast<float>(min);
}

const BrickConfig* KindOf(LevelConstructor* constructor, const BrickData& brick) {
  auto* damageables = constructor ? constructor->Damageables() : nullptr;
  const auto* prefab = damageables ? damageables->GetBrickPrefabFromID(brick.ID.value_or("")) : nullptr;
  return prefab ? prefab->BrickConfig.get() : nullptr;
}

}  // namespace

void LevelConstructorBricks::InitBricks(LevelSectionData& section) {
  // Drawn once per call, so all bricks of the section share the same range.
  const int min = GetBrickMin();
  const int max = GetBrickMax();
  auto bricks = KnownBricks(section);
  for (auto& brick : bricks) brick.Health = AtLeastOne(HealthFromFactor(brick.HealthMultiplier, min, max));
  section.BrickData = std::move(bricks);
}

void LevelConstructorBricks::InitBricksNewMetaDifficulty(LevelSectionData& section) { InitBricks(section); }

void LevelConstructorBricks::InitBricksNoScaling(LevelSectionData& section) {
  // Called for their random draws alone: dropping them would shift each later draw from the shared
  // generator.
  GetBrickMin();
  GetBrickMax();
  auto bricks = KnownBricks(section);
  for (auto& brick : bricks) brick.Health = AtLeastOne(brick.HealthMultiplier);
  section.BrickData = std::move(bricks);
}

void LevelConstructorBricks::ApplyRelativeHealthScaling(LevelSectionData& section) {
  auto bricks = KnownBricks(section);
  for (auto& brick : bricks) {
    const BrickConfig* kind = KindOf(_constructor, brick);
    brick.Health = AtLeastOne(brick.Health * (kind ? kind->RelativeHealthScaling : 1.0f));
  }
  section.BrickData = std::move(bricks);
}

void LevelConstructorBricks::ApplyTurnsAwayMultiplier(LevelSectionData& section, float turnsAwayMultiplier) {
  // In new meta mode these two calls draw nothing, so skipping them leaves the random sequence
  // alone.
  if (!NewMeta()) {
    GetBrickMin();
    GetBrickMax();
  }
  auto bricks = KnownBricks(section);
  for (auto& brick : bricks) {
    // Counts rows from the end of the attack zone, whose next row is 1. For Z 12, trigger 3 and
    // depth 4 this is 6, so health 50 with multiplier 0.01 becomes 53.
    const float rows =
        static_cast<float>(brick.PositionZ - section.AimingTriggerZPosition - section.AttackPlayerZoneDepth + 1);
    brick.Health = std::max(brick.Health, 1.0f) + brick.Health * turnsAwayMultiplier * rows;
  }
  section.BrickData = std::move(bricks);
}

void LevelConstructorBricks::ApplyMultiplier(LevelSectionData& section, float multiplier) {
  if (!NewMeta()) {
    GetBrickMin();
    GetBrickMax();
  }
  auto bricks = KnownBricks(section);
  for (auto& brick : bricks) brick.Health = AtLeastOne(brick.Health * multiplier);
  section.BrickData = std::move(bricks);
}

}  // namespace Quenzo
