/*
 * Answers a ball's hit with a throw at a set angle instead of a reflection off the struck face.
 * GetBounceData does the work: it centres the ball on the model, fills the record with a direction
 * and a new ray start, and moves the shot index on. SteerMegaBomb borrows the same routine for
 * bombs, so balls and bombs advance one shared index. Damage changes nothing here, and the brick
 * ends through DeActivateBrick.
 */
#include "level/objects/bricks/RandomizerBrick.h"

#include "combat/BattleServices.h"
#include "combat/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "level/objects/BrickModelParts.h"

namespace Quenzo {

float RandomizerBrick::AddDamage(float /*damageAmount*/, DamageType /*damageType*/,
                                 std::optional<DamageableStateParams> /*stateParams*/, bool /*isCriticalHit*/) {
  return 0;
}

void RandomizerBrick::GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 /*hitPosition*/,
                                    engine::Vector3 /*hitDirection*/, engine::Vector3 /*normal*/,
                                    bool isAimingTrigger) {
  // The aiming preview passes over it as if it were not there.
  if (isAimingTrigger) {
    // Leaving here keeps the shot index, the ball's place and the model's tween untouched, so
    // aiming uses up no turn of the cycle.
    record.MadeBounce = false;
    record.BounceDirection = engine::Vector3::zero;
    return;
  }
  engine::Transform* model = _modelTransform.Get();
  if (!model && _model) model = &_model->transform();
  if (model) {
    // The earlier punch is ended before the scale is read: a scale read in mid-punch would be put
    // back as the resting one.
    engine::Tween::KillTweensOf(model, true);
    const engine::Vector3 scale = model->localScale();
    projectile.transform().SetPosition(model->position());
    engine::Ref<engine::Transform> ref(model);
    engine::Tween::PunchScale(*model, {0.1f, 0.1f, 0.1f}, 0.1f, 0, 1).OnComplete([ref, scale] {
      if (auto* t = ref.Get()) t->SetLocalScale(scale);
    });
  }
  // Index 1 with an extra of 3 gives 45 - 90 + 3 = -42 degrees, index 2 gives 3 and index 3 gives
  // 48.
  const float angle = SendOutAngle(_shotDirectionIndex, engine::Random::Range(0.5f, 5.0f));
  const engine::Vector3 direction = engine::Quaternion::AngleAxis(angle, engine::Vector3::up) * -transform().forward();
  // Steps 1 to 2, 2 to 3, and 3 back to 1, since 3 % 3 + 1 is 1.
  _shotDirectionIndex = _shotDirectionIndex % 3 + 1;
  if (_playMelody) Battle::PlaySound("TrumpetCannon");
  record.MadeBounce = true;
  record.BounceDirection = direction;
  record.UseNewRayStart = true;
  record.NewRayStart = transform().position();
  record.ExplodeBomb = false;
}

MegaBombCourse RandomizerBrick::SteerMegaBomb(Projectile& bomb, engine::Vector3 rayDirection,
                                              const engine::RaycastHit& hit, engine::Vector3 /*direction*/) {
  if (!Alive()) return {false, engine::Vector3::zero, std::nullopt};
  // The bomb's throw goes through a scratch record, of which just the direction is passed on.
  BounceData record;
  record.Reset();
  GetBounceData(record, bomb, hit.point, rayDirection, hit.normal, false);
  return {false, record.BounceDirection, std::nullopt};
}

void RandomizerBrick::DeActivateBrick() {
  if (auto* model = _model.Get()) model->SetActive(false);
  if (auto* c = Collider()) c->SetEnabled(false);
  SetIsDoingSpecialRoutine(false);
  PlayBreakVFX();
  if (Alive()) Kill();
}

void RandomizerBrick::DressModel(engine::GameObject& model) {
  // A round bumper on a low plinth, a fin showing the back it sends balls out of.
  for (auto* renderer : model.GetComponents<engine::MeshRenderer>()) renderer->SetEnabled(false);
  BrickModelParts::Add(model, "Plinth", engine::PrimitiveType::Box, {0, -0.4f, 0}, {0.9f, 0.2f, 0.9f},
                       {0.3f, 0.3f, 0.35f, 1});
  auto* bumper = BrickModelParts::Add(model, "Bumper", engine::PrimitiveType::Sphere, {0, 0.05f, 0},
                                      {0.85f, 0.85f, 0.85f}, _colour);
  auto* rotator = engine::GameObject::Create("Rotator", &bumper->transform());
  BrickModelParts::Add(*rotator, "Fin", engine::PrimitiveType::Box, {0, 0, -0.5f}, {0.15f, 0.4f, 0.3f},
                       {1, 0.9f, 0.2f, 1});
  // The hit punch scales this transform, so the bumper and its fin jump while the plinth stays
  // still.
  _modelTransform = &bumper->transform();
  _rotatorTransform = &rotator->transform();
}

}  // namespace Quenzo
