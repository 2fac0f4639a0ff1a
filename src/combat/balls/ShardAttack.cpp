/*
 * Runs one attack as a coroutine: physics throws the shard up for 0.7 s, it hangs for 0.35 s and a
 * 0.6 s tween brings it down, so the damage lands about 1.65 s after the call. AttackDamageable
 * starts the sequence, and Update keeps the shadow under the shard at a fixed height meanwhile.
 */
#include "combat/balls/ShardAttack.h"

#include "combat/BattleServices.h"
#include "combat/Damageable.h"
#include "combat/balls/BallKindSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

namespace {
constexpr float cShadowHeight = -0.48f;
}  // namespace

void ShardAttack::Update() {
  if (auto* shadow = _blobShadow.Get()) {
    const engine::Vector3 p = transform().position();
    shadow->transform().SetPosition({p.x, cShadowHeight, p.z});
  }
}

// The dive tween moves the transform on its own, so it is ended here; left running, it could drag
// a shard the pool has already taken back.
void ShardAttack::OnDisable() { engine::Tween::KillTweensOf(&transform()); }

void ShardAttack::AttackDamageable(Damageable& damageable, float damageAmount, bool isCriticalHit,
                                   DamageType damageType, std::function<void()> onComplete) {
  StopRoutine(_attack);
  _attack = StartRoutine(AttackRoutine(engine::Ref<Damageable>(&damageable), damageAmount, isCriticalHit, damageType,
                                       std::move(onComplete)));
}

engine::Routine ShardAttack::AttackRoutine(engine::Ref<Damageable> damageable, float damageAmount, bool isCriticalHit,
                                           DamageType damageType, std::function<void()> onComplete) {
  // The leap.
  if (auto* body = _rigidbody.Get()) {
    // The hang of an earlier attack leaves the body kinematic and without gravity; both must be
    // undone first, as a kinematic body ignores the throw.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->SetVelocity(engine::Vector3::up * engine::Random::Range(12.0f, 17.0f) +
                      engine::Vector3::right * static_cast<float>(engine::Random::Range(-3, 3)));
    body->SetAngularVelocity(engine::Random::insideUnitSphere() * engine::Random::Range(0.0f, 40.0f));
  }
  ToggleParticleTrails(false);
  ToggleTrailRenderer(true);
  co_await engine::WaitForSeconds(0.7f);

  // The hang.
  Battle::PlaySound("ShardAttack");
  ToggleTrailRenderer(false);
  if (auto* body = _rigidbody.Get()) {
    body->SetUseGravity(false);
    // Physics has to let go of the body before the dive, or it would work against the tween.
    body->SetIsKinematic(true);
    body->SetVelocity(engine::Vector3::zero);
    body->SetAngularVelocity(engine::Vector3::zero);
  }
  ToggleParticleTrails(true);
  co_await engine::WaitForSeconds(0.35f);

  // The dive, to where the target stands now; a target gone meanwhile is dived at where
  // the shard last knew it.
  engine::Vector3 target = transform().position();
  // Read once: a target that walks away during the 0.6 s dive is not followed, though it still
  // takes the damage.
  if (auto* d = damageable.Get()) target = d->transform().position();
  engine::Tween dive = engine::Tween::Move(transform(), target, 0.6f);
  dive.SetEase(engine::Ease::InQuint);
  co_await dive;

  BallKindSupport::PlayPooledEffect(_impactParticlePrefab, target);
  // Looked up again, since the target may vanish during the dive; the sound, shake and callback
  // follow either way.
  if (auto* d = damageable.Get()) d->AddDamage(damageAmount, damageType, std::nullopt, isCriticalHit);
  Battle::PlaySound("CrystalShardSmash");
  engine::CameraShake::ShakeAllCameras();
  // Comes last because the user may return the shard to the pool in here.
  if (onComplete) onComplete();
}

void ShardAttack::ToggleTrailRenderer(bool on) {
  if (auto* trail = _trailRenderer.Get()) trail->emitting = on;
}

void ShardAttack::ToggleParticleTrails(bool on) {
  auto* particles = _trailParticles.Get();
  if (!particles) return;
  if (on)
    particles->Play();
  else
    particles->Stop();
}

}  // namespace Quenzo
