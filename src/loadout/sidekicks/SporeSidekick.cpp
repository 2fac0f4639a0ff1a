/*
 * Follows the character, hovers at the waiting point during aiming, and shoots a spore when the
 * turn ends. StartTurnEnd starts the forward flight and the launch routine side by side. The
 * projectile's landing calls Landed, which may leave a damaging area and then settles the state,
 * so the spore counts as attacking until then.
 */
#include "loadout/sidekicks/SporeSidekick.h"

#include "combat/AimingTrigger.h"
#include "combat/AreaStateEffector.h"
#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/GameFlow.h"
#include "combat/Hittable.h"
#include "config/ConfigFinder.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

using engine::Vector3;

void SporeSidekick::FollowPlayer() {
  FollowTo(FollowingAim() + Vector3::up * Bob(yOscillationFrequency, yOscillationHeight));
  RotateToFaceVelocity(0.1f);
}

void SporeSidekick::CharacterEnterAimingMode() {
  _overrideVelocityBasedAnimation = true;
  _sidekickState = SidekickState::WaitingToAttack;
}

void SporeSidekick::FixedUpdate() {
  UpdateTargetOffsetBasedOnIndex();
  Sidekick::FixedUpdate();
  if (_sidekickState == SidekickState::FollowingPlayer) {
    FollowPlayer();
  } else if (_sidekickState == SidekickState::WaitingToAttack) {
    Vector3 aim;
    if (WaitingAim(aim)) {
      LeanAgainstSidewaysMotion();
      // The two bobs run at different frequencies, so the spore wanders instead of moving along
      // one line.
      FollowTo(aim + Vector3::up * Bob(yOscillationFrequency, yOscillationHeight) +
               Vector3::right * Bob(xOscillationFrequency, xOscillationHeight));
    } else {
      _sidekickState = SidekickState::FollowingPlayer;
    }
  }
}

void SporeSidekick::StartTurnEnd() {
  BattleBoard* board = ActiveBoard();
  auto* flow = Service<GameFlow>::Get();
  Character* character = FollowedCharacter();
  AimingTrigger* trigger = character ? character->ActiveAimingTrigger() : nullptr;
  // Only the presence of something alive is tested here; the target itself is chosen at launch.
  if (!board || !flow || !flow->HasAliveDamageablesInsideSection(*board) || !trigger) {
    _sidekickState = SidekickState::FollowingPlayer;
    return;
  }
  _overrideVelocityBasedAnimation = false;
  _sidekickState = SidekickState::Attacking;
  // Ends a routine left from an earlier turn, so that one turn end gives one launch.
  StopRoutine(_clip);
  _clip = StartRoutine(AttackClipRoutine());
  const Vector3 p = transform().position();
  // No arrival callback is passed: the shot leaves on the clip's own timer, wherever the flight
  // has got to. With the trigger at z 4 the flight ends at z 11.
  MoveToTargetBezier(Vector3(p.x, p.y, trigger->transform().position().z + 7), cAttackMoveSpeed, 1, nullptr);
}

engine::Routine SporeSidekick::AttackClipRoutine() {
  _overrideVelocityBasedAnimation = true;
  co_await engine::WaitForSeconds(cAttackLaunchSeconds);
  _overrideVelocityBasedAnimation = false;
  // Chosen after the wait, so the choice reflects what is on the board at launch.
  Hittable* target = ChooseTarget(RandomPointInBoard(0.3f), false);
  if (!LaunchProjectile(target, 0.4f, [this](Vector3 where) { Landed(where); }))
    _sidekickState = SidekickState::FollowingPlayer;
  _clip.Reset();
}

void SporeSidekick::Landed(Vector3 where) {
  // The area is optional; whatever is missing, the code still reaches SettleAfterAttack.
  if (_config && !_config->AreaStateEffectorPrefab.empty() && _config->DamageableStateParams) {
    if (auto* go = _config->AreaStateEffectorPrefab.Instantiate()) {
      go->transform().SetPosition(where);
      if (auto* area = go->GetComponent<AreaStateEffector>()) {
        // Works on a copy, so the raised damage is not written back into the config and compounded
        // by later landings.
        DamageableStateParams params = *_config->DamageableStateParams;
        // Only the damage is used; the critical flag is dropped.
        float dps = ClassicDamage(params.DPS).first;
        const auto* game = ConfigFinder::Game();
        // In this mode the level formula replaces the classic result: with a DPS of 10, level 3
        // and multipliers of 0.1 and 0.05, it gives 10 * (1 + 3 * 0.15) = 14.5. Level 0 leaves the
        // DPS as configured.
        if (game && game->NewMetaMode())
          dps = params.DPS *
                (1 + static_cast<float>(_newMetaModeLevel) * (game->NewMetaBaseDamageMultiplierPerLevel +
                                                              _config->ExtraDamageMultiplierPerLevelNewMetaMode()));
        params.DPS = dps;
        area->ActivateAreaDamage(params, _config->AreaStateEffectorDuration, _config->AreaStateEffectorRadius, true, 0);
      }
    }
  }
  SettleAfterAttack();
}

}  // namespace Quenzo
