#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object relative to its parent. Every object
// has exactly one, created with it.
class Transform final : public Component {
 public:
  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p) {
    _localPosition = p;
    Touch();
  }
  Quaternion localRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion q) {
    _localRotation = q.Normalized();
    Touch();
  }
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 s) {
    _localScale = s;
    Touch();
  }
  Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) {
    _localRotation = Quaternion::Euler(e);
    Touch();
  }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
  Vector3 TransformVector(Vector3 local) const;

  void Translate(Vector3 delta, Space space = Space::Self);
  void Rotate(Vector3 eulerDeg, Space space = Space::Self);
  void Rotate(Vector3 axis, float deg, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float deg);
  void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up);

  Transform* parent() const { return _parent; }
  Transform* root();
  // Keeps the world pose by default; pass false to keep the local pose instead.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const { return _children.at(index); }
  const std::vector<Transform*>& children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* other) const;
  Transform* Find(std::string_view childName) const;

  // Changes whenever the world pose of this transform may have changed (its own or an
  // ancestor's change, or a new parent), so caches such as colliders can skip unchanged
  // objects. `poseEpoch` changes whenever any transform's does.
  uint64_t poseVersion() const { return _poseVersion; }
  static uint64_t poseEpoch() { return sPoseEpoch; }

 private:
  struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  // Worked out once per pose version from the parent's: a read walked every ancestor, and
  // each of them its own, every time.
  const WorldPose& Pose() const;
  void Touch();
  static inline uint64_t sPoseEpoch = 1;
  uint64_t _poseVersion = 0;
  mutable WorldPose _pose;
  mutable uint64_t _poseOf = std::numeric_limits<uint64_t>::max();  // the version `_pose` is of
  friend class GameObject;
  friend class World;
  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::one;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
};

}  // namespace engine
