/*
 * Declares data records that add the settings of particular ball behaviours to ProjectileConfig. A
 * new object holds the defaults written beside its fields; Read fills it from JSON and Write puts
 * it back, both working from the table that Members() returns. The two are virtual overrides, so
 * code holding a ProjectileConfig reaches the table of the concrete kind. Some kinds expose their
 * fields directly, while others keep them private behind read-only accessors.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ProjectileAttackParamaters.h"
#include "config/ProjectileConfig.h"

// The special ball kinds: each is a ProjectileConfig with the settings of its behaviour.
namespace Quenzo {

// Settings for an area effect tied to a count of bounces: the template to place, its size and
// duration, and the damage and state that go with it.
class AreaStateEffectorOnBounceCustomProjectilesConfig : public ProjectileConfig {
 public:
  engine::TemplateRef AreaStateEffectorPrefab;
  float AreaStateRadius = 1;
  float AreaStateDuration = 2;
  // Left empty, it says that no custom state was given. That differs from a default
  // DamageableStateParams, which is a present value with StateType None, DPS 1 and Duration 3.
  std::optional<Quenzo::DamageableStateParams> CustomDamageableStateParams;
  Quenzo::DamageType CustomDamagetype = Quenzo::DamageType::Standard;
  int NumberOfBouncesToCreateAreaStateEffector = 3;

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  // Extend joins the inherited fields with the ones listed here, so a single table covers the
  // whole record. A new field needs its own Field entry as well as its declaration. The string is
  // the key in the JSON, so renaming it stops existing configuration files from matching, while
  // renaming only the C++ member does not.
  static constexpr auto Members() {
    return Extend(
        ProjectileConfig::Members(),
        Field("AreaStateEffectorPrefab", &AreaStateEffectorOnBounceCustomProjectilesConfig::AreaStateEffectorPrefab),
        Field("AreaStateRadius", &AreaStateEffectorOnBounceCustomProjectilesConfig::AreaStateRadius),
        Field("AreaStateDuration", &AreaStateEffectorOnBounceCustomProjectilesConfig::AreaStateDuration),
        Field("CustomDamageableStateParams",
              &AreaStateEffectorOnBounceCustomProjectilesConfig::CustomDamageableStateParams),
        Field("CustomDamagetype", &AreaStateEffectorOnBounceCustomProjectilesConfig::CustomDamagetype),
        Field("NumberOfBouncesToCreateAreaStateEffector",
              &AreaStateEffectorOnBounceCustomProjectilesConfig::NumberOfBouncesToCreateAreaStateEffector));
  }
};

// Settings for a ball that stays in a brick for a time. They change only through Read, since the
// class offers no setters.
class ArrowBallCustomProjectilesConfig : public ProjectileConfig {
 public:
  // Returns a reference into this record, so it must not outlive the configuration object.
  const engine::TemplateRef& ArrowBallCustomProjectilePrefab() const { return _arrowBallCustomProjectilePrefab; }
  float DurationToStayInBrick() const { return _durationToStayInBrick; }

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

 private:
  engine::TemplateRef _arrowBallCustomProjectilePrefab;
  float _durationToStayInBrick = 3;  // seconds
 public:
  // Public although the fields are private: the pointers to members are formed inside the class,
  // where access is allowed, and outside code can then use them through the table. The keys carry
  // no leading underscore.
  static constexpr auto Members() {
    return Extend(
        ProjectileConfig::Members(),
        Field("ArrowBallCustomProjectilePrefab", &ArrowBallCustomProjectilesConfig::_arrowBallCustomProjectilePrefab),
        Field("DurationToStayInBrick", &ArrowBallCustomProjectilesConfig::_durationToStayInBrick));
  }
};

// Settings for a ball that turns dynamic and explodes after a delay: the force and rotation
// ranges, then the damage, then the timing.
class DynamicExplosiveCustomProjectilesConfig : public ProjectileConfig {
 public:
  // The force limits are separate fields and the record does not compare them. The defaults span 2
  // to 8 for Y and 2 to 5 for Z.
  float MinimumYForce = 2;
  float MaximumYForce = 8;
  float MinimumZForce = 2;
  float MaximumZForce = 5;
  float MaxAngleRandomization = 15;
  bool UseRandomRotationOnceDynamic = true;
  // These limits belong with UseRandomRotationOnceDynamic above; they are stored and written
  // whether or not that switch is on.
  float RandomRotationMin = 10;
  float RandomRotationMax = 70;
  // Euler angles in x, y, z order, so the default changes only the x component, by -30.
  engine::Vector3 RelativeRotationEulersToAdd{-30, 0, 0};
  float CustomProjectileAreaDamageMultiplier = 5;
  float CustomProjectileAreaDamageRadius = 1.5f;
  Quenzo::DamageType CustomProjectileDamageType = Quenzo::DamageType::Standard;
  float TimeBeforeExplodingAfterTurningDynamic = 3;  // seconds
  float CustomActiveDuration = 1;                    // seconds

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  // The keys equal the member names here, so a rename in C++ should leave the strings alone to
  // keep existing files readable.
  static constexpr auto Members() {
    return Extend(
        ProjectileConfig::Members(), Field("MinimumYForce", &DynamicExplosiveCustomProjectilesConfig::MinimumYForce),
        Field("MaximumYForce", &DynamicExplosiveCustomProjectilesConfig::MaximumYForce),
        Field("MinimumZForce", &DynamicExplosiveCustomProjectilesConfig::MinimumZForce),
        Field("MaximumZForce", &DynamicExplosiveCustomProjectilesConfig::MaximumZForce),
        Field("MaxAngleRandomization", &DynamicExplosiveCustomProjectilesConfig::MaxAngleRandomization),
        Field("UseRandomRotationOnceDynamic", &DynamicExplosiveCustomProjectilesConfig::UseRandomRotationOnceDynamic),
        Field("RandomRotationMin", &DynamicExplosiveCustomProjectilesConfig::RandomRotationMin),
        Field("RandomRotationMax", &DynamicExplosiveCustomProjectilesConfig::RandomRotationMax),
        Field("RelativeRotationEulersToAdd", &DynamicExplosiveCustomProjectilesConfig::RelativeRotationEulersToAdd),
        Field("CustomProjectileAreaDamageMultiplier",
              &DynamicExplosiveCustomProjectilesConfig::CustomProjectileAreaDamageMultiplier),
        Field("CustomProjectileAreaDamageRadius",
              &DynamicExplosiveCustomProjectilesConfig::CustomProjectileAreaDamageRadius),
        Field("CustomProjectileDamageType", &DynamicExplosiveCustomProjectilesConfig::CustomProjectileDamageType),
        Field("TimeBeforeExplodingAfterTurningDynamic",
              &DynamicExplosiveCustomProjectilesConfig::TimeBeforeExplodingAfterTurningDynamic),
        Field("CustomActiveDuration", &DynamicExplosiveCustomProjectilesConfig::CustomActiveDuration));
  }
};

// Settings for a ball that can release rockets when it bounces, with the rockets' own damage
// values.
class RocketGutsCustomProjectilesConfig : public ProjectileConfig {
 public:
  engine::TemplateRef RocketPrefab;
  // Optional, so a record can tell missing parameters from ones that hold default values; test it
  // before reading. The JSON key follows the spelling of this member, not that of its type.
  std::optional<ProjectileAttackParamaters> ProjectileAttackParameters;
  // Both limits are whole numbers stored independently, 2 and 3 by default; changing one does not
  // adjust the other.
  int MinRockets = 2;
  int MaxRockets = 3;
  // Kept exactly as authored: this record neither scales the value nor limits its range.
  float PercentageChanceToSpawnRocketsOnBounce = 0.005f;
  Quenzo::DamageType CustomDamageType = Quenzo::DamageType::Standard;
  // The default is 0 and not the neutral factor 1, so a product with an unchanged value is 0.
  float CustomDamageMultiplier = 0;
  float RocketDamageRadius = 1;

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  static constexpr auto Members() {
    return Extend(ProjectileConfig::Members(), Field("RocketPrefab", &RocketGutsCustomProjectilesConfig::RocketPrefab),
                  Field("ProjectileAttackParameters", &RocketGutsCustomProjectilesConfig::ProjectileAttackParameters),
                  Field("MinRockets", &RocketGutsCustomProjectilesConfig::MinRockets),
                  Field("MaxRockets", &RocketGutsCustomProjectilesConfig::MaxRockets),
                  Field("PercentageChanceToSpawnRocketsOnBounce",
                        &RocketGutsCustomProjectilesConfig::PercentageChanceToSpawnRocketsOnBounce),
                  Field("CustomDamageType", &RocketGutsCustomProjectilesConfig::CustomDamageType),
                  Field("CustomDamageMultiplier", &RocketGutsCustomProjectilesConfig::CustomDamageMultiplier),
                  Field("RocketDamageRadius", &RocketGutsCustomProjectilesConfig::RocketDamageRadius));
  }
};

// Settings for a ball that shatters into shards after a number of bounces.
class ShardAttackCustomProjectilesConfig : public ProjectileConfig {
 public:
  Quenzo::DamageType CustomDamageType = Quenzo::DamageType::Standard;
  float CustomDamageMultiplier = 0;
  int NumberOfBouncesUntilShatter = 5;
  // Independent of the length of ShardPrefabs: the default asks for 3 shards while that list
  // starts empty, so code choosing a template has to handle an empty list.
  int NumberOfShardsToSpawn = 3;
  std::vector<engine::TemplateRef> ShardPrefabs;

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  static constexpr auto Members() {
    return Extend(
        ProjectileConfig::Members(), Field("CustomDamageType", &ShardAttackCustomProjectilesConfig::CustomDamageType),
        Field("CustomDamageMultiplier", &ShardAttackCustomProjectilesConfig::CustomDamageMultiplier),
        Field("NumberOfBouncesUntilShatter", &ShardAttackCustomProjectilesConfig::NumberOfBouncesUntilShatter),
        Field("NumberOfShardsToSpawn", &ShardAttackCustomProjectilesConfig::NumberOfShardsToSpawn),
        Field("ShardPrefabs", &ShardAttackCustomProjectilesConfig::ShardPrefabs));
  }
};

// Settings for a ball that splits into clones. The clones can have a configuration of the same
// class, so a chain of configurations, or one that refers to itself, can be described.
class SplitterBallCustomProjectilesConfig : public ProjectileConfig {
 public:
  // The configuration of the clones; may be this very configuration, so it is resolved
  // when first asked for rather than while loading.
  std::shared_ptr<SplitterBallCustomProjectilesConfig> SplitProjectileConfig() const;
  const engine::TemplateRef& SplitProjectilePrefab() const { return _splitProjectilePrefab; }
  int NumberOfBouncesUntilSplit() const { return _numberOfBouncesUntilSplit; }
  int NumberOfBallsToSplitInto() const { return _numberOfBallsToSplitInto; }
  // A plain limit from the configuration. The record holds no count of splits already made, so
  // that count has to live outside it.
  int TimesAllowedToSplit() const { return _timesAllowedToSplit; }
  float ScaleReductionPerSplit() const { return _scaleReductionPerSplit; }
  int NumberOfBouncesBeforeClonedBallDespawns() const { return _numberOfBouncesBeforeClonedBallDespawns; }
  float AngleArcSizeToAddOnSplit() const { return _angleArcSizeToAddOnSplit; }  // degrees

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

 private:
  // Kept as a name and not as a shared_ptr: a configuration that names itself would otherwise own
  // itself and never be freed. Empty means none.
  std::string _splitProjectilePrefabConfig;  // resource name
  engine::TemplateRef _splitProjectilePrefab;
  int _numberOfBouncesUntilSplit = 3;
  int _numberOfBallsToSplitInto = 2;
  int _timesAllowedToSplit = 1;
  float _scaleReductionPerSplit = 0.75f;
  int _numberOfBouncesBeforeClonedBallDespawns = 5;
  float _angleArcSizeToAddOnSplit = 80;

 public:
  // The key "SplitProjectileConfig" maps to the name string, not to the loaded object, so reading
  // or writing this entry handles only text and does not follow the reference.
  static constexpr auto Members() {
    return Extend(ProjectileConfig::Members(),
                  Field("SplitProjectileConfig", &SplitterBallCustomProjectilesConfig::_splitProjectilePrefabConfig),
                  Field("SplitProjectilePrefab", &SplitterBallCustomProjectilesConfig::_splitProjectilePrefab),
                  Field("NumberOfBouncesUntilSplit", &SplitterBallCustomProjectilesConfig::_numberOfBouncesUntilSplit),
                  Field("NumberOfBallsToSplitInto", &SplitterBallCustomProjectilesConfig::_numberOfBallsToSplitInto),
                  Field("TimesAllowedToSplit", &SplitterBallCustomProjectilesConfig::_timesAllowedToSplit),
                  Field("ScaleReductionPerSplit", &SplitterBallCustomProjectilesConfig::_scaleReductionPerSplit),
                  Field("NumberOfBouncesBeforeClonedBallDespawns",
                        &SplitterBallCustomProjectilesConfig::_numberOfBouncesBeforeClonedBallDespawns),
                  Field("AngleArcSizeToAddOnSplit", &SplitterBallCustomProjectilesConfig::_angleArcSizeToAddOnSplit));
  }
};

// Settings for a ball that passes through what it hits, with limits on hits, bounces and speed.
class TravelThroughHittableProjectileConfig : public ProjectileConfig {
 public:
  // Stored beside the count below and not merged with it: turning this on leaves
  // NumberOfHittablesToTravelThrough at its own value, 1 by default.
  bool TravelThroughAllBricks = false;
  int NumberOfHittablesToTravelThrough = 1;
  bool SlowDownOnEachHit = false;
  int MaxNumberOfBouncesBeforeStopping = 6;
  float MinimumSpeed = 0.3f;

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  static constexpr auto Members() {
    return Extend(ProjectileConfig::Members(),
                  Field("TravelThroughAllBricks", &TravelThroughHittableProjectileConfig::TravelThroughAllBricks),
                  Field("NumberOfHittablesToTravelThrough",
                        &TravelThroughHittableProjectileConfig::NumberOfHittablesToTravelThrough),
                  Field("SlowDownOnEachHit", &TravelThroughHittableProjectileConfig::SlowDownOnEachHit),
                  Field("MaxNumberOfBouncesBeforeStopping",
                        &TravelThroughHittableProjectileConfig::MaxNumberOfBouncesBeforeStopping),
                  Field("MinimumSpeed", &TravelThroughHittableProjectileConfig::MinimumSpeed));
  }
};

}  // namespace Quenzo
