/*
 * Supplies the bat's part of a flying glide: where to go, how high to fly and how to advance. The
 * glide itself, with its timing and its end, belongs to FlyingGlide.
 */
#include "enemies/actions/BatMovement.h"

#include <cmath>

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"

namespace Quenzo {

engine::Vector3 BatMovement::Destination(const LevelSection& section) {
  // Without bounds the section's own position is the target, unrounded.
  const LevelSectionBounds* bounds = section.Bounds();
  if (!bounds) return section.transform().position();
  // The random point is snapped to whole cells, 2.5 becoming 2 and 3.5 becoming 4. Its height is
  // dropped, since FollowHeight deals with that.
  const engine::Vector3 d = LevelSectionBounds::RandomPointInBounds(
      bounds->GetWorldBoundsForArea(LevelSectionBounds::BoundsArea::TopHalfPlayableArea), nullptr);
  // Halves round to the even number.
  return {std::nearbyint(d.x), 0, std::nearbyint(d.z)};
}

float BatMovement::FollowHeight(const Enemy& enemy) const {
  // Without a game configuration the mask is 0, which selects no layer.
  const GameConfig* game = ConfigFinder::Game();
  return GetYLevelAtPoint(enemy.transform().position(), game ? game->DamageablesLayerMask : 0, &enemy.gameObject(),
                          FloorHeight(enemy));
}

void BatMovement::ChaseStep(Enemy& enemy) { ChaseFlying(enemy, _followTarget); }

}  // namespace Quenzo
