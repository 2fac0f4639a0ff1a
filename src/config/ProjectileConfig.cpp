#include "config/ProjectileConfig.h"

namespace Quenzo {

void ProjectileConfig::Read(const nlohmann::json& j) {
  SkillElement::Read(j);
  using namespace ConfigJson;
  GetTemplate(j, "Prefab", Prefab);
  Get(j, "AddProjectileToTopOfStack", AddProjectileToTopOfStack);
  Get(j, "DamageMultiplier", DamageMultiplier);
  Get(j, "DoesSpecialEnemyDamage", DoesSpecialEnemyDamage);
  Get(j, "EnemyDamageMultiplier", EnemyDamageMultiplier);
  Get(j, "DamageType", DamageType);
  Get(j, "InflictsState", InflictsState);
  Get(j, "DamageableStateParams", DamageableStateParams);
  Get(j, "RotateModelWhileMoving", RotateModelWhileMoving);
  GetVector3(j, "ModelRotation", ModelRotation);
  Get(j, "ChargeMaterial", ChargeMaterial);
  Get(j, "AreaDamageType", AreaDamageType);
  Get(j, "AreaDamageMultiplier", AreaDamageMultiplier);
  Get(j, "AreaDamageRadius", AreaDamageRadius);
  Get(j, "AreaDamageRepetitionDelay", AreaDamageRepetitionDelay);
  Get(j, "AreaDamageRepetitions", AreaDamageRepetitions);
  GetTemplate(j, "OneTimeAreaDamageParticle", OneTimeAreaDamageParticle);
  GetTemplate(j, "AreaDamageParticleEffectPrefab", AreaDamageParticleEffectPrefab);
  Get(j, "BouncesOfHittables", BouncesOfHittables);
}

}  // namespace Quenzo
