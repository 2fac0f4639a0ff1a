/*
 * Follows the character and heals it when GameFlow reports a killed enemy. Init subscribes to that
 * event and OnDisable drops it. EnemyKilled starts a timed routine that faces the character, heals
 * it partway through the clip and then settles the state.
 */
#include "loadout/sidekicks/HeartSidekick.h"

#include "combat/Character.h"
#include "combat/GameFlow.h"
#include "combat/Hittable.h"
#include "config/EquipableSkillElementConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

using engine::Vector3;

void HeartSidekick::Init(const SidekickEquipableSkillElementConfig& config, Character* character) {
  Sidekick::Init(config, character);
  // Without a GameFlow at this moment there is no subscription, and kills do not heal.
  if (auto* flow = Service<GameFlow>::Get())
    _killed = flow->OnEnemyKilled.Subscribe([this](Damageable&) { EnemyKilled(); });
}

// The handler captures this, so it must not stay connected once the heart is disabled.
void HeartSidekick::OnDisable() { _killed.Disconnect(); }

void HeartSidekick::FollowPlayer() {
  FollowTo(FollowingAim());
  RotateToFaceVelocity(0.1f);
}

// The speed and dampening passed in are ignored in favour of the config's. The bob is multiplied
// by the frame time, so it acts as a vertical speed, and only while the heart moves faster than 1.
void HeartSidekick::FollowTarget(Vector3 target, float /*speed*/, float /*dampening*/) {
  Sidekick::FollowTarget(target, _config ? _config->FollowPlayerSpeed : 5.0f,
                         _config ? _config->FollowTargetDampening : 0.01f);
  if (XYVelocity().Magnitude() > 1)
    transform().SetPosition(transform().position() +
                            Vector3::up * Bob(oscillationFrequency, oscillationHeight) * engine::Time::deltaTime());
}

void HeartSidekick::FixedUpdate() {
  UpdateTargetOffsetBasedOnIndex();
  // Attacking has no branch, so no follow target is set here while the heal routine runs.
  if (_sidekickState == SidekickState::FollowingPlayer) {
    FollowPlayer();
  } else if (_sidekickState == SidekickState::WaitingToAttack) {
    Vector3 aim;
    if (WaitingAim(aim)) {
      FollowTo(aim + Vector3::up * Bob(oscillationFrequency, oscillationHeight));
      LeanAgainstSidewaysMotion();
    } else {
      _sidekickState = SidekickState::FollowingPlayer;
    }
  }
  Sidekick::FixedUpdate();
}

void HeartSidekick::EnemyKilled() {
  _sidekickState = SidekickState::Attacking;
  // A kill during the routine heals at once instead of restarting it: kills at 0 and 0.1 s heal at
  // 0.1 and 0.5 s.
  if (_giveHealth.IsRunning()) {
    Heal();
    return;
  }
  _giveHealth = StartRoutine(GiveHealthRoutine());
}

engine::Routine HeartSidekick::GiveHealthRoutine() {
  if (Character* character = FollowedCharacter()) {
    Vector3 d = character->transform().position() - transform().position();
    d.y = 0;
    // Directly above or below the character there is no horizontal direction to face.
    if (d.SqrMagnitude() > 1e-10f) transform().SetForward(d.Normalized());
  }
  co_await engine::WaitForSeconds(0.2f);
  _overrideVelocityBasedAnimation = true;
  co_await engine::WaitForSeconds(cClipEventSeconds);
  Heal();
  co_await engine::WaitForSeconds(cClipSeconds - cClipEventSeconds);
  _overrideVelocityBasedAnimation = false;
  SettleAfterAttack();
  _giveHealth.Reset();
}

void HeartSidekick::Heal() {
  Character* character = FollowedCharacter();
  if (!character || !character->Alive()) return;
  // Truncation can give nothing: 0.05 of 130 heals 6, while 0.05 of 10 heals 0.
  const int amount = HealAmount(_config ? _config->DamageMultiplier : 0.05f, character->MaxHealth());
  character->GiveAmountOfHealthToPlayer(amount);
  engine::Log::Info("[HeartSidekick] Healed the character by " + std::to_string(amount));
}

}  // namespace Quenzo
