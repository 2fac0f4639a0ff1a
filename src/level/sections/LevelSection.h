#pragma once
#include <vector>

#include "config/DamageKinds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class AimingTrigger;
class Hittable;
class LevelSectionBounds;
class LevelSectionBricks;
class LevelSectionEnemies;
class LevelSectionPathfinding;

// The battle board of one section: a grid `_gridSize` cells wide (x) and deep (z) from its
// world cell, with its bricks, enemies, pathfinding, bounds and aiming line.
class LevelSection : public engine::Component {
 public:
  engine::Vector2Int _gridSize{10, 14};
  engine::Ref<AimingTrigger> _aimingTrigger;
  int _aimingTriggerZPosition = 0;
  int _attackPlayerZoneDepth = 0;
  bool _hasBattleBegun = false;
  bool _battleComplete = false;
  int _currentTurn = 0;
  engine::Ref<LevelSectionBricks> _levelSectionBricks;
  engine::Ref<LevelSectionEnemies> _levelSectionEnemies;
  engine::Ref<LevelSectionPathfinding> _levelSectionPathfinding;
  engine::Ref<LevelSectionBounds> _levelSectionBounds;

  // The world position rounded half to even, y 0.
  engine::Vector3Int WorldCell() const;

  // Enters a brick or an enemy among those waiting beyond the far edge; others are ignored.
  virtual void AddDamageableOutsideLevelSection(Hittable& hittable);
  // The board's reaction to a death (what stood above falls, paths are refreshed).
  virtual void OnDamageableKilled(Hittable& hittable);
  // No brick or enemy needed for completion is alive, inside or outside the board.
  virtual bool CompleteCheck() const;
  // The living bricks and enemies inside the board within `radius` of the point.
  virtual std::vector<Hittable*> GetAliveDamageablesInRadius(engine::Vector3 position, float radius) const;
  // Shakes the cameras, then damages the living damageables within the radius, nearest
  // first (all in this frame with `instantKill`, else 0.025 s apart); with `fallOffDamage`
  // the amount shrinks with the distance.
  virtual void StartAreaDamageRoutine(engine::Vector3 worldPosition, float radius, float damageAmount,
                                      DamageType damageType, bool instantKill, bool fallOffDamage);
  // The living target nearest the point, preferring enemies and dynamic hittables that
  // lie nearer the player.
  virtual Hittable* GetClosestDamageable(engine::Vector3 position, bool prioritizeUntargetedDamageables,
                                         bool ignoreSpecial) const;

 private:
  engine::Routine AreaDamageRoutine(std::vector<engine::Ref<Hittable>> targets, engine::Vector3 worldPosition,
                                    float radius, float damageAmount, DamageType damageType, bool instantKill,
                                    bool fallOffDamage);
};

}  // namespace Quenzo
