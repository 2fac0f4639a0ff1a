#pragma once
#include <memory>

#include "combat/Hittable.h"

namespace Quenzo {

class EnemyConfig;

// The board enemy.
class Enemy : public Hittable {
 public:
  // May be none on a template.
  std::shared_ptr<EnemyConfig> _enemyConfig;
  // Fights for the player: takes no damage and no status effect from the player's balls.
  bool _isFriend = false;

  // Joins the section's enemies waiting beyond the far edge.
  void SetOutsideLevelSection() override;
  // The enemy's or the boss's experience; none without a configuration.
  int ExperienceWorth(const PlayerConfig& player) const override;
  // The walkable grid under it changes once it has taken others on.
  void StartedCarrying() override;
  void OfferHitToBallKind(CustomProjectile& kind, engine::Vector3 direction) override;
  bool TakesSpecialEnemyDamage() const override { return true; }
};

// An enemy with an animated model. A friendly one takes nothing from the player's balls.
class EnemyAnimated : public Enemy {
 public:
  bool TakesBallDamage() const override { return !_isFriend; }
};

}  // namespace Quenzo
