#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Quenzo {

class LevelSection;

// One rocket mounted on a rocket brick: fired, it flies along its forward axis to the edge
// of the section, destroying what stands in the cells it passes, and explodes there.
class Rocket : public engine::Component {
 public:
  static constexpr float cSpeed = 10;  // units per second
  static constexpr float cNoBoundsReach = 50;

  // Template fields.
  engine::Ref<engine::GameObject> _model;
  engine::Ref<engine::ParticleSystem> _explodeVFX;

  bool DoingRoutine() const { return _doingRoutine; }
  // Its own tween id: one rocket's re-arming never ends another's flight.
  const std::string& MoveTweenID() const { return _moveTweenID; }

  // Shows the model; the first time it remembers the mounting pose, later it is put back to it.
  void Init();
  void SetModelActive(bool active);
  void Fire(LevelSection& section);

 private:
  engine::Routine FireRoutine(engine::Ref<LevelSection> section);
  void ContactStep(LevelSection& section);
  void StopFlight();

  bool _doingRoutine = false;
  bool _initialised = false;
  engine::Vector3 _initialLocalPosition;
  engine::Quaternion _initialLocalRotation, _initialModelLocalRotation;
  engine::RoutineHandle _fireRoutine;
  engine::Tween _moveTween;
  std::string _moveTweenID, _modelRotateTweenID;
};

}  // namespace Quenzo
