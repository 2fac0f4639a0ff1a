#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

class Hittable;

// A collider that belongs to a hittable on another object (an enemy's shield): a ball's
// contact with it is a contact with that hittable.
class HittableCollider : public engine::Component {
 public:
  // The hittable the contact goes to, or none.
  virtual Hittable* Owner() const = 0;
};

}  // namespace Quenzo
