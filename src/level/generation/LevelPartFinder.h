/*
 * Offers catalogue lookups and weighted picks that go through the constructor given to Init, plus
 * static battle filters that depend only on their arguments. The filters take and return the same
 * list type, so they can be chained or run without a finder object.
 */
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/LevelPartTypes.h"
#include "level/sections/LevelPartData.h"

namespace Quenzo {

class AllDamageablesConfig;
class AllLevelPartsConfig;
class EnemyConfig;
class LevelConstructor;
class LevelPartConfig;
class QuestConfig;

// Pairs a part with its weight for the current query, so filters can adjust the weight without
// touching the shared config.
struct LevelPartWithAppearWeight {
  // The type is qualified because the member has the same name and hides it inside the struct.
  std::shared_ptr<Quenzo::LevelPartConfig> LevelPartConfig;
  // Relative to the other entries in the list; weights need not add up to 1.
  float AppearWeighting = 0;
};

// Chooses the authored part the constructor appends next: a weighted pick of a kind, or for
// battles a weighted pick among the parts the quest's rules, the size, the battle type and
// the battles already used leave. Each pick is one draw on the constructor's source.
class LevelPartFinder {
 public:
  using WeightedList = std::vector<LevelPartWithAppearWeight>;

  // Call before any pick: until then the lists are empty and the picks return null.
  void Init(LevelConstructor* levelConstructor);

  std::vector<std::shared_ptr<LevelPartConfig>> GetListOfType(LevelPartType type) const;
  bool HasPartForType(LevelPartType type) const;
  std::shared_ptr<LevelPartConfig> GetRandomPartOfType(LevelPartType type) const;
  // May return null even when the type has parts, so the caller needs another choice ready.
  std::shared_ptr<LevelPartConfig> GetRandomPartOfType(
      LevelPartType type, LevelPartConnectorData::LevelPartConnectorDirection direction) const;
  std::shared_ptr<LevelPartConfig> GetGatePart(int width) const;
  std::shared_ptr<LevelPartConfig> GetRandomBattle(const QuestConfig& questConfig, LevelPartBattleType battleType,
                                                   int minAreaSize, int maxAreaSize, int minBrickCount,
                                                   int maxBrickCount, const std::set<std::string>* excluded) const;

  // Applies the include rules and the enemy filter, but not size, type or exclusions.
  static WeightedList GetFilteredBattles(const QuestConfig& questConfig, const AllLevelPartsConfig& allLevelPartsConfig,
                                         const AllDamageablesConfig* damageables);
  static WeightedList FilterBattlePartsByQuestConfig(const QuestConfig& questConfig, const WeightedList& list,
                                                     const AllDamageablesConfig* damageables);
  static WeightedList FilterPartsByEnemies(const QuestConfig& questConfig, const WeightedList& list,
                                           const std::vector<std::shared_ptr<EnemyConfig>>* allowedEnemies,
                                           const AllDamageablesConfig* damageables);
  static WeightedList FilterPartsBySize(const QuestConfig& questConfig, const WeightedList& list, int minAreaSize,
                                        int maxAreaSize, int minBrickCount, int maxBrickCount);
  static WeightedList FilterPartsByBattleType(const QuestConfig& questConfig, const WeightedList& list,
                                              LevelPartBattleType type, bool allowNone);
  static WeightedList FilterPartsByExcludeList(const QuestConfig& questConfig, const WeightedList& list,
                                               const std::set<std::string>* excluded);
  static bool DoesPartMatchAllowedEnemies(const LevelPartConfig& config,
                                          const std::vector<std::shared_ptr<EnemyConfig>>& allowedEnemies,
                                          const AllDamageablesConfig* damageables);

 private:
  // Not owned; the constructor has to outlive the finder's use of it.
  LevelConstructor* _levelConstructor = nullptr;
};

}  // namespace Quenzo
