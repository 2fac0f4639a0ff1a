#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

class Scene;

// Everything one running game holds: objects, scenes, the clock, the routines and the
// engine systems. There is one current world; tests make a fresh one per case.
//
// One frame, in order: deferred work, begin-frame systems (input), pending Starts, fixed
// steps (FixedUpdate, the physics step, fixed-step routines) while the scaled-time
// accumulator allows, pending Starts again, Update, routines, system updates (tweens,
// animation), LateUpdate, end-of-frame routines, end-frame systems (render), then the
// deferred destruction of the frame. engine/core/Lifecycle.md has the order across
// components, parents and children.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  void Step(float unscaledDt);
  Clock& clock() { return _clock; }

  // The engine system of type T, created on first use.
  template <class T>
  T& Get() {
    auto it = _systems.find(std::type_index(typeid(T)));
    if (it != _systems.end()) return static_cast<T&>(*it->second);
    auto sys = std::make_unique<T>();
    T& ref = *sys;
    _systemOrder.push_back(sys.get());
    _systems.emplace(std::type_index(typeid(T)), std::move(sys));
    return ref;
  }
  template <class T>
  T* Find() {
    auto it = _systems.find(std::type_index(typeid(T)));
    return it == _systems.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Objects.
  GameObject* CreateObject(std::string name, Transform* parent);
  void MarkForDestroy(Object* object, float delay);
  void DestroyNow(Object* object);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
  // Whether the object lives in this world and is not on its way out.
  bool Holds(const GameObject& go) const;
  // Where a held object stands in objects(): the order a walk of the world meets it.
  size_t IndexOf(const GameObject& go) const { return go._worldIndex; }
  // The first active object of the name, not on its way out, in the order they were named.
  GameObject* FindByName(std::string_view name) const;

  // Lifecycle is held back while a scene or template is being built, then run, when the
  // outermost construction ends, for every object created or given components meanwhile.
  void BeginConstruction() { ++_construction; }
  void EndConstruction();
  bool constructing() const { return _construction > 0; }

  // Scenes.
  Scene* CreateScene(std::string name);
  void DestroyScene(Scene* scene);
  Scene* activeScene() const { return _activeScene; }
  void SetActiveScene(Scene* s) { _activeScene = s; }
  Scene* buildingScene() const { return _buildingScene; }
  void SetBuildingScene(Scene* s) { _buildingScene = s; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
  // Work run at the start of the next frame (asynchronous scene loads).
  void Defer(std::function<void()> fn) { _deferred.push_back(std::move(fn)); }

  // Routines.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines(Component& owner);
  int runningRoutines() const;

  // Application events, sent to every live component.
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  // Lifecycle helpers used by GameObject and Component.
  void Activate(GameObject& go);
  void Deactivate(GameObject& go);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void OnAttached(Component& c);

 private:
  void Register(Component& c);
  void Unregister(Component& c);
  void RunFixedSteps();
  void RunStarts();
  void RunHooks(int list);
  void ResumeRoutines(bool endOfFrame, bool fixed);
  void Resume(RoutineTask& task);
  void FlushDestroyed();
  void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);
  void Free(GameObject& go);
  void CompactLists();

  Clock _clock;
  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _activeScene = nullptr;
  Scene* _buildingScene = nullptr;
  int _construction = 0;
  std::vector<Ref<GameObject>> _constructed;  // objects touched while lifecycle was held back

  std::vector<Component*> _hookLists[3];
  bool _listsDirty = false;
  std::vector<Ref<Component>> _pendingStart;

  std::vector<std::shared_ptr<RoutineTask>> _routines;

  struct Pending {
    Ref<Object> object;
    double at;
  };
  std::vector<Pending> _delayedDestroy;
  std::vector<Object*> _destroyQueue;
  std::vector<std::function<void()>> _deferred;

  // Objects by name: the bot and the screens look buttons up by name every frame.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> _byName;
  friend class GameObject;
  void Index(GameObject& go);
  void Unindex(GameObject& go);

  std::unordered_map<std::type_index, std::unique_ptr<System>> _systems;
  std::vector<System*> _systemOrder;
  World* _previous = nullptr;
};

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  for (auto& o : World::Current().objects())
    if (!o->_destroyPending && (includeInactive || o->activeInHierarchy()))
      if (auto* c = o->GetComponent<T>()) return c;
  return nullptr;
}
template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (auto& o : World::Current().objects())
    if (!o->_destroyPending && (includeInactive || o->activeInHierarchy()))
      for (T* c : o->GetComponents<T>()) out.push_back(c);
  return out;
}

}  // namespace engine
