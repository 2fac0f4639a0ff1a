#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace Quenzo {

// The player's ragdoll as volumes see it: the body that counts as inside (its pelvis) and
// every rigid body of it. The player's outfit registers it as `Service<PlayerRagdoll>`;
// without one volumes act on loose bodies only.
class PlayerRagdoll {
 public:
  virtual ~PlayerRagdoll() = default;
  virtual engine::Rigidbody* PelvisRigidbody() const = 0;
  virtual std::vector<engine::Rigidbody*> RagdollRigidbodies() const = 0;
};

// A box in a level that acts on loose physics bodies inside it and on the player's ragdoll
// while its pelvis is inside: a push along a direction or away from a centre, damping, a
// speed cap, and gravity cancelled. Its object carries a trigger box.
class PhysicsVolume : public engine::Component {
 public:
  enum class SpaceMode { Local = 0, World = 1 };
  enum class PhysicsMode { None = 0, LinearForce = 1, RadialForce = 2 };

  SpaceMode _spaceMode = SpaceMode::Local;
  PhysicsMode _physicsMode = PhysicsMode::None;
  engine::Vector3 _forceDirection;
  engine::Ref<engine::Transform> _radialCentre;
  float _forceSpeed = 5;
  bool _turnOffGravity = false;
  bool _addDamping = false;
  engine::Vector3 _positionDamping{0.1f, 0.1f, 0.1f};
  bool _isWater = false;
  bool _useMaxExitSpeed = false;
  float _maxExitSpeed = 200;

  bool IsWater() const { return _isWater; }
  // Whether the object's layer is one of the player configuration's character layers.
  static bool IsInCharacterLayerMask(const engine::GameObject& object);
  // Forgets every tracked body; the ragdoll it held gets its gravity back.
  void OnReset();

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  // A collider inside the trigger, from the step it enters on.
  void OnTriggerEnter(engine::Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void FixedUpdate() override;

  bool TracksRagdoll() const { return _ragdollTracked; }
  const std::vector<engine::Ref<engine::Rigidbody>>& TrackedRigidbodies() const { return _trackedRigidbodies; }

 private:
  // One body's passes, but gravity, which the caller settles.
  void Push(engine::Rigidbody& body) const;
  void ReleaseRagdoll();
  // Once a volume: a played log shows which volumes were met.
  void LogFirstBody(const engine::GameObject& body);

  bool _ragdollTracked = false;
  bool _firstBodyLogged = false;
  std::vector<engine::Ref<engine::Rigidbody>> _trackedRigidbodies;
};

// Gives its rigid body a random kick and spin each time its object is enabled. Its draws
// come from a stream of its own, seeded from the object's name and instance, so a kick
// never moves the shared cosmetic source that a seed replays.
class RandomForce : public engine::Component {
 public:
  void OnEnable() override;

 private:
  // Uniform in [-1, 1].
  float Draw();
  engine::Vector3 InsideUnitSphere();

  std::uint64_t _state = 0;
  bool _seeded = false;
  bool _kickLogged = false;
};

}  // namespace Quenzo
