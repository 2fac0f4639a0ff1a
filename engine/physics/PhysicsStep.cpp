// The physics step of PhysicsWorld: integration, contact resolution and events.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr int cSolverPasses = 4;
constexpr float cFriction = 0.6f;

enum EventKind { kTriggerEnter, kTriggerStay, kTriggerExit, kCollisionEnter };

// Both orders of a pair give the same key: ids 7 and 3 either way give 3 in the high half and 7 in
// the low half. The casts through uint32_t keep a negative id from sign-extending over the other
// half.
uint64_t PairKey(int idA, int idB) {
  if (idA > idB) std::swap(idA, idB);
  return (uint64_t(uint32_t(idA)) << 32) | uint32_t(idB);
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 MaskAxes(Vector3 v, RigidbodyConstraints c, RigidbodyConstraints fx, RigidbodyConstraints fy,
                 RigidbodyConstraints fz) {
  if (HasFlag(c, fx)) v.x = 0.0f;
  if (HasFlag(c, fy)) v.y = 0.0f;
  if (HasFlag(c, fz)) v.z = 0.0f;
  return v;
}
Vector3 MaskPosition(Vector3 v, RigidbodyConstraints c) {
  return MaskAxes(v, c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                  RigidbodyConstraints::FreezePositionZ);
}
Vector3 MaskRotation(Vector3 v, RigidbodyConstraints c) {
  return MaskAxes(v, c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                  RigidbodyConstraints::FreezeRotationZ);
}

// True for a body the solver may push. Anything else has no inverse mass in ResolveContacts and is
// never moved by it.
bool IsDynamic(const Rigidbody* b) { return b && !b->isKinematic() && b->detectCollisions(); }

}  // namespace

// One callback waiting to be sent. All events are gathered before the first goes out, so each
// keeps its own copy of the contact and Refs that can be tested after earlier callbacks.
struct PhysicsWorld::Event {
  uint64_t key;
  int kind;
  Ref<Collider> a, b;
  Contact contact;
};

// The order matters: velocities and poses advance first, overlaps are then pushed apart, and
// events go out last, once the solver is done with the poses. Clearing _contacts beforehand means
// it holds this step's contacts alone.
void PhysicsWorld::FixedStep(float dt) {
  if (!(dt > 0.0f)) return;
  ++_step;
  SyncTransforms();
  for (size_t i = 0; i < _bodies.size(); ++i) Integrate(*_bodies[i], dt);
  _contacts.clear();
  ResolveContacts();
  FindPairsAndSendEvents();
}

void PhysicsWorld::Integrate(Rigidbody& b, float dt) {
  // A kinematic body drops what was accumulated for it, so nothing is released in a burst when it
  // turns dynamic again.
  if (b._isKinematic) {
    b._accel = b._deltaV = b._angularAccel = b._deltaW = Vector3::zero;
    return;
  }
  Vector3 v = b._velocity;
  if (b._useGravity) v += _gravity * dt;
  v += b._accel * dt + b._deltaV;
  // The factor stops at zero because strong drag would otherwise reverse the motion: drag 10 at dt
  // 0.02 leaves 0.8 of the speed, while drag 60 would give -0.2 and stops the body instead.
  v *= std::max(0.0f, 1.0f - b._drag * dt);
  Vector3 w = b._angularVelocity + b._angularAccel * dt + b._deltaW;
  w *= std::max(0.0f, 1.0f - b._angularDrag * dt);
  float spin = w.Magnitude();
  if (spin > b._maxAngularVelocity) w *= b._maxAngularVelocity / spin;
  b._accel = b._deltaV = b._angularAccel = b._deltaW = Vector3::zero;
  v = MaskPosition(v, b._constraints);
  w = MaskRotation(w, b._constraints);
  // An infinite or NaN velocity would spread into the transform and from there into the grid, so
  // it is caught before the pose is touched.
  if (!Finite(v) || !Finite(w)) {
    Log::Error("[Rigidbody] Velocity of '" + b.name() + "' is not finite; the body is stopped");
    v = w = Vector3::zero;
  }
  b._velocity = v;
  b._angularVelocity = w;
  Transform& t = b.transform();
  if (v != Vector3::zero) t.SetPosition(t.position() + v * dt);
  spin = w.Magnitude();
  // w has the axis as its direction and radians per second as its length: a spin of pi at dt 0.02
  // turns the body 3.6 degrees. The test also guards the division.
  if (spin > 0.0f) t.SetRotation(Quaternion::AngleAxis(spin * dt * Mathf::Rad2Deg, w / spin) * t.rotation());
}

// Pushes every dynamic body out of the solid colliders it overlaps and takes the
// approaching part of the relative velocity away (no bounce, Coulomb friction). A few
// passes let stacked contacts settle.
void PhysicsWorld::ResolveContacts() {
  SyncTransforms();
  std::vector<Rigidbody*> bodies;
  std::unordered_map<Rigidbody*, int> bodyIndex;
  std::vector<std::vector<int>> owned;
  for (int i = 0; i < int(_proxies.size()); ++i) {
    Proxy& p = _proxies[i];
    if (!p.collider || p.collider->_isTrigger) continue;
    Rigidbody* b = BodyOf(p);
    if (!IsDynamic(b)) continue;
    auto [it, added] = bodyIndex.emplace(b, int(bodies.size()));
    if (added) {
      bodies.push_back(b);
      owned.emplace_back();
    }
    owned[it->second].push_back(i);
  }
  if (bodies.empty()) return;
  // Bodies in the order they were registered, so the result does not depend on slots.
  std::vector<int> order(bodies.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  auto rank = [&](Rigidbody* b) { return std::find(_bodies.begin(), _bodies.end(), b) - _bodies.begin(); };
  std::sort(order.begin(), order.end(), [&](int x, int y) { return rank(bodies[x]) < rank(bodies[y]); });

  // Rebuilds the shapes of the body's solid colliders as soon as it moves, so the next penetration
  // test works with the new pose.
  auto refresh = [&](Rigidbody* b) {
    auto it = bodyIndex.find(b);
    if (it != bodyIndex.end())
      for (int pi : owned[it->second]) UpdateProxy(pi);
  };
  std::vector<int> candidates;
  for (int pass = 0; pass < cSolverPasses; ++pass) {
    bool moved = false;
    for (int bi : order) {
      Rigidbody* body = bodies[bi];
      for (int pi : owned[bi]) {
        Candidates(_proxies[pi].shape.aabb, candidates);
        // Each correction affects the ones after it, so the order must come from the ids and not
        // from the way the grid is visited.
        std::sort(candidates.begin(), candidates.end(), [&](int x, int y) { return _proxies[x].id < _proxies[y].id; });
        for (int qi : candidates) {
          Proxy& P = _proxies[pi];
          Proxy& Q = _proxies[qi];
          if (qi == pi || !Q.collider || Q.collider->_isTrigger) continue;
          Rigidbody* other = BodyOf(Q);
          if (other == body || (other && !other->detectCollisions())) continue;
          if (GetIgnoreLayerCollision(P.collider->gameObject().layer(), Q.collider->gameObject().layer())) continue;
          Vector3 n, point;
          float depth;
          if (!geom::Penetration(P.shape, Q.shape, n, depth, point)) continue;
          const bool otherDynamic = IsDynamic(other);
          const float invA = 1.0f / body->_mass, invB = otherDynamic ? 1.0f / other->_mass : 0.0f;
          const float total = invA + invB;
          Vector3 vA = body->_velocity, vB = otherDynamic ? other->_velocity : Vector3::zero;
          uint64_t key = PairKey(P.id, Q.id);
          // Recorded at the first touch only, before this pair changes any velocity, so later
          // passes do not overwrite relativeVelocity. When both bodies are dynamic the pair may be
          // met again from Q's side and then finds this entry.
          if (!_contacts.count(key)) _contacts.emplace(key, Contact{P.collider, Q.collider, n, point, vB - vA, {}});
          Contact& contact = _contacts[key];
          // Separate.
          Transform& ta = body->transform();
          // n points from Q towards P, and each body takes a share by inverse mass: at depth 0.1
          // with masses 1 and 3, P moves 0.075 and Q 0.025. Against anything not dynamic invB is 0
          // and P takes the whole depth.
          ta.SetPosition(ta.position() + MaskPosition(n * (depth * invA / total), body->_constraints));
          if (otherDynamic) {
            Transform& tb = other->transform();
            tb.SetPosition(tb.position() - MaskPosition(n * (depth * invB / total), other->_constraints));
          }
          // Stop the approach.
          Vector3 rel = vA - vB;
          float vn = Dot(rel, n);
          if (vn < 0.0f) {
            float j = -vn / total;
            Vector3 impulse = n * j;
            Vector3 tangent = rel - n * vn;
            float slide = tangent.Magnitude();
            // slide / total is the impulse that would stop the sliding, capped at cFriction * j.
            // With mass 1 against a fixed floor, vn -2 and slide 3, j is 2 and the cap 1.2, so the
            // slide drops to 1.8.
            if (slide > 1e-6f) impulse -= tangent * (std::min(slide / total, cFriction * j) / slide);
            body->_velocity = MaskPosition(vA + impulse * invA, body->_constraints);
            if (otherDynamic) other->_velocity = MaskPosition(vB - impulse * invB, other->_constraints);
            // The contact may have been recorded from the other side, so the sign is turned to
            // keep the sum as the impulse on contact.a.
            contact.impulse += contact.a == P.collider ? impulse : -impulse;
          }
          refresh(body);
          if (otherDynamic) refresh(other);
          moved = true;
        }
      }
    }
    if (!moved) break;
  }
  SyncTransforms();
}

// Compares the pairs touching now with _pairs from the step before and turns the difference into
// events. Solid pairs come from _contacts, pairs with a trigger from the overlap test here; no
// pair is both, so each key appears once in now.
void PhysicsWorld::FindPairsAndSendEvents() {
  SyncTransforms();
  struct Touch {
    uint64_t key;
    Collider* a;  // lower instance id
    Collider* b;
    bool trigger;
  };
  std::vector<Touch> now;
  std::vector<int> candidates;
  for (int i = 0; i < int(_proxies.size()); ++i) {
    if (!_proxies[i].collider) continue;
    Rigidbody* body = BodyOf(_proxies[i]);
    if (!body || !body->detectCollisions()) continue;
    Candidates(_proxies[i].shape.aabb, candidates);
    for (int qi : candidates) {
      Proxy& P = _proxies[i];
      Proxy& Q = _proxies[qi];
      if (qi == i || !Q.collider) continue;
      if (!P.collider->_isTrigger && !Q.collider->_isTrigger) continue;
      Rigidbody* other = BodyOf(Q);
      if (other == body || (other && !other->detectCollisions())) continue;
      if (other && Q.id < P.id) continue;  // that side finds the pair
      if (GetIgnoreLayerCollision(P.collider->gameObject().layer(), Q.collider->gameObject().layer())) continue;
      if (!geom::Overlaps(P.shape, Q.shape)) continue;
      bool pFirst = P.id < Q.id;
      now.push_back({PairKey(P.id, Q.id), pFirst ? P.collider : Q.collider, pFirst ? Q.collider : P.collider, true});
    }
  }
  for (auto& [key, c] : _contacts) {
    bool aFirst = c.a->GetInstanceID() < c.b->GetInstanceID();
    now.push_back({key, aFirst ? c.a : c.b, aFirst ? c.b : c.a, false});
  }
  std::sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });

  std::vector<Event> events;
  std::unordered_map<uint64_t, PairState> next;
  for (const Touch& t : now) {
    auto prev = _pairs.find(t.key);
    bool held = prev != _pairs.end() && prev->second.trigger == t.trigger;
    // A trigger pair that became solid first ends as a trigger, then enters as a collision; the
    // stable sort below keeps the two events in that order.
    if (prev != _pairs.end() && !held && prev->second.trigger)
      events.push_back({t.key, kTriggerExit, prev->second.a, prev->second.b, {}});
    if (t.trigger) {
      events.push_back({t.key, held ? kTriggerStay : kTriggerEnter, t.a, t.b, {}});
    } else if (!held) {
      events.push_back({t.key, kCollisionEnter, t.a, t.b, _contacts[t.key]});
    }
    next.emplace(t.key, PairState{t.a, t.b, t.trigger});
  }
  // Only trigger pairs get an exit; solid pairs end without an event.
  for (auto& [key, pair] : _pairs)
    if (pair.trigger && !next.count(key)) events.push_back({key, kTriggerExit, pair.a, pair.b, {}});
  // Stored before any callback runs, because a callback may unregister a collider, and that erases
  // entries from _pairs.
  _pairs = std::move(next);
  std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) { return x.key < y.key; });

  for (Event& e : events) {
    // Tested before each delivery, as an earlier callback may have destroyed a collider or taken
    // it out of this world.
    auto live = [&] { return e.a && e.b && e.a->_world == this && e.b->_world == this; };
    if (!live()) continue;
    Deliver(*e.a, *e.b, e.kind, &e.contact, e.contact.a == e.a.Get());
    if (!live()) continue;
    Deliver(*e.b, *e.a, e.kind, &e.contact, e.contact.a == e.b.Get());
  }
}

// Sends one event to every component of `self`'s object and of its body's object.
void PhysicsWorld::Deliver(Collider& self, Collider& other, int kind, const Contact* contact, bool selfIsA) {
  // A separate list, as callbacks may add or remove components while it is walked.
  std::vector<Ref<Component>> targets;
  GameObject& go = self.gameObject();
  Rigidbody* body = self.attachedRigidbody();
  const bool bodyElsewhere = body && &body->gameObject() != &go;
  // Sized once: every touching pair sends one of these each step.
  targets.reserve(go.components().size() + (bodyElsewhere ? body->gameObject().components().size() : 0));
  for (auto& c : go.components()) targets.emplace_back(c.get());
  if (bodyElsewhere)
    for (auto& c : body->gameObject().components()) targets.emplace_back(c.get());
  Collision collision;
  if (kind == kCollisionEnter) {
    collision.collider = &other;
    // The contact is stored as seen from a, so b gets it negated; either way the normal points
    // towards self and impulse is the one self received.
    float s = selfIsA ? 1.0f : -1.0f;
    collision.relativeVelocity = contact->relativeVelocity * s;
    collision.contactNormal = contact->normal * s;
    collision.contactPoint = contact->point;
    collision.impulse = contact->impulse * s;
  }
  Ref<Collider> selfRef(&self), otherRef(&other);
  for (auto& ref : targets) {
    // other is a plain reference, so delivery must stop once either collider is gone.
    if (!selfRef || !otherRef) return;
    Component* c = ref.Get();
    if (!c) continue;
    switch (kind) {
      case kTriggerEnter:
        c->OnTriggerEnter(other);
        break;
      case kTriggerStay:
        c->OnTriggerStay(other);
        break;
      case kTriggerExit:
        c->OnTriggerExit(other);
        break;
      case kCollisionEnter:
        c->OnCollisionEnter(collision);
        break;
    }
  }
}

}  // namespace engine
