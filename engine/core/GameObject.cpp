/*
 * Implements the parts of a game object that involve the World or the transform tree. Creation,
 * activation, lookup by name and destruction are handed to the current World, while scene,
 * activity and layer are worked out by walking the transforms.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}

Scene* GameObject::scene() const {
  // Only a root's _scene counts, so the walk climbs to the topmost transform first.
  const Transform* t = _transform;
  while (t->parent()) t = t->parent();
  return t->gameObject()._scene;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  Transform* p = _transform->parent();
  bool parentActive = !p || p->gameObject().activeInHierarchy();
  // Under an inactive parent the object is inactive in the hierarchy either way, so only its own
  // flag changes.
  if (!parentActive) return;
  if (active)
    World::Current().Activate(*this);
  else
    World::Current().Deactivate(*this);
}

void GameObject::SetLayerRecursively(int layer) {
  _layer = layer;
  for (Transform* c : _transform->children()) c->gameObject().SetLayerRecursively(layer);
}

void GameObject::Attach(std::unique_ptr<Component> c, uint32_t hooks) {
  Component& ref = *c;
  // The back pointer and hook mask are set before OnAttached, so the World receives a component
  // that already knows its object. The reference survives the move because only the owning pointer
  // changes hands.
  ref._gameObject = this;
  ref._hooks = hooks;
  _components.push_back(std::move(c));
  World::Current().OnAttached(ref);
}

GameObject* GameObject::Find(std::string_view name) { return World::Current().FindByName(name); }

void GameObject::SetName(std::string n) {
  // Taken out of the index while the old name still stands, and put back under the new one.
  if (_world) _world->Unindex(*this);
  _name = std::move(n);
  if (_world) _world->Index(*this);
}

void Destroy(Object* object, float delay) {
  if (object) World::Current().MarkForDestroy(object, delay);
}

void DestroyImmediate(Object* object) {
  if (object) World::Current().DestroyNow(object);
}

}  // namespace engine
