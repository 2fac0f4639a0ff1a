#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// A node of a scene: owns its components (the first is its Transform). The world owns
// every object; destruction happens at the end of the frame of Destroy.
class GameObject final : public Object {
 public:
  // New active object under `parent`, or a root of the active scene (or of the scene
  // being built).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const override { return _name; }
  void SetName(std::string n);
  Transform& transform() { return *_transform; }
  const Transform& transform() const { return *_transform; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  int layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  // Sets the layer of this object and all its children, inactive ones included.
  void SetLayerRecursively(int layer);
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  Scene* scene() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), HookMaskOf<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (!c->_destroyed)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (!c->_destroyed)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : _transform->children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = _transform; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  // Finds an active object by name in the loaded scenes.
  static GameObject* Find(std::string_view name);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend class SceneManager;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> c, uint32_t hooks);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (auto& c : _components)
      if (!c->_destroyed)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : _transform->children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyPending = false;
  Scene* _scene = nullptr;  // for root objects; children follow their root
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  size_t _worldIndex = 0;
  World* _world = nullptr;
};

// Marks for destruction at the end of the frame (after `delay` seconds of game time).
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once; use only where the game cannot wait for the end of the frame.
void DestroyImmediate(Object* object);

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return _gameObject->GetComponentInParent<T>();
}

}  // namespace engine
