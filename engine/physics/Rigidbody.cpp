/*
 * Ties a body's registration to its being enabled and gathers pushes between physics steps.
 * AddForce and AddTorque only add to pending sums, leaving velocity alone. Mass and inertia are
 * applied at the call, so a later SetMass does not rescale what is already pending.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
  if (_world) _world->UnregisterBody(*this);
}

void Rigidbody::OnEnable() { World::Current().Get<PhysicsWorld>().RegisterBody(*this); }

void Rigidbody::OnDisable() {
  if (_world) _world->UnregisterBody(*this);
}

void Rigidbody::SetIsKinematic(bool k) {
  if (_isKinematic == k) return;
  _isKinematic = k;
  // Pushes gathered in one mode must not act in the other; velocity is kept.
  _accel = _deltaV = _angularAccel = _deltaW = Vector3::zero;
}

void Rigidbody::SetMass(float m) {
  // Negated so that NaN is refused too; AddForce divides by the mass.
  if (!(m > 0.0f)) {
    Log::Warning("[Rigidbody] Mass must be above 0, not " + std::to_string(m) + " ('" + name() + "')");
    return;
  }
  _mass = m;
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      _accel += force / _mass;
      break;
    case ForceMode::Acceleration:
      _accel += force;
      break;
    case ForceMode::Impulse:
      _deltaV += force / _mass;
      break;
    case ForceMode::VelocityChange:
      _deltaV += force;
      break;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      _angularAccel += torque / Inertia();
      break;
    case ForceMode::Acceleration:
      _angularAccel += torque;
      break;
    case ForceMode::Impulse:
      _deltaW += torque / Inertia();
      break;
    case ForceMode::VelocityChange:
      _deltaW += torque;
      break;
  }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 at, ForceMode mode) {
  AddForce(force, mode);
  // A push through the body's position has no lever arm and adds no spin.
  AddTorque(Cross(at - position(), force), mode);
}

// One moment of inertia for all axes: that of a solid box filling the body's colliders'
// bounds (a 1-unit ball's when it has none). Enough for spin from off-centre pushes.
float Rigidbody::Inertia() const {
  Bounds b;
  bool any = false;
  if (_world) any = _world->BodyBounds(*this, b);
  Vector3 e = any ? b.extents : Vector3(0.5f, 0.5f, 0.5f);
  // Averages the box's three axis moments, from half sizes: mass 1 with extents of 0.5 gives 0.75
  // * 2/9 = 1/6.
  float i = _mass * (e.x * e.x + e.y * e.y + e.z * e.z) * (2.0f / 9.0f);
  // The floor keeps AddTorque's divisions finite when the bounds have no size.
  return std::max(i, 1e-6f);
}

}  // namespace engine
