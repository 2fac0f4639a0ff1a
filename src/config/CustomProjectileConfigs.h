#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ProjectileAttackParamaters.h"
#include "config/ProjectileConfig.h"

// The special ball kinds: each is a ProjectileConfig with the settings of its behaviour.
namespace Quenzo {

class AreaStateEffectorOnBounceCustomProjectilesConfig : public ProjectileConfig {
 public:
  engine::TemplateRef AreaStateEffectorPrefab;
  float AreaStateRadius = 1;
  float AreaStateDuration = 2;
  std::optional<Quenzo::DamageableStateParams> CustomDamageableStateParams;
  Quenzo::DamageType CustomDamagetype = Quenzo::DamageType::Standard;
  int NumberOfBouncesToCreateAreaStateEffector = 3;

  void Read(const nlohmann::json& j) override;
};

class ArrowBallCustomProjectilesConfig : public ProjectileConfig {
 public:
  const engine::TemplateRef& ArrowBallCustomProjectilePrefab() const { return _arrowBallCustomProjectilePrefab; }
  float DurationToStayInBrick() const { return _durationToStayInBrick; }

  void Read(const nlohmann::json& j) override;

 private:
  engine::TemplateRef _arrowBallCustomProjectilePrefab;
  float _durationToStayInBrick = 3;  // seconds
};

class DynamicExplosiveCustomProjectilesConfig : public ProjectileConfig {
 public:
  float MinimumYForce = 2;
  float MaximumYForce = 8;
  float MinimumZForce = 2;
  float MaximumZForce = 5;
  float MaxAngleRandomization = 15;
  bool UseRandomRotationOnceDynamic = true;
  float RandomRotationMin = 10;
  float RandomRotationMax = 70;
  engine::Vector3 RelativeRotationEulersToAdd{-30, 0, 0};
  float CustomProjectileAreaDamageMultiplier = 5;
  float CustomProjectileAreaDamageRadius = 1.5f;
  Quenzo::DamageType CustomProjectileDamageType = Quenzo::DamageType::Standard;
  float TimeBeforeExplodingAfterTurningDynamic = 3;  // seconds
  float CustomActiveDuration = 1;                    // seconds

  void Read(const nlohmann::json& j) override;
};

class RocketGutsCustomProjectilesConfig : public ProjectileConfig {
 public:
  engine::TemplateRef RocketPrefab;
  std::optional<ProjectileAttackParamaters> ProjectileAttackParameters;
  int MinRockets = 2;
  int MaxRockets = 3;
  float PercentageChanceToSpawnRocketsOnBounce = 0.005f;
  Quenzo::DamageType CustomDamageType = Quenzo::DamageType::Standard;
  float CustomDamageMultiplier = 0;
  float RocketDamageRadius = 1;

  void Read(const nlohmann::json& j) override;
};

class ShardAttackCustomProjectilesConfig : public ProjectileConfig {
 public:
  Quenzo::DamageType CustomDamageType = Quenzo::DamageType::Standard;
  float CustomDamageMultiplier = 0;
  int NumberOfBouncesUntilShatter = 5;
  int NumberOfShardsToSpawn = 3;
  std::vector<engine::TemplateRef> ShardPrefabs;

  void Read(const nlohmann::json& j) override;
};

class SplitterBallCustomProjectilesConfig : public ProjectileConfig {
 public:
  // The configuration of the clones; may be this very configuration, so it is resolved
  // when first asked for rather than while loading.
  std::shared_ptr<SplitterBallCustomProjectilesConfig> SplitProjectileConfig() const;
  const engine::TemplateRef& SplitProjectilePrefab() const { return _splitProjectilePrefab; }
  int NumberOfBouncesUntilSplit() const { return _numberOfBouncesUntilSplit; }
  int NumberOfBallsToSplitInto() const { return _numberOfBallsToSplitInto; }
  int TimesAllowedToSplit() const { return _timesAllowedToSplit; }
  float ScaleReductionPerSplit() const { return _scaleReductionPerSplit; }
  int NumberOfBouncesBeforeClonedBallDespawns() const { return _numberOfBouncesBeforeClonedBallDespawns; }
  float AngleArcSizeToAddOnSplit() const { return _angleArcSizeToAddOnSplit; }  // degrees

  void Read(const nlohmann::json& j) override;

 private:
  std::string _splitProjectilePrefabConfig;  // resource name
  engine::TemplateRef _splitProjectilePrefab;
  int _numberOfBouncesUntilSplit = 3;
  int _numberOfBallsToSplitInto = 2;
  int _timesAllowedToSplit = 1;
  float _scaleReductionPerSplit = 0.75f;
  int _numberOfBouncesBeforeClonedBallDespawns = 5;
  float _angleArcSizeToAddOnSplit = 80;
};

class TravelThroughHittableProjectileConfig : public ProjectileConfig {
 public:
  bool TravelThroughAllBricks = false;
  int NumberOfHittablesToTravelThrough = 1;
  bool SlowDownOnEachHit = false;
  int MaxNumberOfBouncesBeforeStopping = 6;
  float MinimumSpeed = 0.3f;

  void Read(const nlohmann::json& j) override;
};

}  // namespace Quenzo
