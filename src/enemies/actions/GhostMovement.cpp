/*
 * Supplies the ghost's share of the glide: a random destination cell, a chase that closes part of
 * the gap each frame, and a brick check followed by a fade. BrickCheck sets the alpha target and
 * the speed multiplier; Fade uses the first in the same frame and ChaseStep the second in the
 * next.
 */
#include "enemies/actions/GhostMovement.h"

#include <cmath>

#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"

namespace Quenzo {

void GhostMovement::OnEnter() {
  // A glide cut short inside a brick would otherwise pass its multiplier on to this one.
  _speedMultiplier = 1;
  FlyingGlide::OnEnter();
}

engine::Vector3 GhostMovement::Destination(const LevelSection& section) {
  const LevelSectionBounds* bounds = section.Bounds();
  if (!bounds) return section.transform().position();
  const engine::Vector3 d = LevelSectionBounds::RandomPointInBounds(
      bounds->GetWorldBoundsForArea(LevelSectionBounds::BoundsArea::PlayableArea), nullptr);
  // Rounds down to whole coordinates, also below zero: (3.7, -1.2) becomes (3, -2).
  return {std::floor(d.x), 0, std::floor(d.z)};
}

void GhostMovement::ChaseStep(Enemy& enemy) {
  const float dt = engine::Time::deltaTime();
  if (dt <= 0) return;
  const engine::Vector3 p = enemy.transform().position();
  // With a multiplier of 1 and a frame of 1/60 second the divisor is 15, so a fifteenth of the gap
  // is closed.
  enemy.transform().SetPosition(p + (_followTarget - p) * ChaseShare(_speedMultiplier * 15 * dt * 60));
}

void GhostMovement::AfterChase(Enemy& enemy) {
  BrickCheck(enemy);
  Fade(enemy);
}

void GhostMovement::HealBrick(Brick& brick) {
  // A brick heals only while it stands and is hurt.
  if (brick.Alive() && !brick.IsFullHealth()) brick.Heal(cHealShare * static_cast<float>(brick.StartingHealth()));
  // Noted even when nothing was healed, so a brick at full health also waits out the interval.
  _lastBrickHealed = &brick;
  _timeOfLastHealedBrick = engine::Time::time();
}

void GhostMovement::BrickCheck(Enemy& enemy) {
  const LevelSection* section = enemy.Section();
  const LevelSectionBricks* bricks = section ? section->Bricks() : nullptr;
  if (!bricks) return;
  engine::Vector3 f = enemy.FlatFacingDirection();
  // Without a usable facing both probes fall on the ghost's own cell.
  f = f.Magnitude() < 0.00001f ? engine::Vector3::zero : f.Normalized();
  const engine::Vector3 p = enemy.transform().position();
  auto cellAt = [](float x, float z) {
    return engine::Vector3Int{static_cast<int>(std::floor(x)), 0, static_cast<int>(std::floor(z))};
  };
  // Probes 0.4 to either side of the centre: at x 2.8 facing along +x, ahead is cell 3 and behind
  // is cell 2.
  Brick* ahead = bricks->GetBrickAtGridPositionWorld(cellAt(p.x + 0.4f * f.x, p.z + 0.4f * f.z));
  Brick* behind = bricks->GetBrickAtGridPositionWorld(cellAt(p.x - 0.4f * f.x, p.z - 0.4f * f.z));
  if ((behind && behind->Alive()) || (ahead && ahead->Alive())) {
    _alphaTarget = cFadedAlpha;
    _speedMultiplier = cSlowedMultiplier;
    if (ahead) {
      // A different brick is healed at once; the same one only after more than 3 seconds.
      if (ahead != _lastBrickHealed.Get() || engine::Time::time() - _timeOfLastHealedBrick > cHealEverySeconds)
        HealBrick(*ahead);
    }
  } else {
    // Forgetting the brick in the open lets a return to it heal without the wait.
    _lastBrickHealed = nullptr;
    _alphaTarget = 1;
    _speedMultiplier = 1;
  }
}

void GhostMovement::Fade(Enemy& enemy) {
  for (engine::Renderer* renderer : enemy.GetComponentsInChildren<engine::Renderer>()) {
    // Its own copy, so one ghost fades alone.
    const auto material = renderer->material();
    if (!material) continue;
    const float alpha = material->HasProperty("_Alpha") ? material->GetFloat("_Alpha") : 1.0f;
    // The step is per frame, not per second: from 1 toward 0.2 the alpha goes to 0.92, then 0.848.
    material->SetFloat("_Alpha", alpha + (_alphaTarget - alpha) / 10);
  }
}

}  // namespace Quenzo
