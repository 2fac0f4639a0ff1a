/*
 * Steers a character by sliding an aim point and pushing the character towards it frame by frame,
 * in two coroutines that share StepTowards and the aim point. The way in, tracked by _running,
 * ends within cArriveDistance of the destination and calls onArrived with the override still on.
 * The way out needs the target stored by an earlier way in; it turns the override off when it ends
 * and forgets the target.
 */
#include "progression/CharacterMovementOverrideRoutines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/CharacterMovementDirectional.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Quenzo {

using engine::Vector3;

namespace {
float HorizontalDistance(Vector3 a, Vector3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

void CharacterMovementOverrideRoutines::Start() {
  // A character already given through Init is kept; the lookup on the own object is only the
  // fallback.
  if (!_character)
    if (auto* character = GetComponent<Character>()) Init(*character);
}

void CharacterMovementOverrideRoutines::Init(Character& character) { _character = &character; }

// Projects the point on an endless line: t is not clamped, so the result may lie behind the
// origin. With origin (0,0,0), direction (0,0,2) and point (3,0,4), d is (0,0,1), t is 4 - 0.2 =
// 3.8 and the result (0,0,3.8). A direction of nearly no length gives the origin itself.
Vector3 CharacterMovementOverrideRoutines::NearestPointOnLine(Vector3 origin, Vector3 direction, Vector3 point) {
  const Vector3 d = direction.Magnitude() > 1e-5f ? direction.Normalized() : Vector3::zero;
  const float t = engine::Dot(point - origin, d) - 0.2f;
  return origin + d * t;
}

void CharacterMovementOverrideRoutines::OverrideCharacterMovementTowardsDestination(engine::Transform* target,
                                                                                    CharacterMovementType type,
                                                                                    Vector3 destination,
                                                                                    std::function<void()> onArrived) {
  if (_running.IsRunning()) {
    engine::Log::Error("Character is still moving to destination, stopping routine and starting a new routine");
    // The move stopped here never calls its own onArrived.
    StopRoutine(_running);
  }
  // Stored before the routine starts, because MoveTowardsRoutine reads it to place the first aim
  // point. A null target is allowed.
  _lastTransformTarget = target;
  _running = StartRoutine(MoveTowardsRoutine(type, destination, std::move(onArrived)));
}

// The last target is kept, so the character can still be walked away from it afterwards.
void CharacterMovementOverrideRoutines::StopMovingTowardsDestination() {
  StopRoutine(_running);
  _running.Reset();
}

void CharacterMovementOverrideRoutines::OverrideCharacterMovementAwayFromLastDestination() {
  if (!_lastTransformTarget) {
    engine::Log::Error("Character does not have previous override Destination");
    return;
  }
  StartRoutine(MoveAwayRoutine());
}

void CharacterMovementOverrideRoutines::StepTowards(Vector3 to) {
  Character* character = _character.Get();
  if (!character) return;
  const Vector3 at = character->transform().position();
  // At 2 units from the aim point the point moves at 5 / 2 = 2.5 units a second, at 0.5 units at
  // 10. The guard below avoids a division by zero and lets the point jump ahead.
  const float toAim = engine::Distance(at, _positionOnPlaneToDestination);
  // The nearer the character comes to the aim point, the faster the point runs ahead.
  const float step = toAim > 1e-6f ? 5.0f / toAim * engine::Time::deltaTime() : 1e6f;
  _positionOnPlaneToDestination = engine::MoveTowards(_positionOnPlaneToDestination, to, step);
  Vector3 direction = _positionOnPlaneToDestination - at;
  // Steering is flat: a height difference to the aim point must neither tilt nor shorten the push.
  direction.y = 0;
  const float left = direction.Magnitude();
  direction = left < 1e-5f ? Vector3::zero : direction / left;
  auto* movement = character->CharacterMovement();
  if (!movement) return;
  // A full stride past the aim point (a long frame, fast-forward) would circle it for ever.
  const float stride = movement->Speed() * engine::Time::deltaTime();
  // With a stride of 0.5 and 0.2 left, the share is 0.4 and the input is shortened to match.
  const float share = stride > left && stride > 0 ? left / stride : 1.0f;
  movement->MoveInDirection(direction.x * share, direction.z * share);
}

engine::Routine CharacterMovementOverrideRoutines::MoveTowardsRoutine(CharacterMovementType type, Vector3 destination,
                                                                      std::function<void()> onArrived) {
  Character* character = _character.Get();
  if (!character) co_return;
  character->SetCharacterMovementOverride(true, type);
  // The aim point slides to this position, so the destination is brought to the character's own
  // height.
  destination.y = character->transform().position().y;
  const engine::Transform& self = character->transform();
  if (engine::Transform* target = _lastTransformTarget.Get())
    _positionOnPlaneToDestination =
        NearestPointOnLine(target->position(), target->forward(), self.position() + self.forward());
  else
    _positionOnPlaneToDestination = self.position() + self.forward();
  // The character is checked again each frame, as it may go away between frames. The loop ends
  // then too, and onArrived still runs.
  while (_character && HorizontalDistance(_character->transform().position(), destination) > cArriveDistance) {
    // A cutscene holding the character (no way of moving at all) pauses the run.
    if (!_character->HasMovementOverride() || _character->GetCharacterMovementType() != CharacterMovementType::None)
      StepTowards(destination);
    co_await engine::NextFrame();
  }
  // Reset before the callback, so that an onArrived which starts the next move does not find this
  // one still running.
  _running.Reset();
  if (onArrived) onArrived();
}

engine::Routine CharacterMovementOverrideRoutines::MoveAwayRoutine() {
  Character* character = _character.Get();
  engine::Transform* target = _lastTransformTarget.Get();
  if (!character || !target) co_return;
  character->SetCharacterMovementOverride(true, CharacterMovementType::Running);
  const engine::Transform& self = character->transform();
  _positionOnPlaneToDestination =
      NearestPointOnLine(target->position(), target->forward(), self.position() + self.forward());
  // The way out ends on the line behind the target, cAwayDistance against its forward direction.
  const Vector3 away = target->position() - target->forward() * cAwayDistance;
  // A point behind a wall or past the battle's line is never reached: once the character
  // has stopped coming nearer for a while, it is handed back where it stands.
  float nearest = std::numeric_limits<float>::max();
  float still = 0;
  while (_character) {
    const Vector3 at = _character->transform().position();
    // Measured at the aim point's height instead of the character's, so standing higher or lower
    // than the target's line does not keep the character from arriving.
    const float left = engine::Distance(Vector3{at.x, _positionOnPlaneToDestination.y, at.z}, away);
    if (left <= cArriveDistance) break;
    // Only a gain of more than cProgressDistance restarts the clock: after 1.00, a distance of
    // 0.97 does not count but 0.94 does. Creeping or jittering against a wall therefore still runs
    // into the time limit.
    if (left < nearest - cProgressDistance) {
      nearest = left;
      still = 0;
    } else if ((still += engine::Time::deltaTime()) > cGiveUpSeconds) {
      engine::Log::Warning("[CharacterMovementOverrideRoutines] The way out is blocked; the character is handed back");
      break;
    }
    StepTowards(away);
    co_await engine::NextFrame();
  }
  if (_character) _character->SetCharacterMovementOverride(false, CharacterMovementType::Running);
  // Forgotten once used: another walk away needs a new walk to a target first.
  _lastTransformTarget = nullptr;
}

}  // namespace Quenzo
