/*
 * Steers the fly on each fixed step, either hovering near the character with a random jitter or
 * chasing an enemy to stun and hurt it. PlayerFiredBalls starts the chase, and StartTurnEnd or a
 * lack of targets ends it. The target is kept between steps until it dies or the turn ends.
 */
#include "loadout/sidekicks/AnnoyingFlySidekick.h"

#include <cmath>
#include <numbers>

#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/Hittable.h"
#include "config/EquipableSkillElementConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "loadout/SidekickManager.h"

namespace Quenzo {

using engine::Vector3;

void AnnoyingFlySidekick::FollowPlayer() {
  Character* character = FollowedCharacter();
  if (!character) return;
  const float now = engine::Time::time();
  // The initial time of -100 makes the first call draw an offset at once; each draw then holds for
  // 0.5 to 1.1 seconds.
  if (now - _timeOfLastRandomOffset >= _waitBeforeNewRandomOffset) {
    _randomOffset = engine::Random::insideUnitSphere();
    _timeOfLastRandomOffset = now;
    _waitBeforeNewRandomOffset = engine::Random::Range(0.5f, 1.1f);
  }
  auto* manager = _manager.Get();
  const Vector3 f = _config ? _config->OffsetWhenFollowingPlayer : Vector3(0, 2, 3);
  const Vector3 z = manager ? manager->EasedRotatorZDirection() : Vector3::zero;
  const Vector3 x = manager ? manager->EasedRotatorXDirection() : Vector3::zero;
  // The eased direction points behind the character, so a positive f.z puts the fly at its back.
  FollowTo(character->transform().position() + Vector3::up * f.y + z * f.z + x * _targetOffset.x + _randomOffset);
}

void AnnoyingFlySidekick::StartTurnEnd() {
  _sidekickState = SidekickState::FollowingPlayer;
  _targetedEnemy = nullptr;
}

void AnnoyingFlySidekick::Harass() {
  BattleBoard* board = ActiveBoard();
  Hittable* target = _targetedEnemy.Get();
  if (!target || !target->Alive()) {
    target = board ? ChooseTarget(transform().position(), true) : nullptr;
    // An enemy that does not take special enemy damage is refused, which sends the fly back to
    // following until balls are fired again.
    if (target && !target->TakesSpecialEnemyDamage()) target = nullptr;
    _targetedEnemy = target;
  }
  if (!target) {
    _sidekickState = SidekickState::FollowingPlayer;
    return;
  }
  Vector3 aim = target->transform().position() + Vector3::up;
  float speed = _config ? _config->FollowPlayerSpeed : 5.0f;
  if ((target->transform().position() - transform().position()).Magnitude() < cCloseToTarget) {
    const float t = engine::Time::time();
    // circleSpeed counts turns per second: at 3, the aim point goes round three times a second.
    // Past cCloseToTarget the fly heads for the enemy itself again.
    const float a = t * 2 * std::numbers::pi_v<float> * circleSpeed;
    aim = aim + Vector3(std::sin(a) * circleRadius, circleOscillationHeight * std::sin(t * circleOscillationFrequency),
                        std::cos(a) * circleRadius);
    speed = followCircleSpeed;
    // Acting only on an enemy that is not yet stunned keeps the damage from landing on every fixed
    // step.
    if (!target->IsStunned()) {
      target->Stun();
      Character* character = FollowedCharacter();
      if (character && character->WaitingForPlayerTurn()) {
        auto [damage, critical] = ClassicDamage(_config ? _config->DamageMultiplier : 5.0f);
        target->AddDamage(damage, _config ? _config->DamageType : DamageType::Standard, std::nullopt, critical);
      }
    }
  }
  FollowTarget(aim, speed, 0);
}

void AnnoyingFlySidekick::FixedUpdate() {
  // FollowPlayer reads _targetOffset, so it is refreshed first.
  UpdateTargetOffsetBasedOnIndex();
  if (_sidekickState == SidekickState::Attacking)
    Harass();
  else if (_sidekickState == SidekickState::FollowingPlayer)
    FollowPlayer();
  RotateToFaceVelocity(0.1f);
  Sidekick::FixedUpdate();
}

}  // namespace Quenzo
