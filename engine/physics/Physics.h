#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Queries on the current world's physics (World::Current().Get<PhysicsWorld>()).
//
// All queries are exact (no skin or margin) and deterministic. `direction` need not be
// unit length (a zero direction hits nothing); `maxDistance` is inclusive. A collider is
// seen when it is enabled, its object is active, its layer is in `layerMask`, and, for a
// trigger, when `qti` allows (UseGlobal follows queriesHitTriggers, which starts true).
//
// Starting inside:
// - Raycast / RaycastAll never report a collider that contains the origin.
// - SphereCast (first hit) skips colliders the sphere already overlaps at the origin, so a
//   ball resting against a wall can cast away from it; merely touching is not overlapping.
// - SphereCastAll / SphereCastNonAlloc report such colliders with distance 0, point zero
//   and normal = -direction.
// A sphere touching a collider at the origin and moving into it hits at distance 0 with
// a true contact point and normal.
//
// The "all" and buffer forms are sorted by distance, nearest first; equal distances go in
// the order the colliders were created (instance id). The buffer form keeps the nearest
// hits that fit and returns how many it wrote; it never allocates for the hits themselves.
// OverlapSphere lists colliders in creation order.
class Physics {
 public:
  static constexpr int AllLayers = ~0;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

  static Vector3 gravity();
  static void SetGravity(Vector3 g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // Solid colliders on layers a and b neither touch nor trigger each other (queries are
  // not affected).
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance = Mathf::Infinity,
                                               int layerMask = DefaultRaycastLayers,
                                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

  // Colliders touching or inside the sphere.
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  // The capsule between the centres of its two end spheres.
  static bool CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
  static bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity,
                       int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
