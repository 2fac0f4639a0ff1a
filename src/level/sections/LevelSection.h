#pragma once
#include <vector>

#include "combat/BattleBoard.h"
#include "config/DamageKinds.h"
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
// world cell, with its bricks, enemies, pathfinding, bounds and aiming line. It is the
// board combat fights on, and combat reaches it only through `BattleBoard`.
class LevelSection : public BattleBoard {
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

  // ---------------------------------------------------------------- the board combat sees
  engine::Vector2Int GridSize() const override { return _gridSize; }
  engine::Vector3Int WorldCell() const override;
  bool ContainsWorldCell(engine::Vector3Int worldCell) const override;
  bool ContainsLocalPoint(engine::Vector3 localPoint) const override;
  engine::Vector3Int ClampToPlayableArea(engine::Vector3Int cell) const override;
  int AttackPlayerZoneDepth() const override { return _attackPlayerZoneDepth; }
  AimingTrigger* AimingLine() const override;
  engine::Transform* DroppedParent() const override;
  bool IsBattleComplete() const override { return _battleComplete; }
  int HeightAt(int x, int z) const override;
  bool IsEnvironmentColumn(int x, int z) const override;
  bool IsSpecialBrickAt(engine::Vector3Int cell) const override;
  // The living bricks and enemies inside the board within `radius` of the point.
  std::vector<Hittable*> GetAliveDamageablesInRadius(engine::Vector3 position, float radius) const override;
  // Shakes the cameras first.
  void StartAreaDamageRoutine(engine::Vector3 worldPosition, float radius, float damageAmount, DamageType damageType,
                              bool instantKill, bool fallOffDamage) override;
  // Bricks first by distance; an enemy nearer the player (lower z) than the choice wins.
  Hittable* GetClosestDamageable(engine::Vector3 position, bool prioritizeUntargetedDamageables,
                                 bool ignoreSpecial) const override;
  // The stacking and walkable grid react to a death; a plain section has neither.
  void OnDamageableKilled(Hittable& hittable) override;
  // No brick or enemy needed for completion is alive, inside or outside the board.
  bool CompleteCheck() const override;
  void UpdatePathfindingFor(Hittable& hittable) override;
  void ScanPathfindingWithin(const engine::Bounds& bounds) override;
  void RefreshEnemyPathfinding() override;

 private:
  engine::Routine AreaDamageRoutine(std::vector<engine::Ref<Hittable>> targets, engine::Vector3 worldPosition,
                                    float radius, float damageAmount, DamageType damageType, bool instantKill,
                                    bool fallOffDamage);
};

}  // namespace Quenzo
