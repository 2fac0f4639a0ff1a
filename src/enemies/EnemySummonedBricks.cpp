/*
 * Keeps, on the enemy's own object, the list of bricks it summoned, so that they can be killed
 * together later. A caster first kills its old bricks through KillSummonedBricksOf, then stores
 * the new ones through Of and AddSummonedBricksFromEnemy. The list holds references that are
 * checked before use, since a brick may be gone by then.
 */
#include "enemies/EnemySummonedBricks.h"

#include <utility>

#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "level/objects/Brick.h"

namespace Quenzo {

EnemySummonedBricks& EnemySummonedBricks::Of(Enemy& enemy) {
  if (auto* held = enemy.GetComponent<EnemySummonedBricks>()) return *held;
  return *enemy.gameObject().AddComponent<EnemySummonedBricks>();
}

// Looks the holder up without adding one, unlike Of, so an enemy that never summoned stays
// unchanged.
void EnemySummonedBricks::KillSummonedBricksOf(Enemy& enemy) {
  if (auto* held = enemy.GetComponent<EnemySummonedBricks>()) held->KillSummonedBricks();
}

void EnemySummonedBricks::KillSummonedBricks() {
  // Killing a brick may reach back here (its death ends a turn that ends a cast).
  std::vector<engine::Ref<Brick>> bricks = std::exchange(_summonedBricks, {});
  for (auto& ref : bricks) {
    Brick* brick = ref.Get();
    if (!brick) continue;
    // A brick that has already died skips the kill but is still told to despawn.
    if (brick->Alive()) brick->Kill();
    brick->Despawn(2.0f);
  }
}

// Replaces the list without killing what was in it, so call KillSummonedBricks first if the old
// bricks should go. Null entries are skipped.
void EnemySummonedBricks::AddSummonedBricksFromEnemy(const std::vector<Brick*>& bricks) {
  _summonedBricks.clear();
  for (Brick* brick : bricks)
    if (brick) _summonedBricks.emplace_back(brick);
}

}  // namespace Quenzo
