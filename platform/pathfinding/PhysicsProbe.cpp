/*
 * Binds the two probe functions to the engine's physics queries; both ignore triggers and capture
 * nothing, so copies of a probe work alike.
 */
#include "platform/pathfinding/PhysicsProbe.h"

#include "engine/physics/Physics.h"

namespace platform {

PhysicsProbe PhysicsProbe::FromEngine() {
  PhysicsProbe probe;
  probe.checkCapsule = [](engine::Vector3 p0, engine::Vector3 p1, float radius, int mask) {
    return engine::Physics::CheckCapsule(p0, p1, radius, mask, engine::QueryTriggerInteraction::Ignore);
  };
  probe.raycastDown = [](engine::Vector3 origin, float maxDistance, int mask, float& hitY) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, engine::Vector3::down, hit, maxDistance, mask,
                                  engine::QueryTriggerInteraction::Ignore))
      return false;
    // Written on a hit alone; after a miss the caller's hitY keeps its old value.
    hitY = hit.point.y;
    return true;
  };
  return probe;
}

}  // namespace platform
