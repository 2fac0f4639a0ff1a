#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Hooks an object type overrides, found at compile time so that a component without a
// per-frame hook costs nothing per frame.
enum HookBits : uint32_t { kHookUpdate = 1, kHookFixedUpdate = 2, kHookLateUpdate = 4 };

// Base of all behaviour attached to a game object. Lifecycle, in the order the engine
// calls it:
//   Awake      once, when the object is first active in the hierarchy (at creation if it is);
//   OnEnable   each time the component becomes enabled and its object active;
//   Start      once, before the first Update after the first OnEnable;
//   FixedUpdate, Update, LateUpdate  every physics step / frame while enabled;
//   OnDisable  when disabled, deactivated or destroyed after an OnEnable;
//   OnDestroy  once, at the end of the frame of Destroy (only after Awake).
// Deactivating the object stops the component's routines; disabling does not.
// The order across components, parents and children: engine/core/Lifecycle.md.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  const std::string& name() const override;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // Destroyed, though its object may still hold it until the end of the destroy.
  bool destroyed() const { return _destroyed; }
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Runs the routine at once up to its first wait. Fails with a warning on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Keeps a subscription alive exactly as long as this component.
  void Track(Connection connection) { _connections.push_back(std::move(connection)); }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _live = false;  // OnEnable called and registered for hooks
  bool _started = false;
  bool _destroyed = false;
  uint32_t _hooks = 0;
  int _slots[3] = {-1, -1, -1};
  int _routineCount = 0;
  std::vector<Connection> _connections;
};

template <class T>
constexpr uint32_t HookMaskOf() {
  uint32_t m = 0;
  // An override that is not public cannot be named here: count it as overridden.
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kHookUpdate;
  } else {
    m |= kHookUpdate;
  }
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kHookFixedUpdate;
  } else {
    m |= kHookFixedUpdate;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
  } else {
    m |= kHookLateUpdate;
  }
  return m;
}

}  // namespace engine
