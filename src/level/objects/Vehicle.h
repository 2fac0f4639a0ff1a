#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Quenzo {

class VehicleDamage;
class VehicleVisual;

// A drivable physics car steered by a direction: it turns toward its input, is pushed
// along it while its wheels touch the ground, loses its sideways drift, brakes on the
// ground and rights itself in the air. No level places one; a driver calls
// MoveInDirection.
class Vehicle : public engine::Component {
 public:
  float _acceleration = 15;
  float _maxSpeed = 15;
  float _brakeDamping = 0.01f;
  int _health = 120;
  engine::Ref<Quenzo::VehicleDamage> _vehicleDamage;
  engine::Ref<engine::Transform> _frontLeftWheel, _frontRightWheel;
  engine::Ref<engine::ParticleSystem> _exhaustVFX;
  static constexpr float cTractionRay = 1.2f;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Turns toward facing away from `direction` (at most 4 degrees a call on the ground, 2
  // in the air) and, on the ground below the top speed, drives along it; nothing while
  // not drivable. A zero input keeps the heading.
  void MoveInDirection(engine::Vector3 direction);
  void TurnFrontWheels(float /*turnAmount*/) {}
  bool DetectTraction() const;

  bool Occupied() const { return _occupied; }
  void SetOccupied(bool occupied) { _occupied = occupied; }
  bool Drivable() const { return _drivable; }
  void SetDriveable(bool drivable) { _drivable = drivable; }
  bool HasTraction() const { return _hasTranction; }
  int Health() const { return _health; }
  float Speed() const;
  engine::Rigidbody* RigidBody() const { return _rigidBody.Get(); }
  Quenzo::VehicleVisual* VehicleVisual() const { return _visuals.Get(); }
  Quenzo::VehicleDamage* VehicleDamage() const { return _vehicleDamage.Get(); }

 private:
  bool _occupied = false;
  bool _drivable = true;
  bool _hasTranction = false;
  engine::Ref<Quenzo::VehicleVisual> _visuals;
  engine::Ref<engine::Rigidbody> _rigidBody;
  float _uprightTorque = 5;
  engine::Vector3 _lastRotation;
  float _lastSpeed = 0;
};

// A vehicle's collision damage: every collision faster than 10 adds its speed; past the
// vehicle's health the engine burns and 10 s later the car blows up.
class VehicleDamage : public engine::Component {
 public:
  static constexpr float cMinimumImpactSpeed = 10;
  static constexpr float cBurnSeconds = 10;
  static constexpr float cThrow = 400;

  engine::Ref<Quenzo::Vehicle> _vehicle;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  // A collision of that relative speed.
  void TakeImpact(float relativeSpeed);
  void Reset();
  engine::Routine ExplodeRoutine();
  void Explode();

  float DamageTaken() const { return _damageTaken; }
  bool Exploded() const { return _exploded; }
  bool MaxDamageReached() const;
  bool Burning() const { return _burning.IsRunning(); }

 private:
  float _damageTaken = 0;
  bool _exploded = false;
  engine::RoutineHandle _burning;
};

// A vehicle's effects: tyre tracks under its tyres, its engine fire and its explosion.
class VehicleVisual : public engine::Component {
 public:
  engine::Ref<engine::Transform> _vehicleBody;
  engine::Ref<engine::Transform> _enginePosition;
  std::vector<engine::Ref<engine::Transform>> _tires;

  void Start() override;
  bool FieldsValid() const;
  void ShowEngineFire(bool showing);
  void Explode();
  bool EngineFireShowing() const;

 private:
  engine::Ref<engine::ParticleSystem> _engineFire;
};

}  // namespace Quenzo
