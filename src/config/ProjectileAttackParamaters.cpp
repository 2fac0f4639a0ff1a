#include "config/ProjectileAttackParamaters.h"

namespace Quenzo {

void ProjectileAttackParamaters::Read(const nlohmann::json& j) {
  using namespace ConfigJson;
  Get(j, "AttackType", _attackType);
  Get(j, "DamageType", _damageType);
  Get(j, "TrajectoryEase", _trajectoryEase);
  Get(j, "InflictsDamageableState", _inflictsDamageableState);
  Get(j, "DamageableStateParams", _damageableStateParams);
  GetVector3(j, "LocalRotation", _localRotation);
  Get(j, "ProjectileSpeed", _projectileSpeed);
  Get(j, "ProjectileArcHeight", _projectileArcHeight);
  GetTemplate(j, "ProjectilePrefab", _projectilePrefab);
  Get(j, "CreatesAreaStateEffector", CreatesAreaStateEffector);
  GetTemplate(j, "AreaStateEffectorPrefab", _areaStateEffector);
  Get(j, "AreaStateActiveDuration", _areaStateActiveDuration);
  Get(j, "AreaStateActiveRadius", _areaStateActiveRadius);
  Get(j, "DoesAreaDamage", _doesAreaDamage);
  Get(j, "AreaDamageType", _areaDamageType);
  Get(j, "AreaDamageRadius", _areaDamageRadius);
}

void from_json(const nlohmann::json& j, ProjectileAttackParamaters& p) { p.Read(j); }

}  // namespace Quenzo
