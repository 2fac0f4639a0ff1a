/*
 * Connects colliders to the physics world and builds their world shapes. Enabling registers a
 * collider, disabling or destroying it unregisters it, and setters that alter the shape or trigger
 * flag mark it dirty while it has a world. Each BuildShape applies the transform's position,
 * rotation and lossy scale to local sizes, producing either a box or a capsule.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TransformPose.h"

namespace engine {
namespace {

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

// Covers a collider destroyed while still registered, so the world is not left with a pointer to
// it.
Collider::~Collider() {
  if (_world) _world->Unregister(*this);
}

void Collider::OnEnable() { World::Current().Get<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
  if (_world) _world->Unregister(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (_world) _world->MarkDirty(*this);
}

WorldShape Collider::CurrentShape() const {
  const TransformPose pose = TransformPose::Of(transform());
  return BuildShape(pose.position, pose.rotation, pose.scale);
}

Bounds Collider::bounds() const {
  if (!_world) return Bounds();
  const WorldShape* s = _world->ShapeOf(*this);
  return s ? s->aabb : Bounds();
}

Rigidbody* Collider::attachedRigidbody() const {
  // Starts at the collider's own object and climbs; a body without a world is passed over and the
  // search goes on upward.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* body = t->gameObject().GetComponent<Rigidbody>())
      if (body->_world) return body;
  return nullptr;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
  if (_world)
    if (const WorldShape* s = _world->ShapeOf(*this)) return geom::ClosestPoint(*s, position);
  // Without a registered shape, one is built from the transform, so a disabled collider still
  // answers, unlike bounds().
  return geom::ClosestPoint(CurrentShape(), position);
}

// ---------------------------------------------------------------- shapes

void BoxCollider::SetCenter(Vector3 c) {
  _center = c;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 s) {
  _size = s;
  ShapeChanged();
}

WorldShape BoxCollider::BuildShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
  // The centre is scaled, then rotated, then moved; the size is halved because MakeBox is given
  // half extents.
  return geom::MakeBox(position + rotation * Scale(scale, _center), rotation, Scale(scale, _size) * 0.5f);
}

void SphereCollider::SetCenter(Vector3 c) {
  _center = c;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  _radius = r;
  ShapeChanged();
}

WorldShape SphereCollider::BuildShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
  Vector3 c = position + rotation * Scale(scale, _center);
  // Absolute values let mirrored scales work: scale (1, -3, 2) with radius 0.5 gives 1.5.
  float s = std::max(MaxAbs(scale.x, scale.y), std::fabs(scale.z));
  // A sphere is a capsule whose two ends coincide.
  return geom::MakeCapsule(c, c, _radius * s);
}

void CapsuleCollider::SetCenter(Vector3 c) {
  _center = c;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  _radius = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  _height = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // The axis later indexes vectors, so a bad value is refused and the old one kept.
  if (axis < 0 || axis > 2) {
    Log::Warning("[CapsuleCollider] Direction must be 0, 1 or 2, not " + std::to_string(axis));
    return;
  }
  _direction = axis;
  ShapeChanged();
}

WorldShape CapsuleCollider::BuildShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
  int a = _direction, b = (a + 1) % 3, c = (a + 2) % 3;
  float radius = std::fabs(_radius) * MaxAbs(scale[b], scale[c]);
  // Distance from the middle to each cap's centre: height 2 and radius 0.5 at unit scale give 0.5.
  // The floor of 0 makes a short capsule a sphere.
  float half = std::max(0.0f, std::fabs(_height * scale[a]) * 0.5f - radius);
  Vector3 axis;
  axis[a] = 1.0f;
  Vector3 mid = position + rotation * Scale(scale, _center);
  Vector3 along = rotation * axis * half;
  return geom::MakeCapsule(mid - along, mid + along, radius);
}

void MeshCollider::SetMeshBounds(Bounds b) {
  _meshBounds = b;
  ShapeChanged();
}

WorldShape MeshCollider::BuildShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
  // Extents go in without the 0.5 that BoxCollider applies to its full size.
  return geom::MakeBox(position + rotation * Scale(scale, _meshBounds.center), rotation,
                       Scale(scale, _meshBounds.extents));
}

}  // namespace engine
