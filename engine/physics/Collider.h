#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Base of the shapes that physics queries and the physics step see. A collider takes
// part while it is enabled and its object is active in the hierarchy; it follows its
// transform's world position, rotation and lossy scale at every query. Solid or trigger:
// queries see triggers as QueryTriggerInteraction says; triggers get OnTriggerEnter/Stay/Exit
// instead of contacts. Shape sizes are in the object's local units.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return _isTrigger; }
  void SetTrigger(bool trigger);

  // World-aligned box around the collider as it stands now; an empty box at the origin
  // while the collider does not take part (disabled or inactive).
  Bounds bounds() const;
  // The rigid body on this object or its nearest ancestor that has one, or null.
  Rigidbody* attachedRigidbody() const;
  // The point of the collider nearest to `position`; `position` itself when inside.
  Vector3 ClosestPoint(Vector3 position) const;

  ShapeKind kind() const { return _kind; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Collider(ShapeKind kind) : _kind(kind) {}
  // Tells the physics world the local shape changed.
  void ShapeChanged();
  // The world shape for a transform at `position`, `rotation`, `scale` (lossy).
  virtual WorldShape BuildShape(Vector3 position, Quaternion rotation, Vector3 scale) const = 0;
  WorldShape CurrentShape() const;

 private:
  friend class PhysicsWorld;
  ShapeKind _kind;
  bool _isTrigger = false;
  PhysicsWorld* _world = nullptr;
  int _proxy = -1;  // index in the world's collider table while registered
};

// A box of `size` around `center` in the object's local space.
class BoxCollider final : public Collider {
 public:
  BoxCollider() : Collider(ShapeKind::Box) {}
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c);
  Vector3 size() const { return _size; }
  void SetSize(Vector3 s);

 private:
  WorldShape BuildShape(Vector3 position, Quaternion rotation, Vector3 scale) const override;
  Vector3 _center;
  Vector3 _size = Vector3::one;
};

// A sphere; its world radius is `radius` times the largest axis of the lossy scale.
class SphereCollider final : public Collider {
 public:
  SphereCollider() : Collider(ShapeKind::Sphere) {}
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c);
  float radius() const { return _radius; }
  void SetRadius(float r);

 private:
  WorldShape BuildShape(Vector3 position, Quaternion rotation, Vector3 scale) const override;
  Vector3 _center;
  float _radius = 0.5f;
};

// A capsule along local axis `direction` (0 = x, 1 = y, 2 = z); `height` is end to end,
// caps included (a height below 2 × radius gives a sphere). Its radius scales with the
// larger of the two other axes of the lossy scale, its height with its own axis.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider() : Collider(ShapeKind::Capsule) {}
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c);
  float radius() const { return _radius; }
  void SetRadius(float r);
  float height() const { return _height; }
  void SetHeight(float h);
  int direction() const { return _direction; }
  void SetDirection(int axis);

 private:
  WorldShape BuildShape(Vector3 position, Quaternion rotation, Vector3 scale) const override;
  Vector3 _center;
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

// A collider for an authored mesh. The engine has no triangle meshes, so the shape is the
// box of the mesh's local bounds: exact for box-like meshes, a hull for others.
class MeshCollider final : public Collider {
 public:
  MeshCollider() : Collider(ShapeKind::Box) {}
  // Bounds of the shared mesh in the object's local space.
  Bounds meshBounds() const { return _meshBounds; }
  void SetMeshBounds(Bounds b);
  bool convex() const { return _convex; }
  // Stored only: the box stands in for the mesh either way.
  void SetConvex(bool c) { _convex = c; }

 private:
  WorldShape BuildShape(Vector3 position, Quaternion rotation, Vector3 scale) const override;
  Bounds _meshBounds{Vector3::zero, Vector3::one};
  bool _convex = false;
};

}  // namespace engine
