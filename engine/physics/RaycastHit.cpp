/*
 * Looks up the body, object or transform behind a hit's or contact's collider afresh on each call,
 * caching nothing.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const {
  if (!collider) return nullptr;
  if (Rigidbody* body = collider->attachedRigidbody()) return &body->transform();
  return &collider->transform();
}

Rigidbody* Collision::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

GameObject& Collision::gameObject() const {
  if (Rigidbody* body = rigidbody()) return body->gameObject();
  // Dereferences collider unchecked, so gameObject() and transform() need it set; rigidbody()
  // alone accepts null.
  return collider->gameObject();
}

Transform& Collision::transform() const { return gameObject().transform(); }

}  // namespace engine
