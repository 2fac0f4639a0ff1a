#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combat/ThrownAttack.h"
#include "config/ProjectileAttackParamaters.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quenzo {

class Damageable;

// The thrown object of an attack (an arrow, a gob of spit): taken from the object pool for
// one flight, it flies as one arc or as hops along the ground, hurts what it was thrown at
// and goes back to the pool. The caller polls IsDoingRoutine to learn when it has landed.
class ProjectileAttackDamageable : public engine::Component, public ThrownAttack {
 public:
  using Completion = std::function<void()>;
  // Hops over open ground are this far apart.
  static constexpr float cHopSpacing = 6;
  // How long the landing's impact lasts before the object goes back to the pool.
  static constexpr float cImpactSeconds = 0.3f;

  engine::Ref<engine::GameObject> _projectileModel;
  std::string _sfxString;

  const std::string& SFXString() const { return _sfxString; }
  bool IsDoingRoutine() const { return _isDoingRoutine; }
  const std::vector<engine::Vector3>& LandablePoints() const { return _landablePoints; }
  const ProjectileAttackParamaters& Parameters() const { return _projectileAttackParameters; }
  bool IsSpinning() const { return _spin.IsActive(); }

  void Init(const ProjectileAttackParamaters& projectileParameters);
  void InitialiseAndAttackDamageable(Damageable& damageable, float baseDamageAmount, float damageMultiplier,
                                     bool isCriticalHit, const ProjectileAttackParamaters& projectileParameters,
                                     Completion callback = {});
  void InitialiseAndFlyToTarget(engine::Vector3 target, const ProjectileAttackParamaters& projectileParameters,
                                Completion callback) override;

  engine::Routine AirbourneAttackRoutine(engine::Ref<Damageable> damageable, float damageAmount, float damageMultiplier,
                                         bool isCriticalHit, float speed, float height, Completion callback,
                                         std::optional<engine::Vector3> target);
  engine::Routine BounceAttackRoutine(engine::Ref<Damageable> damageable, float damageAmount, float damageMultiplier,
                                      bool isCriticalHit, float speed, float height, Completion callback);
  // One arc over `sineFrequency` ÷ `moveSpeed` seconds; with a tracked transform it homes,
  // and once that is gone it keeps to where it was last seen.
  engine::Routine SinusoidalMovementRoutine(float sineFrequency, float moveSpeed, float sineAmplitude,
                                            engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                            engine::Ref<engine::Transform> targetTransform);
  // The hops of a bounce from `start` toward `target`: from the ground hits in the way, or
  // every 6 units over open ground; in the order they are flown.
  void BuildHopPoints(engine::Vector3 start, engine::Vector3 target);
  // Appends the points every 6 units strictly between start and end; `distanceToTravel`
  // plays no part.
  void CreatePointsInbetweenOpenSpace(engine::Vector3 start, engine::Vector3 end, float distanceToTravel = 0);
  void AddDamageToDamageable(Damageable* damageable, float damageAmount, float damageMultiplier, bool isCriticalHit);
  // An endless spin of the model, degrees per second about its own axes.
  void Rotate(engine::Vector3 localRotationSpeed);
  void StopSpin();
  void ToggleTrail(bool toggle);
  void ToggleModelActive(bool toggle);

  void OnDisable() override;

 private:
  // Where the landing's area damage runs: the section the character aims in.
  static void AreaDamageAt(engine::Vector3 centre, float amount, const ProjectileAttackParamaters& parameters);
  void ReturnToPoolAfterImpact();

  bool _isDoingRoutine = false;
  ProjectileAttackParamaters _projectileAttackParameters;
  std::vector<engine::Vector3> _landablePoints;
  engine::Tween _spin;
  engine::RoutineHandle _flight;
};

// The thrown objects the enemies' configurations name ("Arrow", "Frog-Spit").
void RegisterThrownObjectTemplates();

}  // namespace Quenzo
