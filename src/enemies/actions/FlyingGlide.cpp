/*
 * Moves a flying enemy in two halves that run side by side and share _followTarget. GlideRoutine
 * picks the destination, turns the body and runs the follow target there, while OnUpdate has the
 * derived class pull the body after that target through ChaseStep. The routine then watches the
 * body's own distance before it raises FinishedEvent, so the glide ends on where the body is and
 * not on where the target is. OnExit stops both halves.
 */
#include "enemies/actions/FlyingGlide.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "level/sections/LevelSection.h"
#include "platform/pathfinding/PathFollower.h"

namespace Quenzo {

namespace {
engine::Vector3 FlatGlide(engine::Vector3 v) { return {v.x, 0, v.z}; }
}  // namespace

void FlyingGlide::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Event("FailedEvent", FailedEvent);
}

// A missing config also gives 0, which holds the follow target still and pauses the settling
// clock.
float FlyingGlide::RunningSpeed(const Enemy& enemy) {
  const EnemyConfig* config = enemy.Config();
  if (!config || enemy.IsStunned()) return 0;
  return enemy.IsFriend() ? config->RunSpeedFriend : config->RunSpeed;
}

// A divisor of 4 closes a quarter of the gap. At 1 or below, 0 included, the whole gap is closed,
// so the body cannot overshoot and nothing is divided by 0.
float FlyingGlide::ChaseShare(float divisor) { return divisor > 1 ? 1 / divisor : 1; }

void FlyingGlide::OnEnter() {
  if (_routine.IsRunning()) {
    engine::Log::Error("[FlyingGlide] _behaviourCoroutine is not NULL");
    StopRoutine(_routine);
  }
  _routine = StartRoutine(GlideRoutine());
}

void FlyingGlide::OnUpdate() {
  Enemy* enemy = OwnEnemy();
  if (!enemy) return;
  ChaseStep(*enemy);
  AfterChase(*enemy);
}

void FlyingGlide::OnExit() {
  if (Enemy* enemy = OwnEnemy()) {
    enemy->StopAgent();
    if (auto* ai = enemy->AI()) ai->SetPath(nullptr);
  }
  // A glide left early must not go on to raise FinishedEvent for a state the graph has already
  // left.
  StopRoutine(_routine);
}

engine::Routine FlyingGlide::GlideRoutine() {
  Enemy* enemy = OwnEnemy();
  LevelSection* section = enemy ? enemy->Section() : nullptr;
  if (!enemy || !section) {
    // Reset before the event, so that an entry the event leads to does not find the old routine
    // still marked as running.
    _routine.Reset();
    Raise(FinishedEvent);
    co_return;
  }
  engine::Ref<Enemy> self(enemy);
  _destinationTarget = Destination(*section);
  _destinationTarget.y = FloorHeight(*enemy);
  _followTarget = enemy->transform().position();
  _followTarget.y = FollowHeight(*enemy);

  // Fixed for the whole glide. It is zero when the enemy is already over its destination, and then
  // both the turn and the run are skipped and only the settling loop remains.
  const engine::Vector3 direction = FlatGlide(_destinationTarget - enemy->transform().position()).Normalized();
  if (direction != engine::Vector3::zero) {
    const EnemyConfig* config = enemy->Config();
    const float turningSpeed = config && config->TurningSpeed > 0 ? config->TurningSpeed : 100.0f;
    // The tween lasts angle over turning speed: an angle of 90 at the fallback speed of 100 takes
    // 0.9 seconds.
    const float angle = engine::Angle(enemy->FlatFacingDirection(), direction);
    engine::Tween turn =
        engine::Tween::Rotate(enemy->transform(), engine::Quaternion::LookRotation(direction).EulerAngles(),
                              angle / turningSpeed)
            .SetEase(engine::Ease::InOutSine);
    co_await turn;
  }
  // The dot product stays positive while the destination is still ahead. The snap below makes the
  // gap zero, which ends the loop. A stunned enemy adds no step, so the loop waits with it.
  while (self && direction != engine::Vector3::zero &&
         engine::Dot(direction, FlatGlide(_destinationTarget - _followTarget).Normalized()) > 0) {
    const float speed = RunningSpeed(*self);
    _followTarget += direction * speed * engine::Time::deltaTime();
    // The target stops on the destination: a step past it would leave the body settling up to
    // a step beside its cell, for good once anything has pushed it off the straight line.
    if (engine::Dot(direction, FlatGlide(_destinationTarget - _followTarget)) <= 0) {
      _followTarget.x = _destinationTarget.x;
      _followTarget.z = _destinationTarget.z;
    }
    _followTarget.y = FollowHeight(*self);
    co_await engine::NextFrame();
  }
  // A body held away from its cell gives the glide up where it is, so the turn goes on; one
  // still closing in, however slowly at a low frame rate, is waited for.
  float closest = engine::Mathf::Infinity;
  // Seconds without progress, measured against the closest distance so far, so that swaying back
  // and forth does not restart the clock. A stun pauses the count without clearing it.
  float stalled = 0;
  while (self) {
    const float distance = engine::Distance(FlatGlide(self->transform().position()), FlatGlide(_destinationTarget));
    if (distance < cArrivalDistance) break;
    if (distance < closest - cSettleProgress) {
      closest = distance;
      stalled = 0;
    } else if (RunningSpeed(*self) > 0) {
      stalled += engine::Time::deltaTime();
    }
    if (stalled >= cSettleGiveUpSeconds) {
      const engine::Vector3 at = self->transform().position();
      engine::Log::Warning(fmt::format(
          "[FlyingGlide] '{}' gave up settling at ({:.2f}, {:.2f}), {:.2f} short of its destination ({:.2f}, {:.2f})",
          self->name(), at.x, at.z, distance, _destinationTarget.x, _destinationTarget.z));
      break;
    }
    co_await engine::NextFrame();
  }
  _routine.Reset();
  Raise(FinishedEvent);
}

float GetYLevelAtPoint(engine::Vector3 point, int layerMask, const engine::GameObject* ignored, float floor) {
  const auto hits =
      engine::Physics::SphereCastAll(point + engine::Vector3(0, 10, 0), 0.4f, engine::Vector3::down,
                                     engine::Mathf::Infinity, layerMask, engine::QueryTriggerInteraction::Ignore);
  const engine::RaycastHit* first = nullptr;
  // The nearest hit is picked by distance, so the result does not depend on the order of the hits.
  for (const auto& hit : hits) {
    // The flyer's own body is no ground to it.
    if (ignored && hit.collider && hit.collider->transform().IsChildOf(&ignored->transform())) continue;
    if (!first || hit.distance < first->distance) first = &hit;
  }
  return first ? first->point.y : floor;
}

float FloorHeight(const Enemy& enemy) {
  const engine::Transform* parent = enemy.transform().parent();
  // With the parent at height 2 the floor is at 1.5; an enemy without a parent is measured from 0.
  return (parent ? parent->position().y : 0) - 0.5f;
}

void ChaseFlying(Enemy& enemy, engine::Vector3 followTarget) {
  const float speed = FlyingGlide::RunningSpeed(enemy);
  const float dt = engine::Time::deltaTime();
  // Speed is a divisor below, and a frame time of 0 would give a divisor of 0, which ChaseShare
  // turns into a jump over the whole gap.
  if (speed <= 0 || dt <= 0) return;
  engine::Vector3 p = enemy.transform().position();
  const engine::Vector3 gap = followTarget - p;
  // At speed 5 and a frame of 1/60 second the divisors are 3 across and 1.2 upward, closing about
  // 33% and 83% of the gap.
  const float across = FlyingGlide::ChaseShare(dt * 15 * 60 / speed);
  const float up = FlyingGlide::ChaseShare(dt * 6 * 60 / speed);
  p.x += gap.x * across;
  p.z += gap.z * across;
  p.y += gap.y * up;
  enemy.transform().SetPosition(p);
}

}  // namespace Quenzo
