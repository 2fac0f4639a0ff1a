/*
 * Plays the slam, shakes the cameras and raises a brick formation in front of the caster. OnEnter
 * starts SlamRoutine, which waits for the clip and then calls SpawnBricks; that finds the
 * formation and starts a second routine to place it. The two routines then run side by side, so
 * the bricks rise while the caster returns to its idle clip. Shared inputs, the start of the cast
 * and its ending come from SummonSpell.
 */
#include "enemies/actions/AttackGroundSlam.h"

#include <exception>
#include <stdexcept>

#include "config/BattleFormationConfig.h"
#include "config/BrickConfig.h"
#include "config/DamageablePrefab.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "enemies/actions/SpellSpawnBricksInFormation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/render/CameraShake.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionSpawner.h"

namespace Quenzo {

void AttackGroundSlam::BindInputs(platform::ActionInputs& inputs) {
  BindShared(inputs);
  inputs.Asset("BattleFormationConfigToUse", BattleFormationConfigToUse, true);
  inputs.Bool("BricksCanRoll", BricksCanRoll, true);
  inputs.Plain("SpacesForwardFromEnemyToSpawn", SpacesForwardFromEnemyToSpawn, 4);
}

void AttackGroundSlam::OnEnter() {
  BeginCast("[AttackGroundSlam] ENTER");
  // Entering again drops a slam still in progress, so that two never run at once.
  StopRoutine(_slamRoutine);
  _slamRoutine = StartRoutine(SlamRoutine());
}

engine::Routine AttackGroundSlam::SlamRoutine() {
  // Held as a reference because the enemy may be gone by the time the clip has played.
  engine::Ref<Enemy> caster(OwnEnemy());
  if (EnemyAnimated* body = OwnAnimated()) {
    if (engine::AnimationState* state = body->PlayClip(EnemyClips::cGroundSlamClip, 0.5f)) {
      state->SetSpeed(1.4f);
      // The faster playback shortens the wait to match: a clip of 2.8 s at speed 1.4 is over after
      // 2 s. Without a body or a clip there is no wait and the shake follows at once.
      auto wait = engine::WaitForSeconds(state->length() / 1.4f);
      co_await wait;
    }
  }
  engine::CameraShake::ShakeAllCameras();
  // The shake comes regardless, but a caster that died during the clip raises nothing.
  if (caster && caster->Alive()) {
    SpawnBricks();
    if (EnemyAnimated* body = OwnAnimated())
      if (engine::AnimationState* idle = body->PlayClip(EnemyClips::cIdleClip, 0.5f); idle && !idle->clip().loop) {
        auto end = idle->WaitForEnd();
        co_await end;
      }
  }
  _slamRoutine.Reset();
}

void AttackGroundSlam::SpawnBricks() {
  try {
    std::shared_ptr<BattleFormationConfig> formation = SpellFormation(BattleFormationConfigToUse.id);
    // Thrown so that a missing formation takes the same path as any other failure here: it is
    // logged and the action still finishes.
    if (!formation) throw std::runtime_error("no formation '" + BattleFormationConfigToUse.id + "'");
    StartRoutine(SpawnBricksInFormation(formation));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[AttackGroundSlam] Fatal error in SpawnBricks: ") + e.what());
    SendFinished();
  }
}

engine::Routine AttackGroundSlam::SpawnBricksInFormation(std::shared_ptr<BattleFormationConfig> formation) {
  LevelSectionSpawner* spawner = Spawner();
  LevelSection* section = CasterSection();
  Enemy* caster = OwnEnemy();
  if (!spawner || !section || !caster) {
    // Nothing can be placed, so the spell goes straight to its shared ending.
    LaunchSharedEnd();
    co_return;
  }
  engine::Vector3Int centre = caster->GridPosition();
  // Forward for the caster is towards lower z: from row 9 with 4 spaces the formation is centred
  // on row 5.
  centre.z -= SpacesForwardFromEnemyToSpawn;
  const auto stack = static_cast<LevelSectionSpawner::StackMode>(StackMode);
  const std::vector<LevelSectionSpawner::FormationBrick> entries =
      spawner->GetSafeBricksClearToEnterFromFormation(*formation, centre, stack);
  auto raise = SpawnFormationEntries(entries, "AttackGroundSlam", BricksCanRoll.Get(), true);
  co_await raise;
}

}  // namespace Quenzo
