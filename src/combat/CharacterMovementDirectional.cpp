/*
 * Separates steering from motion: callers record a direction and a facing, and Update turns them
 * into position and rotation once a frame. The recorded move is used up by Update, so steering has
 * to be given again for the next frame, while the desired forward lasts until it is replaced.
 */
#include "combat/CharacterMovementDirectional.h"

#include <algorithm>

#include "combat/Character.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Quenzo {

void CharacterMovementDirectional::MoveInDirection(float x, float z, std::optional<engine::Vector3> facingOverride) {
  _move = {x, 0, z};
  // Shorter input is kept for slow movement: (0.3, 0.4) gives half speed, while (3, 4) is cut to
  // (0.6, 0.8) and gives full speed.
  if (_move.SqrMagnitude() > 1) _move = _move.Normalized();
  _moveGiven = true;
  if (facingOverride)
    SetDesiredForward(*facingOverride);
  else if (_move.SqrMagnitude() > 1e-10f)
    SetDesiredForward(_move);
}

void CharacterMovementDirectional::Stop() {
  // The facing is left alone, so a stopped character keeps looking the same way.
  _move = engine::Vector3::zero;
  _velocity = engine::Vector3::zero;
  _moveGiven = false;
}

void CharacterMovementDirectional::SetDesiredForward(engine::Vector3 forward) {
  forward.y = 0;
  // A forward with almost no length on the ground, such as one pointing straight up, has no
  // direction to normalise and leaves the old facing in place.
  if (forward.SqrMagnitude() > 1e-10f) _desiredForward = forward.Normalized();
}

float CharacterMovementDirectional::Speed() const {
  auto* finder = ConfigFinder::Instance();
  auto* player = finder ? finder->PlayerConfig() : nullptr;
  auto* character = GetComponent<Character>();
  const bool walking = character && character->GetCharacterMovementType() == CharacterMovementType::Walk;
  if (!player) return walking ? 4.0f : 9.0f;
  return walking ? player->PlayerWalkSpeed : player->PlayerSpeed;
}

void CharacterMovementDirectional::Update() {
  _velocity = _moveGiven ? _move * Speed() : engine::Vector3::zero;
  _moveGiven = false;
  auto& t = transform();
  if (_velocity.SqrMagnitude() > 0) t.SetPosition(t.position() + _velocity * engine::Time::deltaTime());
  if (_desiredForward.SqrMagnitude() > 0) t.SetRotation(engine::Quaternion::LookRotation(_desiredForward));
}

}  // namespace Quenzo
