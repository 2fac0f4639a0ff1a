#pragma once
#include "level/objects/Brick.h"

namespace Quenzo {

// A wide brick that rolls by tumbling over its front edge (or sliding, without the roll
// animation), crushing what lies ahead, and falls onto the highest stack under any cell.
class BrickVaried : public Brick {
 public:
  bool IsTumbling() const { return _pivot.Get() != nullptr; }

  void RollBrick(int spacesToMove) override;
  void DecreaseYLevel() override;
  // The highest stack under any of its cells.
  int FallTargetLevel() const;
  void Kill() override;
  void OnDisable() override;
  void DressModel(engine::GameObject& model) override;

 private:
  engine::Routine RollBrickRoutine(int spacesToMove);
  // Back under the brick container, its pivot back in the pool.
  void LeavePivot();
  std::vector<engine::BoundsInt> CellBoxes() const;

  engine::Ref<engine::GameObject> _pivot;
  engine::Ref<engine::Transform> _container;
};

}  // namespace Quenzo
