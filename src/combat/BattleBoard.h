#pragma once
#include <vector>

#include "config/DamageKinds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quenzo {

class AimingTrigger;
class Hittable;

// What combat may ask of the battle board it fights on. The level's section implements
// it; balls, hittables and the character read nothing else of the section, so how the
// section stores its bricks, enemies and walkable grid stays its own business.
//
// Cells are section-local (x across, y up, z away from the player, centres on whole
// numbers) unless the name says world cells.
//
// The board being fought is reached as `Service<BattleBoard>::Get()`: a board registers
// itself with `MakeActive()` and leaves the slot when it is destroyed.
class BattleBoard : public engine::Component {
 public:
  ~BattleBoard() override;

  // Takes the active board's slot over from any other board; a board the shell also
  // reaches through an interface of its own registers there too.
  virtual void MakeActive();

  // ---------------------------------------------------------------- shape
  // Width (x) and depth (z) in cells.
  virtual engine::Vector2Int GridSize() const = 0;
  // The board's world position rounded half to even, y 0.
  virtual engine::Vector3Int WorldCell() const = 0;
  // The whole section (including the rows beyond the playable area), in world cells; a
  // board without bounds holds every cell.
  virtual bool ContainsWorldCell(engine::Vector3Int worldCell) const = 0;
  // A section-local point inside the playable area.
  virtual bool ContainsLocalPoint(engine::Vector3 localPoint) const = 0;
  // The nearest cell of the playable area.
  virtual engine::Vector3Int ClampToPlayableArea(engine::Vector3Int cell) const = 0;
  // How many rows in front of the aiming line enemies attack the player from.
  virtual int AttackPlayerZoneDepth() const = 0;
  // The line the player aims from and balls come back over, or none.
  virtual AimingTrigger* AimingLine() const = 0;
  // Where a dropped hittable is parented (the brick container), or none: then a drop
  // neither re-parents nor lands what the hittable carried.
  virtual engine::Transform* DroppedParent() const = 0;
  // The battle of this board has been won.
  virtual bool IsBattleComplete() const = 0;

  // ---------------------------------------------------------------- what stands where
  // How many bricks stand on each other in the column, from level 0 up.
  virtual int HeightAt(int x, int z) const = 0;
  // An environment brick stands somewhere in the column: nothing lands there.
  virtual bool IsEnvironmentColumn(int x, int z) const = 0;
  // A special brick is at the cell: nothing is stacked on it.
  virtual bool IsSpecialBrickAt(engine::Vector3Int cell) const = 0;

  // ---------------------------------------------------------------- targets and damage
  // The living damageables inside the board within `radius` of the world point.
  virtual std::vector<Hittable*> GetAliveDamageablesInRadius(engine::Vector3 position, float radius) const = 0;
  // A world point of the playable area at least `margin` in from its sides (engine random),
  // at the area's centre height.
  virtual engine::Vector3 GetRandomPositionWithinThePlayableBounds(float margin) const = 0;
  // The playable area in world space.
  virtual engine::Bounds PlayableAreaWorldBounds() const = 0;
  // The living target nearest the world point, preferring enemies that stand nearer the
  // player; none when the board is empty.
  virtual Hittable* GetClosestDamageable(engine::Vector3 position, bool prioritizeUntargetedDamageables,
                                         bool ignoreSpecial) const = 0;
  // Damages the living damageables within the radius, nearest first (all in this frame
  // with `instantKill`, else 0.025 s apart); with `fallOffDamage` the amount shrinks
  // with the distance.
  virtual void StartAreaDamageRoutine(engine::Vector3 worldPosition, float radius, float damageAmount,
                                      DamageType damageType, bool instantKill, bool fallOffDamage) = 0;

  // ---------------------------------------------------------------- reactions
  // A hittable on this board died (what stood above falls, paths are refreshed).
  virtual void OnDamageableKilled(Hittable& hittable) = 0;
  // Nothing needed to win the battle is left alive, inside or beyond the board.
  virtual bool CompleteCheck() const = 0;
  // The walkable grid around the hittable changed (it moved, landed or fell).
  virtual void UpdatePathfindingFor(Hittable& hittable) = 0;
  // The walkable grid within the world bounds changed.
  virtual void ScanPathfindingWithin(const engine::Bounds& bounds) = 0;
  // Every enemy on the board looks for its path again.
  virtual void RefreshEnemyPathfinding() = 0;
};

}  // namespace Quenzo
