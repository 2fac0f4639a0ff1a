#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quenzo {

// A level spot's building: intact, breaking (its pieces fly for 3 seconds) or broken.
class LevelSpotBuilding : public engine::Component {
 public:
  static constexpr float cFractureBreakSpeed = 5;
  static constexpr float cFractureAngularBreakSpeed = 5;
  static constexpr float cFractureDownwardForce = 5;
  static constexpr float cBreakAnimationSeconds = 3;

  // Builds its model under its object: `castle` is the bigger boss building.
  void Build(bool castle);
  // The overall level number it stands for, and whether it is the current one.
  void Init(int level, bool active);
  void Reset();
  void Break();
  void InstantBreak();
  void ShowSelected(bool selected);
  void Update() override;

  bool Broken() const { return _broken; }
  bool Active() const { return _active; }
  int Level() const { return _level; }
  bool SelectedShown() const;
  engine::Vector3 LineEndPoint() const;
  engine::Vector3 CircleTransitionPoint() const;
  float TimeSinceBreak() const;

 private:
  struct Piece {
    engine::Ref<engine::GameObject> object;
    engine::Vector3 restingLocalPosition;
    engine::Vector3 restingScale;
    engine::Vector3 velocity, angularVelocity;
  };
  engine::Ref<engine::GameObject> _selectedContainer, _towerComplete, _fractureContainer;
  engine::Ref<engine::Transform> _lineEndPoint, _circleTransitionPoint;
  std::vector<Piece> _fractures;
  bool _recorded = false;
  bool _broken = false;
  bool _animatingBreak = false;
  bool _active = false;
  int _level = 0;
  double _timeOfBreak = 0;
};

}  // namespace Quenzo
