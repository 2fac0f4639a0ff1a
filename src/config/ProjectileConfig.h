/*
 * Adds to SkillElement what a ball needs: its template, damage, inflicted state, model rotation
 * and area damage. Code that holds a SkillElement can ask for the grant kind and call the virtual
 * Read or Write, and so reaches the ball's own fields without knowing the class. Members() joins
 * the base table with the fields declared here.
 */
#pragma once
#include <optional>

#include "config/ConfigRecord.h"
#include "config/DamageKinds.h"
#include "config/SkillElement.h"
#include "engine/core/Math.h"

namespace Quenzo {

// One ball kind at one level.
class ProjectileConfig : public SkillElement {
 public:
  // Identifies a ball through the base class, with no cast needed.
  SkillGrantKind GrantKind() const override { return SkillGrantKind::Ball; }
  engine::TemplateRef Prefab;
  bool AddProjectileToTopOfStack = false;
  float DamageMultiplier = 5;
  bool DoesSpecialEnemyDamage = false;
  float EnemyDamageMultiplier = 2;
  // The field hides the type of the same name inside the class, hence the Quenzo:: prefix here and
  // on the similar fields below.
  Quenzo::DamageType DamageType = Quenzo::DamageType::Standard;
  bool InflictsState = false;
  // Starts out holding default parameters, unlike the empty optional in
  // ProjectileAttackParamaters, so having a value does not mean that a state is inflicted;
  // InflictsState starts false.
  std::optional<Quenzo::DamageableStateParams> DamageableStateParams = Quenzo::DamageableStateParams{};
  bool RotateModelWhileMoving = false;
  engine::Vector3 ModelRotation;
  std::string ChargeMaterial;
  // Starts at None although the multiplier, radius and repetitions below have non-zero defaults,
  // so those numbers alone do not show that area damage is wanted.
  Quenzo::AreaDamageType AreaDamageType = Quenzo::AreaDamageType::None;
  float AreaDamageMultiplier = 1;
  float AreaDamageRadius = 0.1f;
  float AreaDamageRepetitionDelay = 1;  // seconds
  int AreaDamageRepetitions = 1;
  engine::TemplateRef OneTimeAreaDamageParticle;
  engine::TemplateRef AreaDamageParticleEffectPrefab;
  bool BouncesOfHittables = true;

  // Both overrides are needed because Members() is static and not virtual: here *this has the type
  // ProjectileConfig, so the helpers receive the ball's fields as well as the inherited ones.
  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  // Hides the base function of the same name, so the base table has to be passed on explicitly or
  // the inherited fields would be lost. A new ball field needs its own entry here.
  static constexpr auto Members() {
    return Extend(SkillElement::Members(), Field("Prefab", &ProjectileConfig::Prefab),
                  Field("AddProjectileToTopOfStack", &ProjectileConfig::AddProjectileToTopOfStack),
                  Field("DamageMultiplier", &ProjectileConfig::DamageMultiplier),
                  Field("DoesSpecialEnemyDamage", &ProjectileConfig::DoesSpecialEnemyDamage),
                  Field("EnemyDamageMultiplier", &ProjectileConfig::EnemyDamageMultiplier),
                  Field("DamageType", &ProjectileConfig::DamageType),
                  Field("InflictsState", &ProjectileConfig::InflictsState),
                  Field("DamageableStateParams", &ProjectileConfig::DamageableStateParams),
                  Field("RotateModelWhileMoving", &ProjectileConfig::RotateModelWhileMoving),
                  Field("ModelRotation", &ProjectileConfig::ModelRotation),
                  Field("ChargeMaterial", &ProjectileConfig::ChargeMaterial),
                  Field("AreaDamageType", &ProjectileConfig::AreaDamageType),
                  Field("AreaDamageMultiplier", &ProjectileConfig::AreaDamageMultiplier),
                  Field("AreaDamageRadius", &ProjectileConfig::AreaDamageRadius),
                  Field("AreaDamageRepetitionDelay", &ProjectileConfig::AreaDamageRepetitionDelay),
                  Field("AreaDamageRepetitions", &ProjectileConfig::AreaDamageRepetitions),
                  Field("OneTimeAreaDamageParticle", &ProjectileConfig::OneTimeAreaDamageParticle),
                  Field("AreaDamageParticleEffectPrefab", &ProjectileConfig::AreaDamageParticleEffectPrefab),
                  Field("BouncesOfHittables", &ProjectileConfig::BouncesOfHittables));
  }
};

}  // namespace Quenzo
