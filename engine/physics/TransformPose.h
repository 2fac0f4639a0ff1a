#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// A transform's world pose found in one walk up its parents. Transform's own getters walk
// the chain again at every level; these do the same arithmetic in the same order, so they
// give the very same floats, at a fraction of the cost for deep objects.
struct TransformPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;

  static TransformPose Of(const Transform& t) {
    const Transform* parent = t.parent();
    if (!parent) return {t.localPosition(), t.localRotation(), t.localScale()};
    TransformPose pose = OfParent(*parent);
    pose.Descend(t);
    return pose;
  }

  // Siblings share their parent's pose: the last one asked for is kept until that parent's
  // pose version changes (every change to it or an ancestor gives it a new one; a
  // transform never changed has version 0 and is not kept).
  static TransformPose OfParent(const Transform& parent) {
    thread_local const Transform* cached = nullptr;
    thread_local uint64_t cachedVersion = 0;
    thread_local TransformPose cachedPose;
    const uint64_t version = parent.poseVersion();
    if (&parent == cached && version == cachedVersion && version != 0) return cachedPose;
    cachedPose = Walk(parent);
    cached = &parent;
    cachedVersion = version;
    return cachedPose;
  }

  static TransformPose Walk(const Transform& t) {
    constexpr int cMaxDepth = 32;
    const Transform* chain[cMaxDepth];
    int n = 0;
    for (const Transform* p = &t; p; p = p->parent()) {
      if (n == cMaxDepth) return {t.position(), t.rotation(), t.lossyScale()};
      chain[n++] = p;
    }
    const Transform& root = *chain[n - 1];
    TransformPose pose{root.localPosition(), root.localRotation(), root.localScale()};
    for (int i = n - 2; i >= 0; --i) pose.Descend(*chain[i]);
    return pose;
  }

  // The pose of a child with these local values.
  void Descend(const Transform& child) {
    position = PointOf(child.localPosition());
    rotation = (rotation * child.localRotation()).Normalized();
    scale = Scale(scale, child.localScale());
  }

  Vector3 PointOf(Vector3 local) const { return position + rotation * Scale(scale, local); }
  Vector3 LocalPointOf(Vector3 world) const {
    Vector3 v = Quaternion::Inverse(rotation) * (world - position);
    return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0, scale.z != 0 ? v.z / scale.z : 0};
  }
};

// t.position() and t.SetPosition(p), each in one walk.
inline Vector3 WorldPositionOf(const Transform& t) {
  const Transform* parent = t.parent();
  return parent ? TransformPose::OfParent(*parent).PointOf(t.localPosition()) : t.localPosition();
}
inline void SetWorldPosition(Transform& t, Vector3 p) {
  const Transform* parent = t.parent();
  t.SetLocalPosition(parent ? TransformPose::OfParent(*parent).LocalPointOf(p) : p);
}
// t.SetPosition(t.position() + delta), the parent's pose found once.
inline void MoveWorldPosition(Transform& t, Vector3 delta) {
  const Transform* parent = t.parent();
  if (!parent) {
    t.SetLocalPosition(t.localPosition() + delta);
    return;
  }
  const TransformPose pose = TransformPose::OfParent(*parent);
  t.SetLocalPosition(pose.LocalPointOf(pose.PointOf(t.localPosition()) + delta));
}

}  // namespace engine
