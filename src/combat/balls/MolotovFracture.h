#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace Quenzo {

// One loose piece of a shattering object: it remembers its rest place the first time and
// goes back to it before every throw.
class RigidbodyFractures : public engine::Component {
 public:
  // Set on the object template.
  engine::Ref<engine::Rigidbody> _rigidbody;

  void Init();
  void ResetToDefaultPosition();
  void Activate(engine::Vector3 velocity);
  void GetRigidbody() {}

 private:
  bool _initialised = false;
  engine::Vector3 _initialLocalPosition;
  engine::Vector3 _initialScale;
  engine::Quaternion _initialLocalRotation;
};

// The molotov's bottle breaking: every piece flies out from the middle and shrinks away.
class MolotovFracture : public engine::Component {
 public:
  // ---------------------------------------------------------------- set on the object template
  std::vector<engine::Ref<RigidbodyFractures>> _rigidbodyFractures;
  engine::Ref<engine::ParticleSystem> _smashParticles;

  void Smash();
};

}  // namespace Quenzo
