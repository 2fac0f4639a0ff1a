/*
 * The first hit sets _activatedFlameThrower, fires one burst at everything in reach and switches
 * the brick to its lit look. From then on the flag blocks further bursts and rolling, and makes
 * the next pre-roll break the brick. Init clears the flag and puts the unlit look back. Balls are
 * never turned aside, because bounce and damage are answered separately.
 */
#include "level/objects/bricks/FlameThrowerBrick.h"

#include <vector>

#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/DamageableStates.h"
#include "combat/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "level/objects/BrickModelParts.h"
#include "level/objects/effects/EffectComponents.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"

namespace Quenzo {

void FlameThrowerBrick::Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) {
  Brick::Init(brickData, levelSection);
  _activatedFlameThrower = false;
  if (auto* lit = _flameThrowerActivationLightOn.Get()) lit->SetActive(false);
  if (auto* unlit = _flameThrowerActivationLightOff.Get()) unlit->SetActive(true);
  SetSpinning(false);
  // Undoes the angle an earlier spin may have left on the model.
  if (auto* model = _model.Get()) model->transform().SetLocalRotation(engine::Quaternion::identity);
}

float FlameThrowerBrick::AddDamage(float /*damageAmount*/, DamageType /*damageType*/,
                                   std::optional<DamageableStateParams> /*stateParams*/, bool /*isCriticalHit*/) {
  if (!_activatedFlameThrower && Alive()) {
    // Marked first: a burst that reaches back here must not fire a second one.
    _activatedFlameThrower = true;
    AttackDamageablesInRadius();
    ActivateBrick();
  }
  return 0;
}

// Reports no bounce and hands the ball its own direction back, so it flies on; the burst is set
// off by AddDamage, not here.
void FlameThrowerBrick::GetBounceData(BounceData& record, Projectile& /*projectile*/, engine::Vector3 /*hitPosition*/,
                                      engine::Vector3 hitDirection, engine::Vector3 /*normal*/,
                                      bool /*isAimingTrigger*/) {
  record.MadeBounce = false;
  record.BounceDirection = hitDirection;
  record.ExplodeBomb = false;
}

void FlameThrowerBrick::ActivateBrick() {
  Brick::ActivateBrick();
  if (auto* c = Collider()) c->SetEnabled(true);
  if (auto* lit = _flameThrowerActivationLightOn.Get()) lit->SetActive(true);
  if (auto* unlit = _flameThrowerActivationLightOff.Get()) unlit->SetActive(false);
  if (auto* vfx = _activateParticleVFX.Get()) vfx->Play();
  SetSpinning(true);
}

// Works for an unfired brick too, which is how the section's completion breaks one that was never
// touched. The Alive check makes a second call do nothing, for example when the section completes
// after the pre-roll already broke the brick. Kill comes last, once flames, spin and the special
// routine flag are cleared.
void FlameThrowerBrick::DeActivateBrick() {
  if (!Alive()) return;
  Brick::DeActivateBrick();
  if (auto* vfx = _flameThrowerVFX.Get()) vfx->Stop();
  SetSpinning(false);
  SetIsDoingSpecialRoutine(false);
  Kill();
}

void FlameThrowerBrick::PreBrickRoll() {
  Brick::PreBrickRoll();
  if (_activatedFlameThrower) DeActivateBrick();
}

void FlameThrowerBrick::RollBrick(int rollCount) {
  // A fired brick stays in its cell: the base roll is skipped, and the special routine flag is
  // cleared here instead.
  if (_activatedFlameThrower) {
    SetIsDoingSpecialRoutine(false);
    return;
  }
  Brick::RollBrick(rollCount);
}

// Collects living bricks and enemies within the radius on the brick's own grid level, then gives
// each one direct fire hit together with a burning state. The flames play even when there is no
// section to search.
void FlameThrowerBrick::AttackDamageablesInRadius() {
  if (auto* vfx = _flameThrowerVFX.Get()) vfx->Play();
  auto* section = Section();
  if (!section) return;
  const engine::Vector3 centre = Position();
  const int level = GridPosition().y;
  // The targets first, as a copy: a burnt target's death changes the board's lists.
  std::vector<engine::Ref<Hittable>> targets;
  if (auto* bricks = section->Bricks())
    for (Brick* b : bricks->GetAliveBricksInRadius(centre, static_cast<float>(_flameThrowerRadius), level))
      targets.emplace_back(b);
  if (auto* enemies = section->Enemies())
    for (BoardEnemy* e : enemies->GetAliveEnemiesInRadius(centre, _flameThrowerRadius, level)) targets.emplace_back(e);

  // Stays 0 if the player's controller, character or properties are absent; targets are then still
  // hit, with 0. The configured DPS is only the input: the fire damage the properties return for
  // it serves both as the direct hit and as the burning state's DPS.
  float damage = 0;
  if (auto* controller = _playerController.Get())
    if (auto* character = controller->Character())
      if (auto* properties = character->CharacterProperties())
        damage = properties->GetDamageForDamageType(DamageType::Fire, _flameThrowerDamageableStateParameters.DPS).first;
  DamageableStateParams burning;
  burning.Duration = _flameThrowerDamageableStateParameters.Duration;
  burning.StateType = _flameThrowerDamageableStateParameters.StateType;
  burning.DPS = damage;
  for (const auto& ref : targets) {
    Hittable* target = ref.Get();
    // The reference is empty if an earlier hit removed the target. Other flame throwers are left
    // out, since damage would set them off and one touch would run through a whole group.
    if (!target || target == this || target->GetComponent<FlameThrowerBrick>()) continue;
    // A target that already has any state gets neither the burn nor the direct hit.
    if (auto* states = target->DamagebleStates(); states && states->HasAnyState()) continue;
    target->AddDamage(damage, DamageType::Fire, burning, false);
  }
  if (gameObject().activeInHierarchy()) StartRoutine(StopFlamesAfter(1));
}

// The effect is looked up again after the wait, as it may be gone by then. DeActivateBrick also
// stops it, so a brick that breaks early doesn't depend on this timer.
engine::Routine FlameThrowerBrick::StopFlamesAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (auto* vfx = _flameThrowerVFX.Get()) vfx->Stop();
}

void FlameThrowerBrick::SetSpinning(bool spinning) {
  if (auto* spinner = _simpleRotate.Get()) spinner->SetEnabled(spinning);
}

void FlameThrowerBrick::DressModel(engine::GameObject& model) {
  // A squat grey burner; a dark nozzle cap until it fires, a flame-red one after.
  for (auto* renderer : model.GetComponents<engine::MeshRenderer>()) renderer->SetEnabled(false);
  BrickModelParts::Add(model, "Burner", engine::PrimitiveType::Cylinder, {0, -0.1f, 0}, {0.8f, 0.4f, 0.8f},
                       {0.45f, 0.45f, 0.5f, 1});
  _flameThrowerActivationLightOff = BrickModelParts::Add(model, "CapUnlit", engine::PrimitiveType::Sphere, {0, 0.3f, 0},
                                                         {0.5f, 0.35f, 0.5f}, {0.2f, 0.15f, 0.1f, 1});
  auto* lit = BrickModelParts::Add(model, "CapLit", engine::PrimitiveType::Sphere, {0, 0.35f, 0}, {0.6f, 0.5f, 0.6f},
                                   {1, 0.35f, 0.05f, 1});
  // A child of the lit cap, so switching the cap on or off takes the flame with it.
  BrickModelParts::Add(*lit, "Flame", engine::PrimitiveType::Capsule, {0, 0.8f, 0}, {0.5f, 0.8f, 0.5f},
                       {1, 0.8f, 0.1f, 1});
  lit->SetActive(false);
  _flameThrowerActivationLightOn = lit;
  // The spinner sits on the model and not on the brick, so only the look turns.
  auto* spinner = model.AddComponent<SimpleRotate>();
  spinner->rotateVector = {0, 180, 0};
  spinner->SetEnabled(false);
  _simpleRotate = spinner;
}

}  // namespace Quenzo
