#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class ResourceConfig;
class WorldResource;

// The floating labels the interface shows over pickups lying in the level. The battle HUD
// registers its own as `Service<PickupLabels>`; without one a pickup has no label.
class PickupLabels {
 public:
  virtual ~PickupLabels() = default;
  // Labels `pickup` with its resource; the pickup destroys the label's object with itself.
  virtual engine::GameObject* ShowLabel(WorldResource& pickup) = 0;
  // A collected resource's icon flies from where it was taken into its counter; coins,
  // already counted, fly into the currency counter.
  virtual void FlyToCounter(const ResourceConfig& resource, engine::Vector3 worldPosition) = 0;
};

}  // namespace Quenzo
