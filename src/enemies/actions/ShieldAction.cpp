/*
 * Shared steps for raising, aiming and lowering an enemy's shield. The block clips play on the
 * upper-body layer while FaceStep plays its turn and crouch clips without naming a layer, so
 * facing and raising can go on together. BeginRaise comes before a new routine is stored in
 * _routine, and LowerShield fades out the layer that RaiseOnUpperBody faded in.
 */
#include "enemies/actions/ShieldAction.h"

#include <string>

#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "enemies/EnemyShield.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quenzo {

void ShieldAction::BeginRaise(const char* who) {
  EnemyAnimated* enemy = OwnAnimated();
  if (_routine.IsRunning()) {
    engine::Log::Error(std::string("[") + who + "] The routine handle is still set on '" +
                       (enemy ? enemy->name() : std::string("?")) + "'");
    // Stopped here because the caller is about to overwrite the handle, after which the old raise
    // could no longer be reached.
    StopRoutine(_routine);
  }
  if (enemy) enemy->StopAgent();
}

void ShieldAction::FaceStep(engine::Vector3 direction) {
  EnemyAnimated* enemy = OwnAnimated();
  if (!enemy) return;
  // Height is dropped: (0, 5, -1) becomes (0, 0, -1), and a purely vertical direction counts as
  // none.
  const engine::Vector3 flat(direction.x, 0, direction.z);
  // No way to face: it stays as it stands.
  if (flat.Magnitude() <= 1e-5f) return;
  if (enemy->IsFacingDirection(flat)) {
    enemy->PlayClip(EnemyClips::cCrouchHoldClip, 0.5f);
    return;
  }
  enemy->TurnToFaceDirection(flat);
  enemy->PlayClip(
      enemy->IsDirectionToLeftOfOurDirection(flat) ? EnemyClips::cTurningLeftClip : EnemyClips::cTurningRightClip,
      0.5f);
}

engine::Routine ShieldAction::RaiseOnUpperBody() {
  // Held as a Ref because the enemy can go away during the wait below, and it is tested again
  // afterwards.
  engine::Ref<EnemyAnimated> enemy(OwnAnimated());
  if (!enemy) co_return;
  // A shield lowered before shows again.
  if (auto* player = enemy->GetComponent<engine::Animation>()) player->Layer(cUpperBodyLayer).StartFade(1, 0.25f);
  if (engine::AnimationState* block = enemy->PlayClip(EnemyClips::cSheildBlockClip, 0.75f, cUpperBodyLayer)) {
    auto raised = block->WaitForEnd();
    co_await raised;
  }
  if (!enemy) co_return;
  // Without a block clip there is no wait, and the hold and the collision start at once.
  enemy->PlayClip(EnemyClips::cSheildBlockHoldClip, 0.5f, cUpperBodyLayer);
  EnableShieldCollision(true);
}

void ShieldAction::EnableShieldCollision(bool enable) {
  if (EnemyAnimated* enemy = OwnAnimated())
    if (EnemyShield* shield = enemy->_enemyShield.Get()) shield->EnableShieldCollision(enable);
}

void ShieldAction::LowerShield() {
  engine::Log::Warning("Stopping upper layer");
  if (EnemyAnimated* enemy = OwnAnimated())
    if (auto* player = enemy->GetComponent<engine::Animation>()) player->Layer(cUpperBodyLayer).StartFade(0, 0.5f);
  EnableShieldCollision(false);
}

}  // namespace Quenzo
