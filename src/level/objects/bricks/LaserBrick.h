#pragma once
#include <vector>

#include "level/objects/Brick.h"

namespace Quenzo {

// A laser turret fixed to its cell: balls pass straight through it, and every hit makes it
// fire beams along its rows and columns (or its own axes) that hurt the bricks in their way.
// It never rolls nor dies; at the battle's end it disappears.
class LaserBrick : public Brick {
 public:
  enum class LaserDamageType { ColumnAndRow = 0, AnyRotation = 1 };
  // Flag set.
  enum LaserDirections { Forward = 2, Backward = 4, Left = 8, Right = 16 };

  // Template fields.
  LaserDamageType _laserDamageLogicType = LaserDamageType::ColumnAndRow;
  int _laserDirections = Left | Right;

  // The section-local cells the row and column beam of one flag damages, nearest first.
  static std::vector<engine::Vector3Int> BeamCells(int flag, engine::Vector3Int cell, engine::Vector2Int gridSize);
  // Where the beam of one flag is drawn to from the brick at world `position`.
  static engine::Vector3 BeamEnd(int flag, engine::Vector3 position, engine::Vector3Int cell,
                                 engine::Vector2Int gridSize);

  // How many times it has fired.
  int TimesFired() const { return _timesFired; }

  bool SkippedAsNearestTarget() const override { return true; }
  // A ball that hits it again right after its last hit fires it once more.
  bool TakeRepeatedContact(Projectile& ball) override;
  // Fires; never takes health.
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void Kill() override {}
  void RollBrick(int /*spacesToMove*/) override {}
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
  // Lets the mega bomb through, alive or not, and fires as it passes.
  MegaBombCourse SteerMegaBomb(Projectile& bomb, engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                               engine::Vector3 direction) override;
  void OnSectionComplete() override;
  float GetDamage() const;
  void AttackInRowsAndColumns();
  void AttackUsingCustomRotation();
  float GetFurthestDistanceToEnvironmentBounds(engine::Vector3 direction) const;
  void SpawnLaserAndShoot(engine::Vector3 target);
  void DressModel(engine::GameObject& model) override;

 private:
  int _timesFired = 0;
};

}  // namespace Quenzo
