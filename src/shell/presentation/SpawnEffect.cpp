/*
 * Brings an assigned brick or enemy into view by offsetting it from its resting place and tweening
 * it back while a particle burst plays. A caller assigns the newcomer first, then runs a spawn
 * routine, which waits a frame before it reads the assigned references. Each path through the
 * drop-in and ground forms ends in SpawnEffectFinished, even when the newcomer is gone, so a spell
 * waiting on IsFinished is released. References are resolved again after a wait, because the
 * newcomer can be destroyed meanwhile.
 */
#include "shell/presentation/SpawnEffect.h"

#include <algorithm>
#include <vector>

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "level/BattleSection.h"
#include "level/objects/Brick.h"
#include "level/sections/BoardEnemy.h"

namespace Quenzo {

namespace {

float StartingHeight() {
  const auto* game = ConfigFinder::Game();
  return static_cast<float>(game ? game->DamageableStartingHeight : 20);
}

// The landing of a dropped brick: bounds, entry particles, squashed enemies, one bounce,
// and only then out of its being-spawned state.
void LandBrick(const engine::Ref<Brick>& ref) {
  Brick* brick = ref.Get();
  if (!brick) return;
  // Refreshed before the squash, which takes its area from DamageableBounds.
  brick->RefreshBounds();
  if (auto* vfx = brick->EnteredSectionVFX()) vfx->Play();
  if (auto* section = BattleSection::Active()) section->SquashEnemiesWithin(brick->DamageableBounds());
  auto* model = brick->Model();
  // Without a model there is no bounce whose end could clear the state, so it is cleared here, or
  // the brick would stay marked as being spawned.
  if (!model) {
    brick->SetBeingSpawnedState(false);
    return;
  }
  engine::Tween::PunchPosition(model->transform(), engine::Vector3::up, 0.2f, 1, 0.5f).OnKill([ref] {
    if (auto* landed = ref.Get()) landed->SetBeingSpawnedState(false);
  });
}

// Moves only the model; the brick's own transform stays at its cell. Returns while the model still
// falls, and LandBrick follows from the tween's completion callback.
void DropBrick(Brick& brick, float spawnSpeed) {
  auto* model = brick.Model();
  if (!model) {
    // Nothing to drop: the brick is simply there.
    LandBrick(engine::Ref<Brick>(&brick));
    return;
  }
  auto& body = model->transform();
  body.SetLocalPosition(body.localPosition() + engine::Vector3(0, StartingHeight(), 0));
  model->SetActive(true);
  // Read before the scale is zeroed, because it is the size to grow back to. Growth and fall share
  // one duration, so the model lands at full size.
  const engine::Vector3 scale = body.localScale();
  body.SetLocalScale(engine::Vector3::zero);
  engine::Tween::Scale(body, scale, spawnSpeed);
  engine::Ref<Brick> ref(&brick);
  engine::Tween::LocalMoveY(body, 0, spawnSpeed).SetEase(engine::Ease::InSine).OnComplete([ref] { LandBrick(ref); });
}

}  // namespace

// ---- the base

engine::Routine SpawnEffect::SpawnEnemyEffect(float /*spawnSpeed*/) { co_await engine::NextFrame{}; }

engine::Routine SpawnEffect::SpawnBrickEffect(float /*spawnSpeed*/) { co_await engine::NextFrame{}; }

engine::Routine SpawnEffect::CleanUpSpawnEffect() {
  engine::Destroy(&gameObject());
  co_await engine::NextFrame{};
}

// The flag goes up before the clean-up starts, so waiters do not sit through its delay.
// CleanUpSpawnEffect is virtual, and the burst forms wait there first.
void SpawnEffect::SpawnEffectFinished() {
  _isFinished = true;
  StartRoutine(CleanUpSpawnEffect());
}

// All three references change together, so reassigning the effect leaves no enemy from an earlier
// call.
void SpawnEffect::AssignDamageable(Brick& brick) {
  _assignedDamageable = &brick;
  _assignedBrick = &brick;
  _assignedEnemy = nullptr;
}

void SpawnEffect::AssignDamageable(BoardEnemy& enemy) {
  _assignedDamageable = &enemy;
  _assignedBrick = nullptr;
  _assignedEnemy = &enemy;
}

engine::GameObject* SpawnEffect::ModelOf(Hittable& newcomer) {
  if (auto* model = newcomer.SpawnModel()) return model;
  // Only direct children are searched and the first match wins. The last resort is the newcomer's
  // own object, so the result is never null.
  for (auto* child : newcomer.transform().children())
    if (child->gameObject().name() == "Model") return &child->gameObject();
  return &newcomer.gameObject();
}

// ---- the burst

engine::Routine BurstSpawnEffect::CleanUpSpawnEffect() {
  co_await engine::WaitForSeconds{2};
  co_await SpawnEffect::CleanUpSpawnEffect();
}

// The longer side decides, so the widest test must come first: 1 by 3 takes the three-wide burst
// and 5 by 1 the four-wide one.
engine::ParticleSystem* BurstSpawnEffect::BurstFor(int x, int z) const {
  if (x > 3 || z > 3) return _summonFromGroundVFXFourWide.Get();
  if (x > 2 || z > 2) return _summonFromGroundVFXThreeWide.Get();
  if (x > 1 || z > 1) return _summonFromGroundVFXTwoWide.Get();
  return _summonFromGroundVFXOneWide.Get();
}

// Remembers the chosen burst so that StopBurst stops the same one; an unset slot plays nothing.
// The type is qualified because inside the class the bare name means the accessor.
void BurstSpawnEffect::PlayBurst(Quenzo::Damageable& newcomer) {
  const auto size = newcomer.DamageableBounds().size;
  _activeSummonParticleVFX = BurstFor(size.x, size.z);
  if (auto* burst = _activeSummonParticleVFX.Get()) burst->Play();
}

void BurstSpawnEffect::StopBurst() {
  if (auto* burst = _activeSummonParticleVFX.Get()) burst->Stop();
}

// The reference is passed by value so that it lives in the coroutine's frame across the wait.
engine::Routine BurstSpawnEffect::StageEnemy(engine::Ref<Hittable> enemyRef, float spawnSpeed,
                                             engine::Vector3 entryOffset, bool dropIn) {
  if (auto* enemy = enemyRef.Get()) {
    auto& body = enemy->transform();
    // Taken before the offset, as it is the tween's goal: from rest at y 0, an offset of 20 starts
    // the enemy at 20 and brings it back to 0.
    const engine::Vector3 rest = body.localPosition();
    body.SetLocalPosition(rest + entryOffset);
    if (auto* model = ModelOf(*enemy)) {
      // Only a model the enemy names itself grows from nothing; one found through ModelOf's
      // fallbacks keeps its scale.
      if (dropIn && enemy->SpawnModel()) {
        const engine::Vector3 scale = model->transform().localScale();
        model->transform().SetLocalScale(engine::Vector3::zero);
        engine::Tween::Scale(model->transform(), scale, spawnSpeed);
      }
      model->SetActive(true);
    }
    auto entry = engine::Tween::LocalMove(body, rest, spawnSpeed);
    if (dropIn) entry.SetEase(engine::Ease::InSine);
    co_await entry;
  }
  // No summoning clip is authored yet, so the enemy is free at once.
  if (auto* enemy = enemyRef.Get()) enemy->SetBeingSpawnedState(false);
  // Reached even if the enemy vanished on the way, so the waiting spell still goes on.
  StopBurst();
  SpawnEffectFinished();
}

// ---- dropped in from above

engine::Routine DropInSpawnEffect::SpawnEnemyEffect(float spawnSpeed) {
  co_await SpawnEffect::SpawnEnemyEffect(spawnSpeed);
  auto* newcomer = _assignedDamageable.Get();
  if (!newcomer) {
    SpawnEffectFinished();
    co_return;
  }
  PlayBurst(*newcomer);
  co_await StageEnemy(newcomer, spawnSpeed, engine::Vector3(0, StartingHeight(), 0), true);
}

engine::Routine DropInSpawnEffect::SpawnBrickEffect(float spawnSpeed) {
  co_await SpawnEffect::SpawnBrickEffect(spawnSpeed);
  auto* newcomer = _assignedDamageable.Get();
  if (!newcomer) {
    SpawnEffectFinished();
    co_return;
  }
  // Spells start this form for enemies too: they get the enemy's entry, or they would stay
  // hidden and stuck in their being-spawned state.
  if (BoardEnemy* enemy = _assignedEnemy.Get()) {
    PlayBurst(*enemy);
    co_await StageEnemy(enemy, spawnSpeed, engine::Vector3(0, StartingHeight(), 0), true);
    co_return;
  }
  PlayBurst(*newcomer);
  if (Brick* brick = _assignedBrick.Get()) DropBrick(*brick, spawnSpeed);
  // Finished while the brick still falls: the spell goes on, the brick lands later.
  StopBurst();
  SpawnEffectFinished();
}

// ---- summoned from the ground

engine::Routine SummonFromGroundSpawnEffect::SpawnEnemyEffect(float spawnSpeed) {
  co_await SpawnEffect::SpawnEnemyEffect(spawnSpeed);
  BoardEnemy* enemy = _assignedEnemy.Get();
  if (!enemy) {
    SpawnEffectFinished();
    co_return;
  }
  PlayBurst(*enemy);
  // One unit deeper than the height scale: a scale of 2 starts the enemy 3 below its cell.
  const float depth = enemy->transform().localScale().y + 1;
  co_await StageEnemy(enemy, spawnSpeed, engine::Vector3(0, -depth, 0), false);
}

engine::Routine SummonFromGroundSpawnEffect::SpawnBrickEffect(float spawnSpeed) {
  co_await SpawnEffect::SpawnBrickEffect(spawnSpeed);
  Brick* brick = _assignedBrick.Get();
  if (!brick) {
    // An enemy gets the enemy's rise, as with the drop-in form.
    if (BoardEnemy* enemy = _assignedEnemy.Get()) {
      PlayBurst(*enemy);
      const float depth = enemy->transform().localScale().y + 1;
      co_await StageEnemy(enemy, spawnSpeed, engine::Vector3(0, -depth, 0), false);
      co_return;
    }
    SpawnEffectFinished();
    co_return;
  }
  PlayBurst(*brick);
  // After the wait below only this reference may be used, since the brick may be gone by then.
  engine::Ref<Brick> ref(brick);
  auto& body = brick->transform();
  const engine::Vector3 rest = body.localPosition();
  body.SetLocalPosition(rest - engine::Vector3(0, body.localScale().y, 0));
  if (auto* model = brick->Model()) model->SetActive(true);
  brick->SetBeingSpawnedState(true);

  // Not waited for and given the rise's own duration, so the stack above shifts while this brick
  // comes up.
  if (auto* section = BattleSection::Active()) section->ShiftStackAboveRisingBrick(*brick, spawnSpeed);
  auto rise = engine::Tween::LocalMoveY(body, rest.y, spawnSpeed);
  rise.SetEase(engine::Ease::InOutCubic);
  co_await rise;

  StopBurst();
  if (auto* risen = ref.Get()) risen->SetBeingSpawnedState(false);
  SpawnEffectFinished();
}

}  // namespace Quenzo
