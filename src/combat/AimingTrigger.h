#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace Quenzo {

class BattleBoard;

// The aiming line of a battle section: a trigger strip across the board (tag
// "FireModeTrigger"). Its plane is also the line a returning ball must cross and the line
// the player's touch must stay behind.
class AimingTrigger : public engine::Component {
 public:
  // Set on the object template.
  engine::Ref<engine::Transform> _planeTransform;
  engine::Ref<engine::LineRenderer> _lineRenderer;
  engine::Ref<engine::Transform> _attackZoneTransform;
  engine::BoundsInt _aimingTriggerBounds;

  // Sizes the strip and the attack zone to the board.
  void Init(BattleBoard& board);
  // To world z − 0.5, at once or gliding (a 25th of the way each frame).
  void Move(int z, bool animated);
  void Update() override;

  // Through the plane transform, facing along its forward.
  engine::Plane Plane() const;
  float LineZPosition() const;
  engine::Vector3 ForwardDirection() const;
  engine::Transform* PlaneTransform() const;
  BattleBoard* Board() const { return _board.Get(); }
  engine::BoundsInt AimingTriggerBounds() const { return _aimingTriggerBounds; }
  int TargetZ() const { return _targetZ; }
  bool Animated() const { return _animated; }

 private:
  static engine::Vector3 LinePosition(const BattleBoard& board, int z, float y);

  engine::Ref<BattleBoard> _board;
  int _targetZ = 0;
  bool _animated = false;
};

}  // namespace Quenzo
