// How steering and aiming reach the character's movement, its turning and its placement.
#include "combat/AimingGuide.h"
#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "combat/CharacterMovementDirectional.h"
#include "combat/CharacterProjectiles.h"
#include "combat/Projectile.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

namespace {
// The squared length is compared, so a vector shorter than 0.00001 counts as zero.
bool IsZero(engine::Vector3 v) { return v.SqrMagnitude() < 1e-10f; }
}  // namespace

// Stores the raw input first, so _inputDirection is up to date even when the mode or the wait for
// the turn stops the movement below. An input of zero is stored but moves nothing.
void Character::SetMovementDirection(float x, float y) {
  _inputDirection = {x, 0, y};
  if (_characterMode != CharacterMode::Running && _characterMode != CharacterMode::Aiming) return;
  if (_waitingForPlayerTurn || IsZero(_inputDirection)) return;
  // Both vectors are normalised, so the dot is the cosine of the angle between them: below -0.6
  // means steering more than about 127 degrees away from the bricks. With bricks at (0,0,1), input
  // (0,-1) gives -1 and leaves aiming, while (1,0) gives 0 and does not.
  if (engine::Dot(_directionToBricks.Normalized(), _inputDirection.Normalized()) < -0.6f) EnterRunningMode();
  if (auto* movement = _characterMovement.Get()) movement->MoveInDirection(_inputDirection.x, _inputDirection.z);
}

void Character::AimTouchMode(float x, float y) {
  if (_characterMode != CharacterMode::Aiming) return;
  AimInDirection({x, 0, y});
}

// Unlike AimTouchMode, a direction pointing away from the bricks ends aiming, and the same input
// is passed on as movement so the push is not lost.
void Character::Aim(float x, float y) {
  if (_characterMode != CharacterMode::Aiming) return;
  const engine::Vector3 d(x, 0, y);
  if (engine::Dot(_directionToBricks.Normalized(), d.Normalized()) < 0) {
    EnterRunningMode();
    SetMovementDirection(x, y);
    return;
  }
  AimInDirection(d);
}

void Character::AimInDirection(engine::Vector3 direction) {
  // Stored before the guide is looked up, because FireProjectiles launches along this value even
  // when there is no guide.
  _aimDirection = direction;
  // A negligible push that turns the character toward the aim.
  if (auto* movement = _characterMovement.Get()) movement->MoveInDirection(direction.x * 0.001f, direction.z * 0.001f);
  auto* guide = _aimingGuide.Get();
  auto* projectiles = _characterProjectiles.Get();
  if (!guide) return;
  std::vector<Projectile*> balls;
  if (projectiles)
    for (const auto& ball : projectiles->EquipedProjectiles())
      if (ball) balls.push_back(ball.Get());
  guide->Aim(direction, _activeAimingTrigger.Get(), balls);
}

// Moves sideways only, facing forward; y just feeds the result. False comes back only in the
// shielding mode, with y below -0.5 and no turn being waited for.
bool Character::SheildInDirection(float x, float y) {
  if (_characterMode != CharacterMode::Sheilding) return true;
  const auto* game = Config();
  const float speed = game ? game->ShieldMovementSpeed : 4.0f;
  if (auto* movement = _characterMovement.Get()) movement->MoveInDirection(x * speed, 0, engine::Vector3::forward);
  return !(y < -0.5f && !_waitingForPlayerTurn);
}

void Character::FaceDirection(engine::Vector3 direction) {
  auto* movement = _characterMovement.Get();
  if (!movement) return;
  const engine::Vector3 from = movement->DesiredForward();
  // The tween outlives this call, so it holds a Ref and skips its steps once the movement is gone.
  engine::Ref<CharacterMovementDirectional> ref(movement);
  engine::Tween::Float(0, 1, 0.25f, [ref, from, direction](float t) {
    if (auto* m = ref.Get()) m->SetDesiredForward(engine::Lerp(from, direction, t));
  });
}

void Character::MakeCharacterFaceForward() {
  auto* trigger = _activeAimingTrigger.Get();
  if (!trigger) return;
  // The trigger's plane normal is reversed and flattened: a normal of (0,0,-1) makes the character
  // face (0,0,1).
  engine::Vector3 d = trigger->Plane().normal * -1.0f;
  d.y = 0;
  FaceDirection(d);
}

void Character::Reset(engine::Vector3 position, engine::Quaternion rotation) {
  transform().SetPosition(position);
  transform().SetRotation(rotation);
  FaceDirection(rotation * engine::Vector3::forward);
  _characterMode = CharacterMode::Running;
  if (auto* body = _rigidbody.Get()) {
    body->SetVelocity(engine::Vector3::zero);
    body->SetAngularVelocity(engine::Vector3::zero);
  }
  if (auto* movement = _characterMovement.Get()) movement->Stop();
  _activeAimingTrigger = nullptr;
  _collected = 0;
  if (auto* guide = _aimingGuide.Get()) guide->ResetAimingGuide();
  if (auto* shield = _shieldCollider.Get()) shield->SetActive(false);
  // Ends the turn's coroutines, which would otherwise go on acting on the character in its new
  // place.
  StopCharacterGameFlowLogic();
  _waitingForPlayerTurn = false;
}

void Character::SetCharacterMovementOverride(bool isOverride, CharacterMovementType type) {
  _hasMovementOverride = isOverride;
  _characterMovementType = type;
  // Switching the override off returns to running; switching it on leaves the mode as it is.
  if (!isOverride) _characterMode = CharacterMode::Running;
}

}  // namespace Quenzo
