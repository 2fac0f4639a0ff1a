/*
 * Gives the behaviour actions shared lookups and two animation helpers. OwnEnemy is the root:
 * OwnAnimated, Tools and PlayStartClip go through it and handle its null, so a derived action only
 * has to test the pointer it asked for.
 */
#include "enemies/actions/EnemyGraphAction.h"

#include "combat/PlayerController.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "enemies/EnemyMovementTools.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"

namespace Quenzo {

Enemy* EnemyGraphAction::OwnEnemy() {
  // An empty reference is searched for again on the next call, so a failed lookup is not
  // remembered.
  if (!_enemy) _enemy = Owner().GetComponentInParent<Enemy>();
  return _enemy.Get();
}

EnemyAnimated* EnemyGraphAction::OwnAnimated() {
  Enemy* enemy = OwnEnemy();
  return enemy ? enemy->GetComponent<EnemyAnimated>() : nullptr;
}

Character* EnemyGraphAction::PlayerCharacter() {
  auto* players = Service<PlayerController>::Get();
  return players ? players->Character() : nullptr;
}

bool EnemyGraphAction::FaceStep(EnemyAnimated& enemy, engine::Vector3 direction) {
  if (enemy.IsFacingDirection(direction)) return true;
  enemy.TurnToFaceDirection(direction);
  if (enemy.IsDirectionToLeftOfOurDirection(direction)) {
    if (enemy.HasClip(EnemyClips::cTurningLeftClip))
      enemy.PlayClip(EnemyClips::cTurningLeftClip, 0.5f);
    else
      enemy.PlayClip(EnemyClips::cTurningRightClip, 0.5f);
  }
  return false;
}

EnemyMovementTools* EnemyGraphAction::Tools() {
  Enemy* enemy = OwnEnemy();
  return enemy ? enemy->GetComponent<EnemyMovementTools>() : nullptr;
}

void EnemyGraphAction::PlayStartClip(bool walk, float fade) {
  EnemyAnimated* enemy = OwnAnimated();
  if (!enemy) return;
  // Being carried outranks the walk request, and a walk without a walking clip falls back to the
  // moving clip.
  if (enemy->IsBeingCarried())
    enemy->PlayClip(EnemyClips::cIdleClip, fade);
  else if (walk && enemy->HasClip(EnemyClips::cWalkingClip))
    enemy->PlayClip(EnemyClips::cWalkingClip, fade);
  else
    enemy->PlayClip(EnemyClips::cMovingClip, fade);
}

}  // namespace Quenzo
