#pragma once
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class World;
class Transform;

// The physics of one world: the colliders that take part, a uniform grid over the
// ground plane (x, z) as broad phase, the rigid bodies, and the contacts between steps.
// Physics (the static facade) forwards to World::Current().Get<PhysicsWorld>().
//
// Each physics step (after the components' FixedUpdate): dynamic bodies are integrated
// and pushed out of the solid colliders they meet, then trigger and collision events are
// sent: OnTriggerEnter on the first step two colliders overlap, OnTriggerStay on each
// later step they still do, OnTriggerExit on the first step they no longer do;
// OnCollisionEnter when two solid colliders begin touching and one has a dynamic body.
// A trigger pair needs a rigid body (kinematic or not) on at least one side, and layers
// that collide. Events go to every component of each collider's object, disabled ones
// included (so a component can wake itself on contact), and of its body's object when
// that is another object; pairs are handled in a fixed order (by the colliders' instance
// ids).
// A pair that ends because a collider was disabled, deactivated or destroyed ends
// silently: no OnTriggerExit is sent for it.
class PhysicsWorld final : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current world's physics, remembered between calls (the facade asks on every query).
  static PhysicsWorld& Current();

  void FixedStep(float dt) override;

  Vector3 gravity() const { return _gravity; }
  void SetGravity(Vector3 g) { _gravity = g; }
  bool queriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool v) { _queriesHitTriggers = v; }
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // Queries; see Physics for their rules.
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
               QueryTriggerInteraction qti);
  void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction qti,
                  std::vector<RaycastHit>& out);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                  QueryTriggerInteraction qti);
  void SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                     QueryTriggerInteraction qti, std::vector<RaycastHit>& out);
  int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                         float maxDistance, int layerMask, QueryTriggerInteraction qti);
  void OverlapSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction qti,
                     std::vector<Collider*>& out);
  bool CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction qti);
  bool CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, QueryTriggerInteraction qti);
  bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                QueryTriggerInteraction qti);

  // Brings every collider's world shape up to date with its transform. Queries do this
  // themselves; it is cheap when nothing moved.
  void SyncTransforms() {
    if (Transform::poseEpoch() != _syncedEpoch || _anyDirty || _gridStale) SyncChanged();
  }

  // The collider's world shape as of now (null when it is not taking part).
  const WorldShape* ShapeOf(const Collider& c);
  int colliderCount() const { return _liveCount; }
  float cellSize() const { return _cellSize; }

 private:
  friend class Collider;
  friend class Rigidbody;

  struct Proxy {
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    Rigidbody* body = nullptr;
    WorldShape shape;
    uint64_t poseVersion = 0;
    uint64_t bodyEpoch = 0;
    int id = 0;                            // the collider's instance id
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // grid cells covered (x1 < x0: none)
    bool large = false;
    bool dirty = true;
  };
  // What a query reads of every candidate, packed apart from the proxies for the cache.
  struct Hot {
    uint32_t stamp = 0;  // the query that last saw it
    bool trigger = false;
    bool aligned = false;              // a box with the world's axes: casts skip the change of frame
    GameObject* gameObject = nullptr;  // the collider's, for its layer
    Vector3 center, half;              // of an aligned box
  };
  struct PairState {
    Collider* a;  // lower instance id
    Collider* b;
    bool trigger;
  };
  struct Contact {
    Collider* a;  // the dynamic side
    Collider* b;
    Vector3 normal;  // from b towards a
    Vector3 point;
    Vector3 relativeVelocity;  // b's velocity minus a's
    Vector3 impulse;           // on a
  };
  struct Event;

  void Register(Collider& c);
  void Unregister(Collider& c);
  void MarkDirty(Collider& c);
  void RegisterBody(Rigidbody& b);
  void UnregisterBody(Rigidbody& b);

  bool BodyBounds(const Rigidbody& b, Bounds& out);
  Rigidbody* BodyOf(Proxy& p);
  Rigidbody* AttachedBody(const Transform& from) const;
  void SyncChanged();
  void UpdateProxy(int index);
  void InsertCells(int index);
  void RemoveCells(int index);
  void RebuildGrid();
  void PackCells();
  void CellRange(const Bounds& b, int& x0, int& z0, int& x1, int& z1) const;
  bool Accepts(int index, int layerMask, bool hitTriggers) const;
  bool HitTriggers(QueryTriggerInteraction qti) const;

  // Visits, nearest first along the cast, every proxy whose cells a sphere of `radius`
  // swept from `origin` along `dir` (unit; `inv` = geom::InverseDirection(dir)) for
  // `maxDistance` could touch. The visitor returns the distance beyond which nothing more
  // is wanted (Infinity to see all).
  template <class Visit>
  void Sweep(Vector3 origin, Vector3 dir, Vector3 inv, float radius, float maxDistance, Visit&& visit);
  template <class Visit>
  void VisitBounds(const Bounds& box, Visit&& visit);
  uint32_t NextStamp();
  // Indices of the proxies whose bounds meet `box`, in no set order.
  void Candidates(const Bounds& box, std::vector<int>& out);

  void SphereCastCollect(Vector3 origin, float radius, Vector3 dir, float maxDistance, int layerMask,
                         QueryTriggerInteraction qti, std::vector<RaycastHit>& out);
  void Integrate(Rigidbody& b, float dt);
  void ResolveContacts();
  void FindPairsAndSendEvents();
  void Deliver(Collider& self, Collider& other, int kind, const Contact* contact, bool selfIsA);

  Vector3 _gravity{0.0f, -9.81f, 0.0f};
  bool _queriesHitTriggers = true;
  uint32_t _ignoreMatrix[32] = {};

  std::vector<Proxy> _proxies;
  std::vector<Hot> _hot;  // per proxy
  std::vector<int> _freeSlots;
  std::vector<int> _large;
  int _liveCount = 0;
  uint64_t _syncedEpoch = 0;
  uint64_t _bodyEpoch = 1;
  bool _anyDirty = false;
  bool _gridStale = true;

  // Grid over x/z.
  float _cellSize = 1.0f;
  float _gridX = 0.0f, _gridZ = 0.0f;
  float _gridEndX = 0.0f, _gridEndZ = 0.0f;  // the far sides
  float _perCell = 1.0f;                     // 1 / _cellSize
  int _nx = 0, _nz = 0;
  std::vector<std::vector<int>> _cells;
  // The same packed into one list for the queries (cell i holds _flatItems[_flatStart[i]
  // .. _flatStart[i + 1])), rebuilt once the cells stay put for a while.
  std::vector<uint32_t> _flatStart;
  std::vector<int> _flatItems;
  bool _flatStale = true;
  int _stillQueries = 0;  // since the cells last changed
  uint32_t _stamp = 0;

  std::vector<Rigidbody*> _bodies;
  // How many of `_bodies` each object holds: what a collider's parents are asked for.
  std::unordered_map<const Transform*, int> _bodyHolders;
  std::unordered_map<uint64_t, PairState> _pairs;   // touching as of the last step
  std::unordered_map<uint64_t, Contact> _contacts;  // begun or held this step
  uint32_t _step = 0;
  std::vector<RaycastHit> _scratch;
  std::vector<int> _candidates;
};

}  // namespace engine
