/*
 * Holds the settings of a thrown attack: its flight, the damage and state it brings, and the
 * optional effects around the point of arrival. The values are private and exposed through read
 * accessors, apart from one public flag. Read and Write reach the private values through the table
 * in Members(), and the free from_json lets the JSON library fill the type as part of a larger
 * record.
 */
#pragma once
#include <optional>
#include <string>

#include "config/ConfigRecord.h"
#include "config/DamageKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"

namespace Quenzo {

// The numbers are fixed explicitly, so reordering the names does not change the values.
enum class ProjectileAttackType { Airbourne = 0, Bounce = 1 };

// Gives each value its text form, so a value added to the enum needs an entry here as well. The
// spelling "Airbourne" is part of that text and must match the data.
QUENZO_ENUM_NAMES(ProjectileAttackType,
                  {{ProjectileAttackType::Airbourne, "Airbourne"}, {ProjectileAttackType::Bounce, "Bounce"}})

// How a thrown attack flies and what it does on arrival; held by enemy, sidekick and ball
// configurations.
class ProjectileAttackParamaters {
 public:
  ProjectileAttackType AttackType() const { return _attackType; }
  // The Quenzo:: prefix is needed because the accessor has the same name as the type; inside the
  // class the bare name would mean the method.
  Quenzo::DamageType DamageType() const { return _damageType; }
  // Name of the tween ease of every arc ("Linear").
  const std::string& TrajectoryEase() const { return _trajectoryEase; }
  // A separate switch from the optional parameters below; nothing in this class keeps the two in
  // step.
  bool InflictsDamageableState() const { return _inflictsDamageableState; }
  // Empty by default, so callers must test it before reading the value. Returned by reference,
  // which stays valid only while this object lives.
  const std::optional<Quenzo::DamageableStateParams>& DamageableStateParams() const { return _damageableStateParams; }
  // Degrees per second about the model's local axes; zero for no spin.
  engine::Vector3 LocalRotation() const { return _localRotation; }
  float ProjectileSpeed() const { return _projectileSpeed; }
  float ProjectileArcHeight() const { return _projectileArcHeight; }
  const engine::TemplateRef& ProjectilePrefab() const { return _projectilePrefab; }
  const engine::TemplateRef& AreaStateEffectorPrefab() const { return _areaStateEffector; }
  float AreaStateActiveDuration() const { return _areaStateActiveDuration; }
  float AreaStateActiveRadius() const { return _areaStateActiveRadius; }
  // Off by default, with a radius of 0; turning on the flag alone leaves that radius at 0.
  bool DoesAreaDamage() const { return _doesAreaDamage; }
  Quenzo::DamageType AreaDamageType() const { return _areaDamageType; }
  float AreaDamageRadius() const { return _areaDamageRadius; }

  // The one setting that outside code can change directly. It is stored apart from the effector
  // template, so setting it does not supply a template.
  bool CreatesAreaStateEffector = false;

  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;

 private:
  // The initialisers from here on are what a freshly constructed object carries before Read runs:
  // an airborne attack of standard damage at speed 15 and arc height 2.
  ProjectileAttackType _attackType = ProjectileAttackType::Airbourne;
  Quenzo::DamageType _damageType = Quenzo::DamageType::Standard;
  std::string _trajectoryEase = "Linear";
  bool _inflictsDamageableState = false;
  std::optional<Quenzo::DamageableStateParams> _damageableStateParams;
  engine::Vector3 _localRotation;
  float _projectileSpeed = 15;
  float _projectileArcHeight = 2;
  engine::TemplateRef _projectilePrefab;
  // The key for this field is "AreaStateEffectorPrefab", after the accessor and not after the
  // field.
  engine::TemplateRef _areaStateEffector;
  float _areaStateActiveDuration = 3;
  float _areaStateActiveRadius = 2;
  bool _doesAreaDamage = false;
  Quenzo::DamageType _areaDamageType = Quenzo::DamageType::Standard;
  float _areaDamageRadius = 0;

 public:
  // Public although it names private fields: access is checked where a member pointer is formed,
  // so the generic helpers can use these pointers from outside the class. The keys follow the
  // accessor names, without the leading underscore, and every field has an entry.
  static constexpr auto Members() {
    return MemberTable(Field("AttackType", &ProjectileAttackParamaters::_attackType),
                       Field("DamageType", &ProjectileAttackParamaters::_damageType),
                       Field("TrajectoryEase", &ProjectileAttackParamaters::_trajectoryEase),
                       Field("InflictsDamageableState", &ProjectileAttackParamaters::_inflictsDamageableState),
                       Field("DamageableStateParams", &ProjectileAttackParamaters::_damageableStateParams),
                       Field("LocalRotation", &ProjectileAttackParamaters::_localRotation),
                       Field("ProjectileSpeed", &ProjectileAttackParamaters::_projectileSpeed),
                       Field("ProjectileArcHeight", &ProjectileAttackParamaters::_projectileArcHeight),
                       Field("ProjectilePrefab", &ProjectileAttackParamaters::_projectilePrefab),
                       Field("CreatesAreaStateEffector", &ProjectileAttackParamaters::CreatesAreaStateEffector),
                       Field("AreaStateEffectorPrefab", &ProjectileAttackParamaters::_areaStateEffector),
                       Field("AreaStateActiveDuration", &ProjectileAttackParamaters::_areaStateActiveDuration),
                       Field("AreaStateActiveRadius", &ProjectileAttackParamaters::_areaStateActiveRadius),
                       Field("DoesAreaDamage", &ProjectileAttackParamaters::_doesAreaDamage),
                       Field("AreaDamageType", &ProjectileAttackParamaters::_areaDamageType),
                       Field("AreaDamageRadius", &ProjectileAttackParamaters::_areaDamageRadius));
  }
};

// It must stay in the same namespace as the class, since the JSON library finds it through
// argument-dependent lookup.
void from_json(const nlohmann::json& j, ProjectileAttackParamaters& p);

}  // namespace Quenzo
