/*
 * Runs the frame loop and the lifecycle of objects, components, scenes and routines. Step advances
 * the clock, then hands control to systems, component hooks and routines in a fixed order, and
 * frees destroyed objects near the end. Hooks can re-enter this code by creating, disabling or
 * destroying things, so loops that call them go by index or over Ref copies, and hook lists get
 * null holes that are compacted later. Construction brackets hold back Awake and OnEnable until
 * the outermost one closes. _objects owns the objects; the name index, hook lists and parent links
 * hold raw pointers that must be unlinked before an object is freed.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
World* gCurrent = nullptr;
constexpr int cMaxFixedStepsPerFrame = 10;
}  // namespace

// The newest world becomes current and remembers the one it replaced, so nested lifetimes hand the
// role back in reverse order.
World::World() : _previous(gCurrent) { gCurrent = this; }

World::~World() {
  // Routine frames may hold references into objects: free them first.
  _routines.clear();
  // Connections go while the systems and all objects still exist, since either may be at the other
  // end of one.
  for (auto& o : _objects)
    for (auto& c : o->_components) c->_connections.clear();
  _systems.clear();
  _systemOrder.clear();
  // Nothing looks an object up by name while the objects go.
  _byName.clear();
  _objects.clear();
  _scenes.clear();
  // Reset last, so Current() still answers while members are torn down. A newer world that has
  // taken over is left in place.
  if (gCurrent == this) gCurrent = _previous;
}

World& World::Current() {
  assert(gCurrent && "no engine world: create an engine::World first");
  return *gCurrent;
}

bool World::HasCurrent() { return gCurrent != nullptr; }

// ---------------------------------------------------------------- frame

void World::Step(float unscaledDt) {
  Clock& c = _clock;
  c.frameCount++;
  c.unscaledDeltaTime = unscaledDt;
  c.deltaTime = unscaledDt * c.timeScale;
  c.time += c.deltaTime;
  c.unscaledTime += unscaledDt;

  // The list is moved out first: work that defers more work fills the emptied _deferred, which
  // runs next frame instead of extending this loop.
  if (!_deferred.empty()) {
    auto work = std::move(_deferred);
    _deferred.clear();
    for (auto& fn : work) fn();
  }
  // Walked by index because Get<T>() may append a new system during the call, which would
  // invalidate iterators; the newcomer is reached in the same pass.
  for (size_t i = 0; i < _systemOrder.size(); ++i) _systemOrder[i]->BeginFrame();

  RunStarts();
  RunFixedSteps();
  // Objects made during the fixed steps get their Start here, before their first Update.
  RunStarts();
  RunHooks(0);
  CompactLists();
  ResumeRoutines(false, false);
  for (size_t i = 0; i < _systemOrder.size(); ++i) _systemOrder[i]->Update();
  RunHooks(2);
  CompactLists();
  ResumeRoutines(true, false);
  for (size_t i = 0; i < _systemOrder.size(); ++i) _systemOrder[i]->EndFrame();
  FlushDestroyed();
  CompactLists();
}

void World::RunFixedSteps() {
  Clock& c = _clock;
  c.fixedAccumulator += c.deltaTime;
  int steps = 0;
  const double eps = 1e-7;
  while (c.fixedAccumulator + eps >= c.fixedDeltaTime && steps < cMaxFixedStepsPerFrame) {
    c.inFixedStep = true;
    c.fixedTime += c.fixedDeltaTime;
    RunHooks(1);
    CompactLists();
    for (size_t i = 0; i < _systemOrder.size(); ++i) _systemOrder[i]->FixedStep(c.fixedDeltaTime);
    ResumeRoutines(false, true);
    c.inFixedStep = false;
    c.fixedAccumulator -= c.fixedDeltaTime;
    ++steps;
  }
  // After a long frame the backlog is dropped, so slow frames cannot pile up ever more steps. With
  // a 0.02 step, a 0.5 frame runs ten steps and cuts the remaining 0.3 to 0.02.
  if (steps == cMaxFixedStepsPerFrame) c.fixedAccumulator = std::min<double>(c.fixedAccumulator, c.fixedDeltaTime);
}

void World::RunStarts() {
  // A Start may enable further components, which queue themselves again, so this repeats until
  // nothing is pending.
  while (!_pendingStart.empty()) {
    auto pending = std::move(_pendingStart);
    _pendingStart.clear();
    for (auto& ref : pending) {
      Component* c = ref.Get();
      // A component disabled before its Start loses its place here; EnableComponent queues it
      // again, as _started is still false. The same check absorbs duplicate entries.
      if (!c || c->_started || !c->_live) continue;
      c->_started = true;
      c->Start();
    }
  }
}

// The length is fixed up front, so components registered by a hook wait for the next run. Null
// entries were unregistered since the last compaction, and components that have not started yet
// are passed over.
void World::RunHooks(int list) {
  auto& v = _hookLists[list];
  const size_t n = v.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = v[i];
    if (!c || !c->_started) continue;
    switch (list) {
      case 0:
        c->Update();
        break;
      case 1:
        c->FixedUpdate();
        break;
      default:
        c->LateUpdate();
        break;
    }
  }
}

// Closes the holes while keeping call order, and rewrites each moved component's slot: in [A,
// null, B], B goes from slot 2 to 1. Must not run while RunHooks is walking a list, because
// entries would shift under its index.
void World::CompactLists() {
  if (!_listsDirty) return;
  _listsDirty = false;
  for (int l = 0; l < 3; ++l) {
    auto& v = _hookLists[l];
    size_t w = 0;
    for (size_t r = 0; r < v.size(); ++r) {
      if (!v[r]) continue;
      v[r]->_slots[l] = static_cast<int>(w);
      v[w++] = v[r];
    }
    v.resize(w);
  }
}

// Bit l of _hooks selects list l: 0 for Update, 1 for FixedUpdate, 2 for LateUpdate. A slot of -1
// means not listed, so registering twice adds nothing.
void World::Register(Component& c) {
  for (int l = 0; l < 3; ++l) {
    if (!(c._hooks & (1u << l)) || c._slots[l] >= 0) continue;
    c._slots[l] = static_cast<int>(_hookLists[l].size());
    _hookLists[l].push_back(&c);
  }
}

void World::Unregister(Component& c) {
  for (int l = 0; l < 3; ++l) {
    if (c._slots[l] < 0) continue;
    // Nulled rather than erased, because a hook may unregister components while RunHooks is on
    // this very list.
    _hookLists[l][c._slots[l]] = nullptr;
    c._slots[l] = -1;
    _listsDirty = true;
  }
}

// ---------------------------------------------------------------- lifecycle

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  // The index must match the position the object is about to take; Holds and Free rely on it.
  go->_worldIndex = _objects.size();
  go->_world = this;
  _objects.push_back(std::move(owned));
  Index(*go);
  if (constructing()) _constructed.emplace_back(go);
  auto t = std::make_unique<Transform>();
  go->_transform = t.get();
  t->_gameObject = go;
  // Marked as awoken so that neither EndConstruction nor Activate calls Awake on the Transform.
  t->_awoken = true;
  go->_components.push_back(std::move(t));
  if (parent) {
    go->_transform->_parent = parent;
    parent->_children.push_back(go->_transform);
    go->_activeInHierarchy = parent->gameObject().activeInHierarchy();
  } else {
    // A root goes to the scene being built if there is one, otherwise to the active scene; with
    // neither, one is created and made active.
    Scene* s = _buildingScene ? _buildingScene : _activeScene;
    if (!s) {
      s = CreateScene("Untitled");
      _activeScene = s;
    }
    go->_scene = s;
    s->_roots.push_back(go);
  }
  return go;
}

// On an inactive object nothing happens yet: Activate wakes the component later. Awake may
// disable, destroy or deactivate, hence the second look before enabling.
void World::OnAttached(Component& c) {
  if (constructing()) {
    _constructed.emplace_back(c._gameObject);
    return;
  }
  if (!c._gameObject->activeInHierarchy()) return;
  c._awoken = true;
  c.Awake();
  if (c._enabled && !c._destroyed && c._gameObject->activeInHierarchy()) EnableComponent(c);
}

void World::EndConstruction() {
  if (--_construction > 0) return;
  // Hooks may build more; those objects run their own construction.
  auto built = std::move(_constructed);
  _constructed.clear();
  // An object can be listed several times, once for its creation and once per attached component.
  // The _awoken and _live flags turn the repeats into no-ops. Objects still inactive are skipped
  // and wake through Activate.
  for (auto& r : built) {
    GameObject* go = r.Get();
    if (!go || !go->activeInHierarchy() || go->_destroyPending) continue;
    for (size_t i = 0; i < go->_components.size(); ++i) {
      Component& c = *go->_components[i];
      if (c._destroyed) continue;
      if (!c._awoken) {
        c._awoken = true;
        c.Awake();
      }
      if (c._enabled && go->activeInHierarchy() && !c._destroyed) EnableComponent(c);
    }
  }
}

// _live is set and the hooks registered before OnEnable runs, so a component that disables itself
// there is undone properly. Start is queued only until it has run once; enabling again later does
// not repeat it.
void World::EnableComponent(Component& c) {
  if (c._live || c._destroyed) return;
  c._live = true;
  Register(c);
  if (!c._started) _pendingStart.emplace_back(&c);
  c.OnEnable();
}

// Leaves the component's routines running; callers that want them ended call StopAllRoutines as
// well.
void World::DisableComponent(Component& c) {
  if (!c._live) return;
  c._live = false;
  Unregister(c);
  c.OnDisable();
}

// Recomputes the object's state from its parent and its own flag, wakes its components only on a
// change from inactive to active, then descends into children whose own flag is on.
void World::Activate(GameObject& go) {
  Transform* p = go._transform->_parent;
  bool parentActive = !p || p->gameObject()._activeInHierarchy;
  bool was = go._activeInHierarchy;
  go._activeInHierarchy = parentActive && go._activeSelf;
  if (!go._activeInHierarchy) return;
  // Switched on in the middle of a build: it wakes with the built objects when the build ends.
  if (constructing() && !was) _constructed.emplace_back(&go);
  if (!constructing() && !was) {
    for (size_t i = 0; i < go._components.size(); ++i) {
      Component& c = *go._components[i];
      if (c._destroyed) continue;
      if (!c._awoken) {
        c._awoken = true;
        c.Awake();
      }
      if (!go._activeInHierarchy) return;  // a hook deactivated it again
      if (c._enabled && !c._destroyed) EnableComponent(c);
    }
  }
  // Held as Refs because a child's hooks may destroy or move its siblings while this loop runs.
  std::vector<Ref<GameObject>> children;
  for (Transform* t : go._transform->_children) children.emplace_back(&t->gameObject());
  for (auto& r : children)
    if (GameObject* child = r.Get())
      if (child->_activeSelf && go._activeInHierarchy) Activate(*child);
}

// Only _activeInHierarchy changes; each child keeps _activeSelf, so a later Activate restores the
// same subset. The flag falls before the hooks run, so OnDisable already sees the object as
// inactive.
void World::Deactivate(GameObject& go) {
  bool was = go._activeInHierarchy;
  go._activeInHierarchy = false;
  if (!was) return;
  if (!constructing()) {
    for (size_t i = 0; i < go._components.size(); ++i) {
      Component& c = *go._components[i];
      if (c._live) DisableComponent(c);
      if (c._routineCount > 0) StopAllRoutines(c);
    }
  }
  std::vector<Ref<GameObject>> children;
  for (Transform* t : go._transform->_children) children.emplace_back(&t->gameObject());
  for (auto& r : children)
    if (GameObject* child = r.Get()) Deactivate(*child);
}

void World::SendApplicationPause(bool paused) {
  // Receivers are gathered first, since a handler may create or destroy objects and so change the
  // lists being walked.
  std::vector<Ref<Component>> live;
  for (auto& o : _objects)
    for (auto& c : o->_components)
      if (c->_live) live.emplace_back(c.get());
  for (auto& r : live)
    if (Component* c = r.Get()) c->OnApplicationPause(paused);
}

void World::SendApplicationQuit() {
  std::vector<Ref<Component>> live;
  for (auto& o : _objects)
    for (auto& c : o->_components)
      if (c->_live) live.emplace_back(c.get());
  for (auto& r : live)
    if (Component* c = r.Get()) c->OnApplicationQuit();
}

// ---------------------------------------------------------------- destruction

void World::MarkForDestroy(Object* object, float delay) {
  if (dynamic_cast<Transform*>(object))
    throw std::logic_error("Destroying the Transform of '" + object->name() + "' is not allowed; destroy the object");
  if (delay > 0) {
    // Due in scaled time, so a time scale of 0 halts the countdown. A delay of 2 asked at time 10
    // falls due in the first flush at 12 or later; until then the object is not marked pending and
    // can still be found.
    _delayedDestroy.push_back({Ref<Object>(object), _clock.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->_destroyPending) return;
    go->_destroyPending = true;
  } else if (std::find(_destroyQueue.begin(), _destroyQueue.end(), object) != _destroyQueue.end()) {
    return;
  }
  _destroyQueue.push_back(object);
}

// Parents come before their children, so walking the result backwards frees children first.
void World::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* t : go._transform->_children) CollectSubtree(t->gameObject(), out);
}

// Works in passes over the whole tree: every component is disabled first, then OnDestroy runs,
// then links are cut, then memory is freed. During OnDestroy, the other members therefore still
// exist in memory.
void World::DestroyNow(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (dynamic_cast<Transform*>(object))
    throw std::logic_error("Destroying the Transform of '" + object->name() + "' is not allowed; destroy the object");
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    go->_destroyPending = true;
    std::vector<GameObject*> tree;
    CollectSubtree(*go, tree);
    for (GameObject* o : tree) {
      for (size_t i = 0; i < o->_components.size(); ++i) {
        Component& c = *o->_components[i];
        if (c._live) DisableComponent(c);
        if (c._routineCount > 0) StopAllRoutines(c);
      }
    }
    for (GameObject* o : tree) {
      for (size_t i = 0; i < o->_components.size(); ++i) {
        Component& c = *o->_components[i];
        if (c._destroyed) continue;
        c._destroyed = true;
        // A component that never woke gets no OnDestroy, keeping the two calls paired.
        if (c._awoken) c.OnDestroy();
        c._connections.clear();
        c.MarkDead();
      }
      o->MarkDead();
    }
    // Detach the root of the destroyed tree, then free bottom-up.
    if (Transform* p = go->_transform->_parent) {
      std::erase(p->_children, go->_transform);
    } else if (go->_scene) {
      std::erase(go->_scene->_roots, go);
    }
    // An OnDestroy may have moved a member out of the tree (a pool taking back what it
    // lent): it dies with the tree, so its new parent or scene must not keep it.
    const std::unordered_set<const GameObject*> members(tree.begin(), tree.end());
    for (GameObject* o : tree) {
      if (o == go) continue;
      Transform* p = o->_transform->_parent;
      if (p && !members.count(&p->gameObject())) {
        std::erase(p->_children, o->_transform);
        o->_transform->_parent = nullptr;
      } else if (!p && o->_scene) {
        std::erase(o->_scene->_roots, o);
      }
    }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) Free(**it);
    return;
  }
  auto* c = dynamic_cast<Component*>(object);
  if (!c || dynamic_cast<Transform*>(c) || c->_destroyed) return;
  if (c->_live) DisableComponent(*c);
  if (c->_routineCount > 0) StopAllRoutines(*c);
  c->_destroyed = true;
  if (c->_awoken) c->OnDestroy();
  c->_connections.clear();
  c->MarkDead();
  // Looked up only now because the hooks above may have changed the list. Erasing frees the
  // component, so c must not be used afterwards.
  auto& comps = c->_gameObject->_components;
  auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
  if (it != comps.end()) comps.erase(it);
}

// Comparing the pointer stored at the index rejects an object of another world that happens to
// have the same index.
bool World::Holds(const GameObject& go) const {
  return go._worldIndex < _objects.size() && _objects[go._worldIndex].get() == &go && !go._destroyPending;
}

GameObject* World::FindByName(std::string_view name) const {
  auto it = _byName.find(name);
  if (it == _byName.end()) return nullptr;
  for (GameObject* go : it->second)
    if (!go->_destroyPending && go->activeInHierarchy()) return go;
  return nullptr;
}

void World::Index(GameObject& go) { _byName[go._name].push_back(&go); }

// Finds the entry by the current name, so a rename must call this before changing _name and Index
// after.
void World::Unindex(GameObject& go) {
  auto it = _byName.find(go._name);
  if (it == _byName.end()) return;
  std::erase(it->second, &go);
  if (it->second.empty()) _byName.erase(it);
}

void World::Free(GameObject& go) {
  size_t idx = go._worldIndex;
  if (idx >= _objects.size() || _objects[idx].get() != &go) return;
  Unindex(go);
  // The last object fills the gap, avoiding a shift: freeing index 1 of four moves index 3 to 1.
  // The order of objects() is therefore not creation order.
  if (idx != _objects.size() - 1) {
    std::swap(_objects[idx], _objects.back());
    _objects[idx]->_worldIndex = idx;
  }
  // Children were freed first; their Transforms must not be touched by the parent.
  go._transform->_children.clear();
  _objects.pop_back();
}

void World::FlushDestroyed() {
  if (!_delayedDestroy.empty()) {
    for (auto it = _delayedDestroy.begin(); it != _delayedDestroy.end();) {
      if (!it->object) {
        it = _delayedDestroy.erase(it);
      } else if (it->at <= _clock.time) {
        MarkForDestroy(it->object.Get(), 0);
        it = _delayedDestroy.erase(it);
      } else {
        ++it;
      }
    }
  }
  // OnDestroy may destroy more; keep going until the queue is empty.
  while (!_destroyQueue.empty()) {
    // Refs let an entry lapse if an earlier one in the batch destroyed it, as when a parent and
    // its child were both queued. Clearing the queue first leaves new requests for the next round.
    std::vector<Ref<Object>> batch(_destroyQueue.begin(), _destroyQueue.end());
    _destroyQueue.clear();
    for (auto& r : batch)
      if (Object* o = r.Get()) DestroyNow(o);
  }
  // Scenes whose objects are all gone after an unload.
  std::erase_if(_scenes, [](const std::unique_ptr<Scene>& s) { return !s->_loaded && s->_roots.empty(); });
}

Scene* World::CreateScene(std::string name) {
  _scenes.push_back(std::make_unique<Scene>(std::move(name)));
  _scenes.back()->_loaded = true;
  return _scenes.back().get();
}

// Only marks the scene and queues its roots; FlushDestroyed drops the scene once its roots are
// gone. _loaded is cleared first so the search for a new active scene cannot choose this one.
void World::DestroyScene(Scene* scene) {
  if (!scene) return;
  scene->_loaded = false;
  for (GameObject* root : scene->_roots) MarkForDestroy(root, 0);
  if (_activeScene == scene) {
    _activeScene = nullptr;
    for (auto& s : _scenes)
      if (s->_loaded) {
        _activeScene = s.get();
        break;
      }
  }
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto task = std::make_shared<RoutineTask>();
  task->root = std::move(routine);
  task->owner = &owner;
  task->ownerLife = owner.Life();
  task->root.handle().promise().task = task.get();
  task->leaf = task->root.handle();
  owner._routineCount++;
  _routines.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void World::Resume(RoutineTask& task) {
  // While set, ResumeRoutines neither resumes the task again nor erases it, so a routine's frame
  // is not freed while it is executing.
  task.running = true;
  task.leaf.resume();
  task.running = false;
  auto h = task.root.handle();
  // The owner's count drops once per routine: here on finishing, or in the stop functions. Life is
  // checked before the owner pointer is used.
  if (h.done() && !task.stopped && task.ownerLife->alive && task.owner) {
    task.done = true;
    task.owner->_routineCount--;
    task.owner = nullptr;
    if (h.promise().error) {
      try {
        std::rethrow_exception(h.promise().error);
      } catch (const std::exception& e) {
        Log::Error(std::string("[Routine] Unhandled exception: ") + e.what());
      } catch (...) {
        Log::Error("[Routine] Unhandled exception");
      }
    }
  } else if (h.done()) {
    task.done = true;
  }
}

// Only flags the task, which lets a routine stop itself; the sweep in ResumeRoutines removes it
// later.
void World::StopRoutine(const RoutineHandle& handle) {
  auto t = handle.Task();
  if (!t || t->done || t->stopped) return;
  t->stopped = true;
  if (t->owner && t->ownerLife->alive) t->owner->_routineCount--;
  t->owner = nullptr;
}

void World::StopAllRoutines(Component& owner) {
  for (auto& t : _routines) {
    if (t->owner != &owner || t->done || t->stopped) continue;
    t->stopped = true;
    t->owner = nullptr;
    owner._routineCount--;
  }
}

int World::runningRoutines() const {
  int n = 0;
  for (auto& t : _routines) n += (!t->done && !t->stopped) ? 1 : 0;
  return n;
}

// Called for three kinds of pass: ordinary, end of frame and fixed step. Routines started during a
// pass wait for a later one, as the count is taken first.
void World::ResumeRoutines(bool endOfFrame, bool fixed) {
  const Clock& c = _clock;
  const size_t n = _routines.size();
  for (size_t i = 0; i < n && i < _routines.size(); ++i) {
    // This copy keeps the task alive even if the list changes during the resume.
    std::shared_ptr<RoutineTask> t = _routines[i];
    if (t->done || t->stopped || t->running || !t->ownerLife->alive) continue;
    bool ready = false;
    switch (t->wait) {
      case WaitKind::EndOfFrame:
        ready = endOfFrame;
        break;
      case WaitKind::FixedUpdate:
        ready = fixed;
        break;
      default:
        if (endOfFrame || fixed) break;
        switch (t->wait) {
          case WaitKind::NextFrame:
            ready = c.frameCount > t->suspendFrame;
            break;
          case WaitKind::Frames:
            // Suspended in frame 7 with frames at 3, it is ready in frame 10.
            ready = c.frameCount - t->suspendFrame >= t->frames;
            break;
          case WaitKind::ScaledSeconds:
            // The frame test makes even a zero-second wait last until the next frame.
            ready = c.frameCount > t->suspendFrame && c.time >= t->until;
            break;
          case WaitKind::RealtimeSeconds:
            ready = c.frameCount > t->suspendFrame && c.unscaledTime >= t->until;
            break;
          case WaitKind::Until:
            // Unlike the timed waits, predicates have no frame test, so they can pass in the frame
            // that suspended them. An empty predicate counts as ready.
            ready = !t->pred || t->pred();
            break;
          case WaitKind::While:
            ready = !t->pred || !t->pred();
            break;
          default:
            break;
        }
    }
    // The predicate may have stopped the routine.
    if (ready && !t->stopped && t->ownerLife->alive) Resume(*t);
  }
  if (!endOfFrame && !fixed)
    std::erase_if(_routines, [](const std::shared_ptr<RoutineTask>& t) {
      return !t->running && (t->done || t->stopped || !t->ownerLife->alive);
    });
}

}  // namespace engine
