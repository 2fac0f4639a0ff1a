#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// One hit of a ray or sphere cast. For a sphere cast, `point` is the contact on the
// collider's surface and `normal` the surface normal there (pointing out of the collider,
// towards the sphere's centre at contact); `distance` is how far the cast travelled.
// A sphere cast of the "all" or buffer forms that starts overlapping a collider reports
// it with distance 0, point (0, 0, 0) and normal = -direction.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;

  // The body the collider belongs to (on its object or an ancestor), or null.
  Rigidbody* rigidbody() const;
  // The body's transform when there is a body, else the collider's.
  Transform* transform() const;
};

// What a receiver of OnCollisionEnter is told about the contact that began. Valid only
// during the call.
struct Collision {
  Collider* collider = nullptr;  // the other collider
  // Velocity of the other body minus that of the receiver's body, before the contact
  // was resolved (static and kinematic sides count as still).
  Vector3 relativeVelocity;
  Vector3 contactPoint;
  Vector3 contactNormal;  // unit, from the other collider towards the receiver
  Vector3 impulse;        // applied to the receiver to resolve the contact

  Rigidbody* rigidbody() const;
  // The other body's object when it has a body, else the other collider's object.
  GameObject& gameObject() const;
  Transform& transform() const;
};

}  // namespace engine
