#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

// How AddForce / AddTorque values are read: Force (mass-scaled, over one physics step),
// Acceleration (over one step, mass ignored), Impulse (mass-scaled, at once),
// VelocityChange (at once, mass ignored). All take effect at the next physics step.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit flags; the values are the ones the game's configuration stores (116 = freeze the
// vertical position and every rotation).
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Stored for the game to read back; every body is stepped discretely.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// A body moved by the physics step. Its colliders are those on its object and on
// children that have no body of their own. A kinematic body is moved only by its
// transform; a dynamic one is integrated every physics step (gravity, forces, drag,
// constraints) and pushed out of solid colliders it meets. With detectCollisions off, its
// colliders make no contacts and no trigger events (queries still see them).
class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;

  bool isKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool k);
  Vector3 velocity() const { return _velocity; }
  void SetVelocity(Vector3 v) { _velocity = v; }
  // Radians per second, world axes.
  Vector3 angularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(Vector3 w) { _angularVelocity = w; }
  float mass() const { return _mass; }
  void SetMass(float m);
  float drag() const { return _drag; }
  void SetDrag(float d) { _drag = std::max(0.0f, d); }
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float d) { _angularDrag = std::max(0.0f, d); }
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool g) { _useGravity = g; }
  bool detectCollisions() const { return _detectCollisions; }
  void SetDetectCollisions(bool d) { _detectCollisions = d; }
  RigidbodyConstraints constraints() const { return _constraints; }
  void SetConstraints(RigidbodyConstraints c) { _constraints = c; }
  CollisionDetectionMode collisionDetectionMode() const { return _detectionMode; }
  void SetCollisionDetectionMode(CollisionDetectionMode m) { _detectionMode = m; }
  // Spin is clamped to this many radians per second (7 by default).
  float maxAngularVelocity() const { return _maxAngularVelocity; }
  void SetMaxAngularVelocity(float w) { _maxAngularVelocity = std::max(0.0f, w); }

  Vector3 position() const;
  Quaternion rotation() const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // A force at a world point: the force, plus the torque it makes about the body's position.
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  float Inertia() const;

  bool _isKinematic = false;
  bool _useGravity = true;
  bool _detectCollisions = true;
  Vector3 _velocity;
  Vector3 _angularVelocity;
  float _mass = 1.0f;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  float _maxAngularVelocity = 7.0f;
  RigidbodyConstraints _constraints = RigidbodyConstraints::None;
  CollisionDetectionMode _detectionMode = CollisionDetectionMode::Discrete;
  // Pending until the next step: per-second accelerations and immediate velocity changes.
  Vector3 _accel, _deltaV, _angularAccel, _deltaW;
  PhysicsWorld* _world = nullptr;
};

}  // namespace engine
