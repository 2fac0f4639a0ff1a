#include "config/CustomProjectileConfigs.h"

#include "config/ConfigAssets.h"

namespace Quenzo {

using namespace ConfigJson;

void AreaStateEffectorOnBounceCustomProjectilesConfig::Read(const nlohmann::json& j) {
  ProjectileConfig::Read(j);
  GetTemplate(j, "AreaStateEffectorPrefab", AreaStateEffectorPrefab);
  Get(j, "AreaStateRadius", AreaStateRadius);
  Get(j, "AreaStateDuration", AreaStateDuration);
  Get(j, "CustomDamageableStateParams", CustomDamageableStateParams);
  Get(j, "CustomDamagetype", CustomDamagetype);
  Get(j, "NumberOfBouncesToCreateAreaStateEffector", NumberOfBouncesToCreateAreaStateEffector);
}

void ArrowBallCustomProjectilesConfig::Read(const nlohmann::json& j) {
  ProjectileConfig::Read(j);
  GetTemplate(j, "ArrowBallCustomProjectilePrefab", _arrowBallCustomProjectilePrefab);
  Get(j, "DurationToStayInBrick", _durationToStayInBrick);
}

void DynamicExplosiveCustomProjectilesConfig::Read(const nlohmann::json& j) {
  ProjectileConfig::Read(j);
  Get(j, "MinimumYForce", MinimumYForce);
  Get(j, "MaximumYForce", MaximumYForce);
  Get(j, "MinimumZForce", MinimumZForce);
  Get(j, "MaximumZForce", MaximumZForce);
  Get(j, "MaxAngleRandomization", MaxAngleRandomization);
  Get(j, "UseRandomRotationOnceDynamic", UseRandomRotationOnceDynamic);
  Get(j, "RandomRotationMin", RandomRotationMin);
  Get(j, "RandomRotationMax", RandomRotationMax);
  GetVector3(j, "RelativeRotationEulersToAdd", RelativeRotationEulersToAdd);
  Get(j, "CustomProjectileAreaDamageMultiplier", CustomProjectileAreaDamageMultiplier);
  Get(j, "CustomProjectileAreaDamageRadius", CustomProjectileAreaDamageRadius);
  Get(j, "CustomProjectileDamageType", CustomProjectileDamageType);
  Get(j, "TimeBeforeExplodingAfterTurningDynamic", TimeBeforeExplodingAfterTurningDynamic);
  Get(j, "CustomActiveDuration", CustomActiveDuration);
}

void RocketGutsCustomProjectilesConfig::Read(const nlohmann::json& j) {
  ProjectileConfig::Read(j);
  GetTemplate(j, "RocketPrefab", RocketPrefab);
  Get(j, "ProjectileAttackParameters", ProjectileAttackParameters);
  Get(j, "MinRockets", MinRockets);
  Get(j, "MaxRockets", MaxRockets);
  Get(j, "PercentageChanceToSpawnRocketsOnBounce", PercentageChanceToSpawnRocketsOnBounce);
  Get(j, "CustomDamageType", CustomDamageType);
  Get(j, "CustomDamageMultiplier", CustomDamageMultiplier);
  Get(j, "RocketDamageRadius", RocketDamageRadius);
}

void ShardAttackCustomProjectilesConfig::Read(const nlohmann::json& j) {
  ProjectileConfig::Read(j);
  Get(j, "CustomDamageType", CustomDamageType);
  Get(j, "CustomDamageMultiplier", CustomDamageMultiplier);
  Get(j, "NumberOfBouncesUntilShatter", NumberOfBouncesUntilShatter);
  Get(j, "NumberOfShardsToSpawn", NumberOfShardsToSpawn);
  GetTemplates(j, "ShardPrefabs", ShardPrefabs);
}

std::shared_ptr<SplitterBallCustomProjectilesConfig> SplitterBallCustomProjectilesConfig::SplitProjectileConfig()
    const {
  if (_splitProjectilePrefabConfig.empty()) return nullptr;
  return LoadConfigAsset<SplitterBallCustomProjectilesConfig>(_splitProjectilePrefabConfig);
}

void SplitterBallCustomProjectilesConfig::Read(const nlohmann::json& j) {
  ProjectileConfig::Read(j);
  Get(j, "SplitProjectileConfig", _splitProjectilePrefabConfig);
  GetTemplate(j, "SplitProjectilePrefab", _splitProjectilePrefab);
  Get(j, "NumberOfBouncesUntilSplit", _numberOfBouncesUntilSplit);
  Get(j, "NumberOfBallsToSplitInto", _numberOfBallsToSplitInto);
  Get(j, "TimesAllowedToSplit", _timesAllowedToSplit);
  Get(j, "ScaleReductionPerSplit", _scaleReductionPerSplit);
  Get(j, "NumberOfBouncesBeforeClonedBallDespawns", _numberOfBouncesBeforeClonedBallDespawns);
  Get(j, "AngleArcSizeToAddOnSplit", _angleArcSizeToAddOnSplit);
}

void TravelThroughHittableProjectileConfig::Read(const nlohmann::json& j) {
  ProjectileConfig::Read(j);
  Get(j, "TravelThroughAllBricks", TravelThroughAllBricks);
  Get(j, "NumberOfHittablesToTravelThrough", NumberOfHittablesToTravelThrough);
  Get(j, "SlowDownOnEachHit", SlowDownOnEachHit);
  Get(j, "MaxNumberOfBouncesBeforeStopping", MaxNumberOfBouncesBeforeStopping);
  Get(j, "MinimumSpeed", MinimumSpeed);
}

}  // namespace Quenzo
