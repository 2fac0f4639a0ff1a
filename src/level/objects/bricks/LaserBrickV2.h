#pragma once
#include <vector>

#include "foundation/MemberTable.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelRecordSpelling.h"

namespace Quenzo {

// The second laser kind: it rolls with the bricks, fires along the direction markers of its
// model at every hit (bricks in the line and the first enemy), keeps its beams and drone on
// for a moment after each hit, and hides without dying at the player's line.
class LaserBrickV2 : public Brick {
 public:
  // Flag set; 0 has no name.
  enum LaserDirections { Forward = 2, Backward = 4, Left = 8, Right = 16 };
  static const LevelRecordJson::Names& LaserDirectionNames();
  static constexpr float cBeamHoldSeconds = 0.3f;

  // Its fields of the brick record. Older level files carry the key on every brick.
  struct Record {
    int LaserBrickV2Directions = 0;  // LaserDirections flags
    static constexpr auto Members() {
      return MemberTable(LevelRecordJson::Named(Field("LaserBrickV2Directions", &Record::LaserBrickV2Directions),
                                                LaserDirectionNames, true));
    }
  };

  // Template fields.
  engine::Ref<engine::GameObject> _lasersContainer;
  // Each fires one beam along its facing.
  std::vector<engine::Ref<engine::Transform>> _laserDirections;

  // The record's flags (kept and written back; the beams follow the markers).
  int _laserBrickDirections = 0;

  int LaserBrickDirections() const { return _laserBrickDirections; }
  bool Activated() const { return _activatedLaserBrick; }
  float TimeSinceFireLaser() const;
  int TimesFired() const { return _timesFired; }
  // The section-local cells a beam along `worldDirection` examines, or none when it matches
  // no board direction.
  static std::vector<engine::Vector3Int> BeamCells(engine::Vector3 worldDirection, engine::Vector3Int cell,
                                                   engine::Vector2Int gridSize);

  void Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) override;
  void RecordKindFields(BrickData& record) const override;
  bool SkippedAsNearestTarget() const override { return true; }
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
  void AttackPlayer() override { DeActivateBrick(); }
  void OnSectionComplete() override { DeActivateBrick(); }
  void DeActivateBrick() override;
  void Update() override;
  void AttackInLaserDirections();
  void FireLaser(engine::Vector3 target);
  void StopLaser();
  void DressModel(engine::GameObject& model) override;

 private:
  void AttackEnemiesInDirection(engine::Vector3 direction, float damage);

  float _timeOfLastFireLaser = 0;
  bool _activatedLaserBrick = false;
  int _timesFired = 0;
};

}  // namespace Quenzo
