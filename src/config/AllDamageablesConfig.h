#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/DamageablePrefab.h"

namespace Quenzo {

class BrickConfig;

// The brick, enemy and hittable templates by id.
class AllDamageablesConfig : public ConfigAsset {
 public:
  std::vector<DamageablePrefab> AllBricks;
  DamageablePrefab BrickSkeletonHeadPrefab;
  std::vector<DamageablePrefab> AllEnemies;
  DamageablePrefab EnemyStumpyPrefab;
  DamageablePrefab EnemyGhostPrefab;
  DamageablePrefab EnemyBatPrefab;
  DamageablePrefab EnemyBorgPrefab;
  DamageablePrefab EnemyArcherPrefab;
  DamageablePrefab EnemyFrogPrefab;
  DamageablePrefab EnemyOafPrefab;
  DamageablePrefab EnemySkeletonMinionPrefab;
  // The configurations of the standard bricks, in list order; built by Init.
  std::vector<std::shared_ptr<BrickConfig>> StandardBricks;
  std::vector<DamageablePrefab> AllHittables;

  void Init();
  // First brick whose BrickConfig has the id; null with an error line.
  const DamageablePrefab* GetBrickPrefabFromID(const std::string& id) const;
  // First enemy with an EnemyConfig of that id (templates without one are passed over);
  // null with an error line.
  const DamageablePrefab* GetEnemyFromID(const std::string& id) const;
  // First hittable with that id, or null (no log).
  const DamageablePrefab* GetHittableFromID(const std::string& id) const;
  // Bricks first, then enemies; null with an error line.
  const DamageablePrefab* GetDamagableFromID(const std::string& id) const;
  bool IsStandardBrick(const std::string& brickID) const;

  static std::shared_ptr<AllDamageablesConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(Field("AllBricks", &AllDamageablesConfig::AllBricks),
                       Field("BrickSkeletonHeadPrefab", &AllDamageablesConfig::BrickSkeletonHeadPrefab),
                       Field("AllEnemies", &AllDamageablesConfig::AllEnemies),
                       Field("EnemyStumpyPrefab", &AllDamageablesConfig::EnemyStumpyPrefab),
                       Field("EnemyGhostPrefab", &AllDamageablesConfig::EnemyGhostPrefab),
                       Field("EnemyBatPrefab", &AllDamageablesConfig::EnemyBatPrefab),
                       Field("EnemyBorgPrefab", &AllDamageablesConfig::EnemyBorgPrefab),
                       Field("EnemyArcherPrefab", &AllDamageablesConfig::EnemyArcherPrefab),
                       Field("EnemyFrogPrefab", &AllDamageablesConfig::EnemyFrogPrefab),
                       Field("EnemyOafPrefab", &AllDamageablesConfig::EnemyOafPrefab),
                       Field("EnemySkeletonMinionPrefab", &AllDamageablesConfig::EnemySkeletonMinionPrefab),
                       Field("AllHittables", &AllDamageablesConfig::AllHittables));
  }
};

}  // namespace Quenzo
