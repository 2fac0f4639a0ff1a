#pragma once
#include <memory>

#include "combat/Hittable.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class BrickConfig;
class LevelSection;

enum class BrickState { Normal = 0, Blocked = 1, Transparent = 2 };

// The grid brick of a section.
class Brick : public Hittable {
 public:
  std::shared_ptr<BrickConfig> _brickConfig;
  BrickState _brickState = BrickState::Normal;
  engine::Ref<engine::GameObject> _model;

  // Recomputes the cells the brick occupies from its collider, sizes rounded to whole cells.
  virtual void RefreshBounds();
  virtual void ChangeBrickState(BrickState brickState);

  // Joins the section's bricks waiting beyond the far edge.
  void SetOutsideLevelSection() override;
  // Counts at its landing cell at once, but flies there from where it is.
  void FallTo(engine::Vector3Int cell) override;
  // Enters the section's bricks at the cell.
  void LandOnBoard(engine::Vector3Int cell) override;
  // The phantom brick is no hit of the turn.
  bool CountsAsHit() const override;
  // A blocked brick takes a ball's damage but not its status state.
  bool AcceptsBallStates() const override { return _brickState != BrickState::Blocked; }
  // The base rule, except that a blocked brick, or one that cannot take damage, always
  // reflects the ball.
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;

 protected:
  // The section the brick stands on, or none.
  Quenzo::LevelSection* Section() const;
};

// A brick that fires a laser when hit twice in a row by the same ball; balls pass it.
class LaserBrick : public Brick {
 public:
  // The second hit in a row takes 1 of the ball's damage type and lets the ball through.
  bool TakeRepeatedContact(Projectile& ball) override;
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
};

// A treasure brick; it reflects balls like a wall, also once broken.
class Chest : public Brick {
 public:
  bool LetsBallPassWhenBroken() const override { return false; }
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
};

// A brick that points the way: straight ahead or diagonally.
class DirectionBrick : public Brick {
 public:
  enum class DirectionType { Straight = 0, Angled = 1 };
  DirectionType _directionType = DirectionType::Straight;

  // Forward (straight) or forward + right (angled), normalised.
  engine::Vector3 DirectionNormalized() const;
};

}  // namespace Quenzo
