#pragma once
#include <functional>

#include "config/DamageKinds.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace Quenzo {

class Damageable;

// A crystal shard: it leaps up, hangs a moment and dives at its target, dealing its damage
// where the target stands when the dive begins. Its user takes it from the pool and gives
// it back in `onComplete`.
class ShardAttack : public engine::Component {
 public:
  // ---------------------------------------------------------------- set on the object template
  std::string _impactParticlePrefab;
  engine::Ref<engine::ParticleSystem> _trailParticles;
  engine::Ref<engine::TrailRenderer> _trailRenderer;
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<engine::GameObject> _blobShadow;

  void Update() override;
  void OnDisable() override;

  void AttackDamageable(Damageable& damageable, float damageAmount, bool isCriticalHit, DamageType damageType,
                        std::function<void()> onComplete);
  void ToggleTrailRenderer(bool on);
  void ToggleParticleTrails(bool on);

 private:
  engine::Routine AttackRoutine(engine::Ref<Damageable> damageable, float damageAmount, bool isCriticalHit,
                                DamageType damageType, std::function<void()> onComplete);

  engine::RoutineHandle _attack;
};

}  // namespace Quenzo
