/*
 * Supplies the glide with its three variable parts: the point to fly to, the height to keep on the
 * way and the step that moves the body after the follow target.
 */
#include "enemies/actions/LeftRightHoverMovement.h"

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"

namespace Quenzo {

engine::Vector3 LeftRightHoverMovement::Destination(const LevelSection& section) {
  const LevelSectionBounds* bounds = section.Bounds();
  // A section without bounds gives its own position as the destination.
  if (!bounds) return section.transform().position();
  const engine::Bounds area = bounds->GetWorldBoundsForArea(LevelSectionBounds::BoundsArea::PlayableArea);
  // Extents are half sizes: with centre 0, x extent 5 and z extent 8, x falls between -4 and 4 and
  // z is 6.
  const float side = area.extents.x - 1;
  return {area.center.x + engine::Random::Range(-side, side), 0, area.center.z + area.extents.z - 2};
}

float LeftRightHoverMovement::FollowHeight(const Enemy& enemy) const {
  const GameConfig* game = ConfigFinder::Game();
  return GetYLevelAtPoint(enemy.transform().position(), game ? game->PathfindingHeightMask : 0, &enemy.gameObject(),
                          FloorHeight(enemy));
}

void LeftRightHoverMovement::ChaseStep(Enemy& enemy) { ChaseFlying(enemy, _followTarget); }

}  // namespace Quenzo
