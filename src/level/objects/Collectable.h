#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace Quenzo {

// Something in a level the character takes once by touching it (objects tagged
// "Collectable"); the game's reset gives it back.
class Collectable : public engine::Component {
 public:
  static constexpr const char* cTag = "Collectable";

  bool Collected() const { return _collected; }
  void Start() override;
  virtual void OnReset() { _collected = false; }
  virtual void Collect() { _collected = true; }
  // The player's character touches it: taken once.
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  bool _collected = false;

 private:
  bool _takenLogged = false;
};

// A spinning crystal: taken, it hides and bursts into glass fragments flying outward and
// along the player's run, which fade out; on reset it is whole and glowing again.
class CollectableGem : public Collectable {
 public:
  static constexpr float cDegreesPerSecond = 100;
  static constexpr float cOutwardAcceleration = 200;
  static constexpr float cAlongRunAcceleration = 50;

  engine::Ref<engine::GameObject> _model;
  engine::Ref<engine::ParticleSystem> _collectedVFX;
  engine::Ref<engine::ParticleSystem> _glowVFX;
  engine::Ref<engine::GameObject> _glassFragments;
  std::shared_ptr<engine::Material> _fragmentMatOriginal;
  std::vector<engine::Ref<engine::Rigidbody>> _fragments;

  void Start() override;
  void Update() override;
  void OnReset() override;
  void Collect() override;
  float FragmentAlpha() const;

 private:
  void SetFragments();
  void ExplodeFragments();

  std::vector<engine::Vector3> _initalFragmentPositions;
  std::shared_ptr<engine::Material> _fragmentMat;
};

}  // namespace Quenzo
