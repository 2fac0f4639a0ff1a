/*
 * Gives the game a static front to the current PhysicsWorld: settings and queries are forwarded
 * with their arguments, and no state is held here. The overloads differ in how results come back:
 * a plain bool, a hit filled through a reference, a new vector, or a span the caller supplies.
 * Filtering by layer mask and trigger setting is left to the world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Looked up on each call and not cached, so a call reaches whichever world is current at that
// moment.
PhysicsWorld& Current() { return PhysicsWorld::Current(); }

}  // namespace

Vector3 Physics::gravity() { return Current().gravity(); }
void Physics::SetGravity(Vector3 g) { Current().SetGravity(g); }
bool Physics::queriesHitTriggers() { return Current().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { Current().SetQueriesHitTriggers(hit); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { Current().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return Current().GetIgnoreLayerCollision(a, b); }

// The null hit pointer asks the world for a yes or no only; the overloads below pass the address
// of the caller's hit.
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
  return Current().Raycast(origin, direction, nullptr, maxDistance, layerMask, qti);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
  return Current().Raycast(origin, direction, &hit, maxDistance, layerMask, qti);
}

// Unpacks the ray into the same world call, so it gives the same answer as passing origin and
// direction.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction qti) {
  return Current().Raycast(ray.origin, ray.direction, &hit, maxDistance, layerMask, qti);
}

// The list is new on every call and belongs to the caller, so nothing carries over from an earlier
// query.
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction qti) {
  std::vector<RaycastHit> out;
  Current().RaycastAll(origin, direction, maxDistance, layerMask, qti, out);
  return out;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction qti) {
  return Current().SphereCast(origin, radius, direction, hit, maxDistance, layerMask, qti);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction qti) {
  std::vector<RaycastHit> out;
  Current().SphereCastAll(origin, radius, direction, maxDistance, layerMask, qti, out);
  return out;
}

// The caller owns the result storage, so repeated casts can reuse one buffer where SphereCastAll
// makes a new vector each time. The world's int is returned unchanged.
int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QueryTriggerInteraction qti) {
  return Current().SphereCastNonAlloc(origin, radius, direction, results, maxDistance, layerMask, qti);
}

// The vector is the caller's, but the colliders in it are plain pointers that it does not own; do
// not keep them past the colliders' lifetime.
std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction qti) {
  std::vector<Collider*> out;
  Current().OverlapSphere(position, radius, layerMask, qti, out);
  return out;
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction qti) {
  return Current().CheckSphere(position, radius, layerMask, qti);
}

bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, QueryTriggerInteraction qti) {
  return Current().CheckCapsule(start, end, radius, layerMask, qti);
}

// Takes half extents, so a box 2 units wide is passed as 1 on that axis.
bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction qti) {
  return Current().CheckBox(center, halfExtents, orientation, layerMask, qti);
}

}  // namespace engine
