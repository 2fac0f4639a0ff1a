/*
 * Follows the character, sways at the waiting point during aiming, and attacks when the turn ends.
 * StartTurnEnd picks a target and flies forward; on arrival AttackClipRoutine waits for the launch
 * moment and fires. The Attacking state lasts until the projectile lands or some step finds
 * nothing to shoot, since the manager reads it to tell whether the attack still runs.
 */
#include "loadout/sidekicks/JellyfishSidekick.h"

#include <cmath>

#include "combat/AimingTrigger.h"
#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/GameFlow.h"
#include "combat/Hittable.h"
#include "config/EquipableSkillElementConfig.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

using engine::Vector3;

void JellyfishSidekick::FollowPlayer() {
  FollowTo(FollowingAim());
  RotateToFaceVelocity(0.1f);
}

// Uses the config's speed and dampening whatever the caller passes, and adds a bob only while
// moving faster than 1.
void JellyfishSidekick::FollowTarget(Vector3 target, float /*speed*/, float /*dampening*/) {
  Sidekick::FollowTarget(target, _config ? _config->FollowPlayerSpeed : 5.0f,
                         _config ? _config->FollowTargetDampening : 0.01f);
  if (XYVelocity().Magnitude() > 1)
    transform().SetPosition(transform().position() +
                            Vector3::up * Bob(oscillationFrequency, oscillationHeight) * engine::Time::deltaTime());
}

void JellyfishSidekick::FixedUpdate() {
  UpdateTargetOffsetBasedOnIndex();
  if (_sidekickState == SidekickState::FollowingPlayer) {
    FollowPlayer();
  } else if (_sidekickState == SidekickState::WaitingToAttack) {
    Vector3 aim;
    if (WaitingAim(aim))
      FollowTo(aim + Vector3(std::sin(engine::Time::time() * 5) * 0.33f, 0, 0));
    else
      _sidekickState = SidekickState::FollowingPlayer;
  }
  Sidekick::FixedUpdate();
}

void JellyfishSidekick::StartTurnEnd() {
  BattleBoard* board = ActiveBoard();
  auto* flow = Service<GameFlow>::Get();
  Hittable* target = board ? ChooseTarget(RandomPointInBoard(0), true) : nullptr;
  const bool anyAlive = board && flow && flow->HasAliveDamageablesInsideSection(*board);
  Character* character = FollowedCharacter();
  AimingTrigger* trigger = character ? character->ActiveAimingTrigger() : nullptr;
  // The trigger supplies the flight's end point, so without one there is no attack. A missing
  // target alone does not stop the flight while something in the section is alive.
  if ((!target && !anyAlive) || !trigger) {
    _sidekickState = SidekickState::FollowingPlayer;
    return;
  }
  _damageableToAttack = target;
  _sidekickState = SidekickState::Attacking;
  const Vector3 p = transform().position();
  // Only z changes: with the trigger at z 4 the flight ends at z 14.
  MoveToTargetBezier(Vector3(p.x, p.y, trigger->transform().position().z + 10), cAttackMoveSpeed, 1, [this] {
    // The target may have gone during the flight, so it is tested again on arrival.
    if (!_damageableToAttack) {
      _sidekickState = SidekickState::FollowingPlayer;
      return;
    }
    StopRoutine(_clip);
    _clip = StartRoutine(AttackClipRoutine());
  });
}

engine::Routine JellyfishSidekick::AttackClipRoutine() {
  _overrideVelocityBasedAnimation = true;
  co_await engine::WaitForSeconds(cAttackLaunchSeconds);
  // Read after the wait, because the enemy can die during it.
  Hittable* target = _damageableToAttack.Get();
  _overrideVelocityBasedAnimation = false;
  const bool launched = LaunchProjectile(target && target->Alive() ? target : nullptr, 0.3644f, [this](Vector3) {
    _damageableToAttack = nullptr;
    SettleAfterAttack();
  });
  // With no projectile there is no landing to end the attack, so the state is released here.
  if (!launched) {
    _damageableToAttack = nullptr;
    _sidekickState = SidekickState::FollowingPlayer;
  }
  _clip.Reset();
}

}  // namespace Quenzo
