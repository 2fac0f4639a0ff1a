/*
 * Keeps a tree of local poses and derives world poses from them on demand. Setters convert world
 * values to local ones and call Touch, which marks the transform and its descendants stale; Pose
 * then recomputes and caches a world pose when it is next read. Code that writes a local field
 * directly must call Touch as well, or readers keep getting the old pose. SetParent also maintains
 * the scene's root list and the object's active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

const Transform::WorldPose& Transform::Pose() const {
  if (_poseOf != _poseVersion) {
    if (_parent) {
      // Asking the parent first brings stale ancestors up to date, from the root down.
      const WorldPose& p = _parent->Pose();
      // With the parent at (10, 0, 0), unrotated and at scale 2, a local position of (1, 0, 0)
      // gives (12, 0, 0).
      _pose.position = p.position + p.rotation * Scale(p.scale, _localPosition);
      _pose.rotation = (p.rotation * _localRotation).Normalized();
      _pose.scale = Scale(p.scale, _localScale);
    } else {
      _pose = {_localPosition, _localRotation, _localScale};
    }
    _poseOf = _poseVersion;
  }
  return _pose;
}

Vector3 Transform::position() const { return Pose().position; }

void Transform::SetPosition(Vector3 p) {
  _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
  Touch();
}

void Transform::Touch() {
  _poseVersion = ++sPoseEpoch;
  // Pose compares only its own version, so a change has to be passed down to each descendant.
  for (Transform* c : _children) c->Touch();
}

Quaternion Transform::rotation() const { return Pose().rotation; }

void Transform::SetRotation(Quaternion q) {
  // World rotation is parent times local, so the parent's inverse goes on the left to get the
  // local one back.
  _localRotation = (_parent ? Quaternion::Inverse(_parent->rotation()) * q : q).Normalized();
  Touch();
}

Vector3 Transform::lossyScale() const { return Pose().scale; }

Vector3 Transform::TransformPoint(Vector3 local) const {
  const WorldPose& p = Pose();
  return p.position + p.rotation * Scale(p.scale, local);
}

Vector3 Transform::TransformVector(Vector3 local) const {
  const WorldPose& p = Pose();
  return p.rotation * Scale(p.scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 s = lossyScale();
  Vector3 v = Quaternion::Inverse(rotation()) * (world - position());
  // An axis of zero scale cannot be inverted and gives 0 instead of a division by zero.
  return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

void Transform::Translate(Vector3 delta, Space space) {
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vector3 eulerDeg, Space space) {
  Quaternion r = Quaternion::Euler(eulerDeg);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left.
    _localRotation = (_localRotation * r).Normalized();
    Touch();
  } else
    SetRotation(r * rotation());
}

void Transform::Rotate(Vector3 axis, float deg, Space space) {
  if (space == Space::Self) {
    _localRotation = (_localRotation * Quaternion::AngleAxis(deg, axis)).Normalized();
    Touch();
  } else
    SetRotation(Quaternion::AngleAxis(deg, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float deg) {
  Quaternion q = Quaternion::AngleAxis(deg, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
  Vector3 d = worldTarget - position();
  // A target at the transform's own position gives no direction, so the rotation is kept.
  if (d.SqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(d, up));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  // The walk starts at this transform, so it counts as its own child. SetParent relies on that to
  // refuse an object as its own parent.
  for (const Transform* t = this; t; t = t->_parent)
    if (t == other) return true;
  return false;
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* c : _children)
    if (c->gameObject().name() == childName) return c;
  return nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == _parent) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  GameObject& go = gameObject();
  // The world pose and scene are read before relinking, since afterwards they would be worked out
  // from the new parent.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  Scene* oldScene = go.scene();

  if (_parent) {
    std::erase(_parent->_children, this);
  } else if (go._scene) {
    std::erase(go._scene->_roots, &go);
  }
  _parent = newParent;
  if (newParent) {
    newParent->_children.push_back(this);
    // Only roots carry a scene pointer; a child's is null.
    go._scene = nullptr;
  } else {
    Scene* s = oldScene ? oldScene : World::Current().activeScene();
    go._scene = s;
    if (s) s->_roots.push_back(&go);
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one;
    // World scale 4 under a parent of scale 2 becomes local scale 2. Where the parent's scale is
    // zero, the world value is kept as the local one.
    _localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
  }
  // Needed for the scale written directly above, and for the new parent when the local pose is
  // kept.
  Touch();
  bool parentActive = !newParent || newParent->gameObject().activeInHierarchy();
  bool nowActive = parentActive && go.activeSelf();
  if (nowActive != go.activeInHierarchy()) {
    if (nowActive)
      World::Current().Activate(go);
    else
      World::Current().Deactivate(go);
  }
}

int Transform::GetSiblingIndex() const {
  const GameObject& go = gameObject();
  if (_parent) {
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
  }
  if (go._scene) {
    auto& roots = go._scene->_roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &go) - roots.begin());
  }
  return 0;
}

namespace {
template <class T>
void MoveTo(std::vector<T*>& v, T* item, int index) {
  auto it = std::find(v.begin(), v.end(), item);
  if (it == v.end()) return;
  v.erase(it);
  // The limit is taken after the removal: in a list of three, index 5 becomes 2, which puts the
  // item last.
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
  if (_parent)
    MoveTo(_parent->_children, this, index);
  else if (gameObject()._scene)
    MoveTo(gameObject()._scene->_roots, &gameObject(), index);
}

// MoveTo clamps this oversized index to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

}  // namespace engine
