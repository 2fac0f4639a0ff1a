/*
 * Defines a small hierarchy of skill levels: a common base with a prefab reference, and under it
 * fire attacks, sidekicks and friends. Code holding a SkillElement can tell them apart through the
 * virtual GrantKind, and gets a typed view of a sidekick or friend through SidekickElement or
 * FriendElement without a cast. Private fields are filled through Read and seen from outside
 * through const accessors, while the public ones can be set directly. Each Members table extends
 * that of its direct base, so a field is listed once, in the class that declares it.
 */
#pragma once
#include <memory>
#include <optional>

#include "config/ConfigRecord.h"
#include "config/DamageKinds.h"
#include "config/ProjectileAttackParamaters.h"
#include "config/SkillElement.h"
#include "engine/core/Math.h"

// Skill levels that place an object: character fire attacks, sidekicks, summoned friends.
namespace Quenzo {

// A forward declaration is enough for the shared_ptr members; code that uses the pointed-to config
// needs its full definition.
class ArrowBallCustomProjectilesConfig;

enum class CharacterFireAttackTiming { BeforeFiringProjectiles = 0, AfterFiringProjectiles = 1, Intermittent = 2 };

QUENZO_ENUM_NAMES(CharacterFireAttackTiming,
                  {{CharacterFireAttackTiming::BeforeFiringProjectiles, "BeforeFiringProjectiles"},
                   {CharacterFireAttackTiming::AfterFiringProjectiles, "AfterFiringProjectiles"},
                   {CharacterFireAttackTiming::Intermittent, "Intermittent"}})

enum class SidekickAttackType { EndOfTurnAttack = 0, StartOfTurnAttack = 1, Other = 2 };

QUENZO_ENUM_NAMES(SidekickAttackType, {{SidekickAttackType::EndOfTurnAttack, "EndOfTurnAttack"},
                                       {SidekickAttackType::StartOfTurnAttack, "StartOfTurnAttack"},
                                       {SidekickAttackType::Other, "Other"}})

class EquipableSkillElementConfig : public SkillElement {
 public:
  // Stored next to the prefab reference and not derived from it, so the data sets both.
  bool HasPrefab = false;
  const engine::TemplateRef& EquipableSkillPrefab() const { return _equipableSkillPrefab; }

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

 private:
  // Private even to the derived classes, which reach it through the accessor and inherit its table
  // entry through Members.
  engine::TemplateRef _equipableSkillPrefab;

 public:
  // Public although it names a private field: the member pointer is formed inside the class, where
  // access is allowed, and can then be used from outside.
  static constexpr auto Members() {
    return Extend(SkillElement::Members(), Field("HasPrefab", &EquipableSkillElementConfig::HasPrefab),
                  Field("EquipableSkillPrefab", &EquipableSkillElementConfig::_equipableSkillPrefab));
  }
};

// An attack fired from the character around its volley.
class CharacterFireAttackSkillElementConfig : public EquipableSkillElementConfig {
 public:
  // Also covers ArrowCharacterFireAttackSkillConfig, which does not override it, so the kind alone
  // does not tell the two classes apart.
  SkillGrantKind GrantKind() const override { return SkillGrantKind::FireAttack; }
  // May be null: the pointer starts empty and stays so until Read sets it.
  const std::shared_ptr<ArrowBallCustomProjectilesConfig>& ArrowBallConfig() const { return _arrowBallConfig; }
  const engine::TemplateRef& CharacterFireAttackSkillPrefab() const { return _characterFireAttackSkillPrefab; }
  float Damage() const { return _damage; }
  // Inside the class the plain name means this method, so the enum needs the Quenzo:: prefix.
  Quenzo::CharacterFireAttackTiming CharacterFireAttackTiming() const { return _characterFireAttackTiming; }
  float TimeToWaitBeforeLaunchingNextAttack() const { return _timeToWaitBeforeLaunchingNextAttack; }
  float TimeToWaitAfterBallsFired() const { return _timeToWaitAfterBallsFired; }
  float DelayBetweenAttacks() const { return _delayBetweenAttacks; }

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

 private:
  std::shared_ptr<ArrowBallCustomProjectilesConfig> _arrowBallConfig;
  engine::TemplateRef _characterFireAttackSkillPrefab;
  float _damage = 0;
  Quenzo::CharacterFireAttackTiming _characterFireAttackTiming =
      Quenzo::CharacterFireAttackTiming::BeforeFiringProjectiles;
  float _timeToWaitBeforeLaunchingNextAttack = 0.3f;  // seconds
  float _timeToWaitAfterBallsFired = 0;               // seconds
  float _delayBetweenAttacks = 2;                     // seconds
 public:
  // The JSON names drop the underscore and start with a capital, so renaming a private field does
  // not change the file format as long as the string stays.
  static constexpr auto Members() {
    return Extend(
        EquipableSkillElementConfig::Members(),
        Field("ArrowBallConfig", &CharacterFireAttackSkillElementConfig::_arrowBallConfig),
        Field("CharacterFireAttackSkillPrefab",
              &CharacterFireAttackSkillElementConfig::_characterFireAttackSkillPrefab),
        Field("Damage", &CharacterFireAttackSkillElementConfig::_damage),
        Field("CharacterFireAttackTiming", &CharacterFireAttackSkillElementConfig::_characterFireAttackTiming),
        Field("TimeToWaitBeforeLaunchingNextAttack",
              &CharacterFireAttackSkillElementConfig::_timeToWaitBeforeLaunchingNextAttack),
        Field("TimeToWaitAfterBallsFired", &CharacterFireAttackSkillElementConfig::_timeToWaitAfterBallsFired),
        Field("DelayBetweenAttacks", &CharacterFireAttackSkillElementConfig::_delayBetweenAttacks));
  }
};

// The arrow volley attack.
class ArrowCharacterFireAttackSkillConfig : public CharacterFireAttackSkillElementConfig {
 public:
  // The accessor and the JSON name end in Config, while the field behind them is _arrowProjectile.
  const std::shared_ptr<ArrowBallCustomProjectilesConfig>& ArrowProjectileConfig() const { return _arrowProjectile; }
  const std::shared_ptr<ArrowBallCustomProjectilesConfig>& ArrowProjectileNewMetaMode() const {
    return _arrowProjectileNewMetaMode;
  }
  int NumberOfArrowsToSpawn() const { return _numberOfArrowsToSpawn; }
  float XSpacing() const { return _xSpacing; }
  float ZSpacing() const { return _zSpacing; }
  int MaxProjectilesPerRow() const { return _maxProjectilesPerRow; }

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

 private:
  // These two come in addition to the inherited ArrowBallConfig, and all three start as null.
  std::shared_ptr<ArrowBallCustomProjectilesConfig> _arrowProjectile;
  std::shared_ptr<ArrowBallCustomProjectilesConfig> _arrowProjectileNewMetaMode;
  int _numberOfArrowsToSpawn = 3;
  float _xSpacing = 0;
  float _zSpacing = 0;
  int _maxProjectilesPerRow = 2;

 public:
  // Extends the fire attack table, which itself extends the equipable one, so the inherited fields
  // of the whole chain end up in one list.
  static constexpr auto Members() {
    return Extend(
        CharacterFireAttackSkillElementConfig::Members(),
        Field("ArrowProjectileConfig", &ArrowCharacterFireAttackSkillConfig::_arrowProjectile),
        Field("ArrowProjectileNewMetaMode", &ArrowCharacterFireAttackSkillConfig::_arrowProjectileNewMetaMode),
        Field("NumberOfArrowsToSpawn", &ArrowCharacterFireAttackSkillConfig::_numberOfArrowsToSpawn),
        Field("XSpacing", &ArrowCharacterFireAttackSkillConfig::_xSpacing),
        Field("ZSpacing", &ArrowCharacterFireAttackSkillConfig::_zSpacing),
        Field("MaxProjectilesPerRow", &ArrowCharacterFireAttackSkillConfig::_maxProjectilesPerRow));
  }
};

// A skill level that grants a sidekick. Its own tuning fields are public, except the attack type,
// which is reached through an accessor and set by Read.
class SidekickEquipableSkillElementConfig : public EquipableSkillElementConfig {
 public:
  SkillGrantKind GrantKind() const override { return SkillGrantKind::Sidekick; }
  bool AttacksWithProjectile = false;
  // Held apart from AttacksWithProjectile: the flag can be true while this is empty, so test
  // has_value before use.
  std::optional<ProjectileAttackParamaters> ProjectileAttackParameters;
  Quenzo::SidekickAttackType SidekickAttackType() const { return _sidekickAttackType; }
  float FollowTargetDampening = 0.01f;
  float FollowPlayerSpeed = 5;
  // With the defaults the two offsets differ only in z, 3 when following and -3 when waiting to
  // attack.
  engine::Vector3 OffsetWhenFollowingPlayer{0, 2, 3};
  engine::Vector3 OffsetWhenWaitingToAttack{0, 2, -3};
  bool UsesXSpacing = true;
  float DamageMultiplier = 5;
  Quenzo::DamageType DamageType = Quenzo::DamageType::Standard;
  // The flag is separate from the three fields below it, which keep their values when it is false.
  bool UsesAreaStateEffector = false;
  engine::TemplateRef AreaStateEffectorPrefab;
  float AreaStateEffectorRadius = 0;
  float AreaStateEffectorDuration = 0;
  // Starts with a default-constructed value, unlike ProjectileAttackParameters above, so has_value
  // is true before anything is read.
  std::optional<Quenzo::DamageableStateParams> DamageableStateParams = Quenzo::DamageableStateParams{};
  float Health = 25;

  // Lets a caller holding a SkillElement pointer reach the sidekick fields without a cast. The
  // pointer refers to this object and passes no ownership.
  const SidekickEquipableSkillElementConfig* SidekickElement() const override { return this; }
  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

 private:
  Quenzo::SidekickAttackType _sidekickAttackType = Quenzo::SidekickAttackType::EndOfTurnAttack;

 public:
  static constexpr auto Members() {
    return Extend(EquipableSkillElementConfig::Members(),
                  Field("AttacksWithProjectile", &SidekickEquipableSkillElementConfig::AttacksWithProjectile),
                  Field("ProjectileAttackParameters", &SidekickEquipableSkillElementConfig::ProjectileAttackParameters),
                  Field("SidekickAttackType", &SidekickEquipableSkillElementConfig::_sidekickAttackType),
                  Field("FollowTargetDampening", &SidekickEquipableSkillElementConfig::FollowTargetDampening),
                  Field("FollowPlayerSpeed", &SidekickEquipableSkillElementConfig::FollowPlayerSpeed),
                  Field("OffsetWhenFollowingPlayer", &SidekickEquipableSkillElementConfig::OffsetWhenFollowingPlayer),
                  Field("OffsetWhenWaitingToAttack", &SidekickEquipableSkillElementConfig::OffsetWhenWaitingToAttack),
                  Field("UsesXSpacing", &SidekickEquipableSkillElementConfig::UsesXSpacing),
                  Field("DamageMultiplier", &SidekickEquipableSkillElementConfig::DamageMultiplier),
                  Field("DamageType", &SidekickEquipableSkillElementConfig::DamageType),
                  Field("UsesAreaStateEffector", &SidekickEquipableSkillElementConfig::UsesAreaStateEffector),
                  Field("AreaStateEffectorPrefab", &SidekickEquipableSkillElementConfig::AreaStateEffectorPrefab),
                  Field("AreaStateEffectorRadius", &SidekickEquipableSkillElementConfig::AreaStateEffectorRadius),
                  Field("AreaStateEffectorDuration", &SidekickEquipableSkillElementConfig::AreaStateEffectorDuration),
                  Field("DamageableStateParams", &SidekickEquipableSkillElementConfig::DamageableStateParams),
                  Field("Health", &SidekickEquipableSkillElementConfig::Health));
  }
};

// A summoned friend: an enemy kind fighting on the player's side.
class FriendEquipableSkillElementConfig : public EquipableSkillElementConfig {
 public:
  SkillGrantKind GrantKind() const override { return SkillGrantKind::Friend; }
  const FriendEquipableSkillElementConfig* FriendElement() const override { return this; }
  // The friend's enemy template.
  const engine::TemplateRef& Prefab() const { return _prefab; }

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

 private:
  // Separate from the inherited _equipableSkillPrefab: a friend carries two template references,
  // with the JSON names Prefab and EquipableSkillPrefab.
  engine::TemplateRef _prefab;

 public:
  static constexpr auto Members() {
    return Extend(EquipableSkillElementConfig::Members(), Field("Prefab", &FriendEquipableSkillElementConfig::_prefab));
  }
};

}  // namespace Quenzo
