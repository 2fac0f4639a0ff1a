#include "config/EquipableSkillElementConfig.h"

#include "config/ConfigAssets.h"
#include "config/CustomProjectileConfigs.h"

namespace Quenzo {

using namespace ConfigJson;

void EquipableSkillElementConfig::Read(const nlohmann::json& j) {
  SkillElement::Read(j);
  Get(j, "HasPrefab", HasPrefab);
  GetTemplate(j, "EquipableSkillPrefab", _equipableSkillPrefab);
}

void CharacterFireAttackSkillElementConfig::Read(const nlohmann::json& j) {
  EquipableSkillElementConfig::Read(j);
  GetRef(j, "ArrowBallConfig", _arrowBallConfig);
  GetTemplate(j, "CharacterFireAttackSkillPrefab", _characterFireAttackSkillPrefab);
  Get(j, "Damage", _damage);
  Get(j, "CharacterFireAttackTiming", _characterFireAttackTiming);
  Get(j, "TimeToWaitBeforeLaunchingNextAttack", _timeToWaitBeforeLaunchingNextAttack);
  Get(j, "TimeToWaitAfterBallsFired", _timeToWaitAfterBallsFired);
  Get(j, "DelayBetweenAttacks", _delayBetweenAttacks);
}

void ArrowCharacterFireAttackSkillConfig::Read(const nlohmann::json& j) {
  CharacterFireAttackSkillElementConfig::Read(j);
  GetRef(j, "ArrowProjectileConfig", _arrowProjectile);
  GetRef(j, "ArrowProjectileNewMetaMode", _arrowProjectileNewMetaMode);
  Get(j, "NumberOfArrowsToSpawn", _numberOfArrowsToSpawn);
  Get(j, "XSpacing", _xSpacing);
  Get(j, "ZSpacing", _zSpacing);
  Get(j, "MaxProjectilesPerRow", _maxProjectilesPerRow);
}

void SidekickEquipableSkillElementConfig::Read(const nlohmann::json& j) {
  EquipableSkillElementConfig::Read(j);
  Get(j, "AttacksWithProjectile", AttacksWithProjectile);
  Get(j, "ProjectileAttackParameters", ProjectileAttackParameters);
  Get(j, "SidekickAttackType", _sidekickAttackType);
  Get(j, "FollowTargetDampening", FollowTargetDampening);
  Get(j, "FollowPlayerSpeed", FollowPlayerSpeed);
  GetVector3(j, "OffsetWhenFollowingPlayer", OffsetWhenFollowingPlayer);
  GetVector3(j, "OffsetWhenWaitingToAttack", OffsetWhenWaitingToAttack);
  Get(j, "UsesXSpacing", UsesXSpacing);
  Get(j, "DamageMultiplier", DamageMultiplier);
  Get(j, "DamageType", DamageType);
  Get(j, "UsesAreaStateEffector", UsesAreaStateEffector);
  GetTemplate(j, "AreaStateEffectorPrefab", AreaStateEffectorPrefab);
  Get(j, "AreaStateEffectorRadius", AreaStateEffectorRadius);
  Get(j, "AreaStateEffectorDuration", AreaStateEffectorDuration);
  Get(j, "DamageableStateParams", DamageableStateParams);
  Get(j, "Health", Health);
}

void FriendEquipableSkillElementConfig::Read(const nlohmann::json& j) {
  EquipableSkillElementConfig::Read(j);
  GetTemplate(j, "Prefab", _prefab);
}

}  // namespace Quenzo
