/*
 * Flies one rocket with a routine and a move tween. Fire starts FireRoutine, which finds the end
 * point by a ray cast and waits for the tween, while each tween update calls ContactStep to damage
 * what stands in the cell under the rocket. _doingRoutine is what the owning brick polls: it goes
 * up at Fire and comes down at the routine's end or in StopFlight. Init has to come before Fire,
 * because it builds the ids by which StopFlight ends the tweens.
 */
#include "level/objects/bricks/Rocket.h"

#include "combat/BattleServices.h"
#include "config/BrickConfig.h"
#include "config/EnemyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"

namespace Quenzo {

void Rocket::Init() {
  SetModelActive(true);
  if (!_initialised) {
    const std::string id = std::to_string(gameObject().GetInstanceID());
    _moveTweenID = "MoveRocketTween" + id;
    _modelRotateTweenID = "ModelRotateTween" + id;
    _initialLocalPosition = transform().localPosition();
    _initialLocalRotation = transform().localRotation();
    if (auto* model = _model.Get()) _initialModelLocalRotation = model->transform().localRotation();
    _initialised = true;
    StopFlight();
    return;
  }
  // The flight is stopped before the pose is put back, as a live move tween would go on writing
  // the position.
  StopFlight();
  transform().SetLocalPosition(_initialLocalPosition);
  transform().SetLocalRotation(_initialLocalRotation);
  if (auto* model = _model.Get()) model->transform().SetLocalRotation(_initialModelLocalRotation);
}

void Rocket::StopFlight() {
  if (_fireRoutine.IsRunning()) StopRoutine(_fireRoutine);
  _fireRoutine.Reset();
  engine::Tween::KillById(_moveTweenID);
  engine::Tween::KillById(_modelRotateTweenID);
  // A routine stopped from outside does not reach its own last lines, so the flag is lowered here
  // too; left up, it would keep the brick waiting.
  _doingRoutine = false;
}

void Rocket::SetModelActive(bool active) {
  if (auto* model = _model.Get()) model->SetActive(active);
}

void Rocket::Fire(LevelSection& section) {
  if (!gameObject().activeInHierarchy()) return;
  StopFlight();
  _doingRoutine = true;
  _fireRoutine = StartRoutine(FireRoutine(engine::Ref<LevelSection>(&section)));
}

engine::Routine Rocket::FireRoutine(engine::Ref<LevelSection> sectionRef) {
  _doingRoutine = true;
  bool explodeSound = true;
  const engine::Vector3 from = transform().position();
  const engine::Vector3 forward = transform().forward();
  // The section's length along z is the reach of the ray. It stays 0 without a section or bounds,
  // and then no ray is cast.
  float depth = 0;
  if (auto* section = sectionRef.Get())
    if (auto* bounds = section->Bounds())
      if (const auto* generator = bounds->GetBoundsGenerator())
        depth = static_cast<float>(generator->FullSectionBoundsIntWorld().size.z);
  // Without a wall to hit, the rocket flies the full 50 units, 5 seconds at cSpeed, and ends
  // without the smash sound.
  engine::Vector3 end = from + forward * cNoBoundsReach;
  const int layer = engine::LayerMask::NameToLayer("EnviromentBounds");
  engine::RaycastHit hit;
  // The layer is tested first because a shift by a negative count is undefined.
  if (layer >= 0 && depth > 0 && engine::Physics::Raycast(from, forward, hit, depth, 1 << layer))
    end = hit.point;
  else
    explodeSound = false;
  Battle::PlaySound("RocketBrick", 1);

  // A wall 12 units away gives 1.2 seconds; the linear ease keeps the speed even along the way.
  const float duration = engine::Distance(from, end) / cSpeed;
  // The update callback holds references it can check, since the rocket or the section may be gone
  // while the tween still runs.
  engine::Ref<Rocket> self(this);
  _moveTween = engine::Tween::Move(transform(), end, duration)
                   .SetEase(engine::Ease::Linear)
                   .SetId(_moveTweenID)
                   .OnUpdate([self, sectionRef] {
                     auto* rocket = self.Get();
                     auto* section = sectionRef.Get();
                     if (rocket && section) rocket->ContactStep(*section);
                   });
  co_await _moveTween;

  if (auto* vfx = _explodeVFX.Get()) vfx->Play();
  Battle::PlaySound("RocketBrick", 0);
  if (explodeSound) Battle::PlaySound("BrickSmash", static_cast<int>(BrickMaterialSFXType::Explosive));
  engine::Tween::KillById(_modelRotateTweenID);
  if (auto* model = _model.Get()) {
    engine::Tween::KillTweensOf(&model->transform());
    model->SetActive(false);
  }
  _doingRoutine = false;
  _fireRoutine.Reset();
}

void Rocket::ContactStep(LevelSection& section) {
  const engine::Vector3 p = transform().position();
  // World position to section cell: z 13.6 rounds to 14, and with the section's own cell at z 10
  // the lookup asks for 4.
  const engine::Vector3Int world{engine::Mathf::RoundToInt(p.x), engine::Mathf::RoundToInt(p.y),
                                 engine::Mathf::RoundToInt(p.z)};
  Hittable* target = section.GetDamageableAtPosition(world - section.WorldCell());
  // The spin comes before the test for a target, so the rocket also turns over empty cells: 600
  // degrees a second, or 10 in a frame of 1/60 second.
  if (auto* model = _model.Get())
    model->transform().SetLocalRotation(
        model->transform().localRotation() *
        engine::Quaternion::AngleAxis(600 * engine::Time::deltaTime(), engine::Vector3::forward));
  if (!target) return;
  const auto* enemy = target->GetComponent<BoardEnemy>();
  // A boss with a starting health of 20 loses 2.5 per update; the cast to float keeps the
  // fraction.
  if (enemy && enemy->Config() && enemy->Config()->IsBoss) {
    // A boss is worn down for every frame over its cell, not destroyed at once.
    target->AddDamage(static_cast<float>(target->StartingHealth()) / 8, DamageType::Standard, std::nullopt, false);
    return;
  }
  // The damage equals the whole remaining health. Targets that are dead or still falling are
  // passed over.
  if (target->Alive() && !target->IsFallingY())
    target->AddDamage(target->Health(), DamageType::Standard, std::nullopt, false);
}

}  // namespace Quenzo
