/*
 * Builds a ball on the ground for each record not yet collected, all from the one default
 * projectile config, and collects the balls already in the scene.
 */
#include "level/objects/placed/GroundProjectilePlacing.h"

#include "combat/Projectile.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/ProjectileConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void PlaceGroundProjectiles(ObjectPlacing& placing) {
  if (placing.data.GroundProjectiles.empty()) return;
  const AllSkillsConfig* skills = placing.finder ? placing.finder->AllSkillsConfig() : nullptr;
  // Stays null when the finder, the skills config or the default is missing; Make is then handed a
  // null prefab.
  const auto defaultBall = skills ? skills->DefaultProjectileConfig() : nullptr;
  for (const auto& r : placing.data.GroundProjectiles) {
    if (r.IsCollected) continue;
    auto* go = placing.Make(defaultBall ? &defaultBall->Prefab : nullptr, "ground ball", "");
    if (!go) continue;
    auto& ball = ObjectPlacing::Ensure<Projectile>(*go);
    ball.SetProjectileConfig(defaultBall);
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    // Init takes the record's address, so r has to stay a reference: a by-value loop variable
    // would hand over a copy that dies with the iteration.
    ball.Init(&r, true);
    placing.objects.Track(ball);
  }
}

void CollectGroundProjectiles(LevelSectionObjects& objects) { objects.Collect<Projectile>(false); }

}  // namespace Quenzo
