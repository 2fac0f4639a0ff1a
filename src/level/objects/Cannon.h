#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Quenzo {

// Fires a physics object from the pool every `_fireRate` seconds while enabled, along its
// forward; each shot shrinks away and goes back to the pool after its lifetime.
class Cannon : public engine::Component {
 public:
  static constexpr float cShrinkSeconds = 0.5f;

  std::string _prefab;  // the template of the rigid body it fires
  float _fireRate = 1;
  float _fireSpeed = 10;
  float _objectLifetime = 10;

  void OnEnable() override;
  void Fire();
  engine::Routine FireRoutine();
  int ShotsFired() const { return _shotsFired; }

 private:
  int _shotsFired = 0;
};

}  // namespace Quenzo
