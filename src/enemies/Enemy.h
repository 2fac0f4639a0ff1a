#pragma once
#include <memory>

#include "combat/Hittable.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo {

class Brick;
class EnemyConfig;

// The board enemy. Its behaviour comes with the enemies' own work; the board relies on
// the record it was placed from, the squash and the moves a rolling brick asks of it.
class Enemy : public Hittable, public BoardEnemy {
 public:
  // May be none on a template.
  std::shared_ptr<EnemyConfig> _enemyConfig;
  // Fights for the player: takes no damage and no status effect from the player's balls.
  bool _isFriend = false;
  Quenzo::EnemyData _enemyData;
  bool _landingFromRolling = false;

  const Quenzo::EnemyData& EnemyData() const { return _enemyData; }
  const Quenzo::EnemyData& RecordOnBoard() const override { return _enemyData; }
  const EnemyConfig* Config() const override { return _enemyConfig.get(); }
  bool LandingFromRolling() const override { return _landingFromRolling; }
  bool IsFriend() const override { return _isFriend; }
  // Keeps its record and stands at its start cell on the section.
  void InitOnBoard(const Quenzo::EnemyData& data, LevelSection& section) override;

  // Carried along by a rolling brick onto the top of its box after the roll.
  void MoveEnemyToRolledPosition(int rollCount, Brick& brick) override;
  // Slapped to the cell when no brick will fill it next turn, else squashed.
  void AttemptToMoveIntoPositionFromRoll(engine::Vector3Int cell) override;
  bool CheckIfPositionIsClearInFutureBounds(engine::Vector3Int cell) const;
  // Drops one level when above the ground.
  void DecreaseYLevel() override;
  void Squash() override;
  // Joins the section's enemies waiting beyond the far edge.
  void SetOutsideLevelSection() override;
  // The enemy's or the boss's experience; none without a configuration.
  int ExperienceWorth(const PlayerConfig& player) const override;
  // The walkable grid under it changes once it has taken others on.
  void StartedCarrying() override;
  void OfferHitToBallKind(CustomProjectile& kind, engine::Vector3 direction) override;
  bool TakesSpecialEnemyDamage() const override { return true; }
};

// An enemy with an animated model.
// A friendly one takes nothing from the player's balls.
class EnemyAnimated : public Enemy {
 public:
  engine::Ref<Hittable> _enemyShield;
  Hittable* Shield() const override { return _enemyShield.Get(); }
  bool TakesBallDamage() const override { return !_isFriend; }
};

}  // namespace Quenzo
