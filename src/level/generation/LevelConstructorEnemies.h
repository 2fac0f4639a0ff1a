#pragma once
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Math.h"
#include "level/sections/LevelPartData.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo {

class BoundsGenerator;
class BrickConfig;
class EnemyConfig;
class EnemyPlaceholderData;
class LevelConstructor;
class QuenzoRandom;
class QuestConfig;

// Adds the enemies of a battle section up to a count that grows with the battles played,
// gives every enemy its level and hands out the item drops.
class LevelConstructorEnemies {
 public:
  void Init(LevelConstructor* constructor, int levelInQuest, const QuestConfig* questConfig, QuenzoRandom* rand);

  void InitEnemies(const LevelPartData& part, LevelSectionData& section);
  std::optional<EnemyData> GetEnemyFromPlaceholder(const EnemyPlaceholderData& placeholder);
  std::optional<EnemyData> MakeEnemyFromConfig(const EnemyConfig& kind, LevelSectionData& section);
  void CreateBrickAtLocalPosition(LevelSectionData& section, const BrickConfig& brickConfig, int health,
                                  engine::Vector3Int cell) const;

 private:
  enum class Area { RaisedExtended, TopHalf, MiddleThird };
  // Up to five tries for a free cell; the last try's cell when all were taken.
  engine::Vector3Int FindCell(const LevelSectionData& section, Area area, float raise, int tries);
  std::optional<EnemyData> MakePatternEnemy(const std::string& id, LevelSectionData& section, Area area, float raise);
  std::optional<EnemyData> MakeEnemyBat(LevelSectionData& section);
  std::optional<EnemyData> MakeEnemyStumpy(LevelSectionData& section);
  std::optional<EnemyData> MakeEnemySkeletonMinion(LevelSectionData& section);

  LevelConstructor* _constructor = nullptr;
  int _levelInQuest = 1;
  const QuestConfig* _questConfig = nullptr;
  QuenzoRandom* _rand = nullptr;
  std::shared_ptr<BoundsGenerator> _bounds;
  std::set<std::pair<int, int>> _occupiedSpots;
};

}  // namespace Quenzo
