/*
 * Keeps a process-wide registry of scene builders and loads, unloads and looks up scenes in the
 * current World. LoadScene runs the registered builder at once, between BeginConstruction and
 * EndConstruction; the asynchronous forms defer the same synchronous calls through the World and
 * report through a shared AsyncOperation. Objects kept across loads live in a scene of their own,
 * which single-mode loading passes over.
 */
#include "engine/core/Scene.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::map<std::string, SceneBuilder>& SceneRegistry() {
  static std::map<std::string, SceneBuilder> r;
  return r;
}
constexpr const char* cKeepScene = "DontDestroyOnLoad";
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  // The list can still hold destroyed objects, so rootCount may be larger than the size of this
  // result.
  for (GameObject* g : _roots)
    if (g->IsAlive()) out.push_back(g);
  return out;
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
  SceneRegistry()[name] = std::move(builder);
}

bool SceneManager::SceneExists(const std::string& name) { return SceneRegistry().count(name) > 0; }

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto it = SceneRegistry().find(name);
  if (it == SceneRegistry().end()) {
    Log::Error("[SceneManager] Scene '" + name + "' is not registered");
    return nullptr;
  }
  World& w = World::Current();
  if (mode == LoadSceneMode::Single) {
    // The scenes are collected first, so the walk over the World's list is finished before
    // DestroyScene is called.
    std::vector<Scene*> old;
    for (auto& s : w.scenes())
      if (s->isLoaded() && s->name() != cKeepScene) old.push_back(s.get());
    for (Scene* s : old) w.DestroyScene(s);
  }
  Scene* scene = w.CreateScene(name);
  if (mode == LoadSceneMode::Single || !w.activeScene()) w.SetActiveScene(scene);
  // A builder may itself load a scene. Restoring the previous value lets the outer builder go on
  // adding to its own scene.
  Scene* previousBuilding = w.buildingScene();
  w.SetBuildingScene(scene);
  w.BeginConstruction();
  it->second(*scene);
  w.SetBuildingScene(previousBuilding);
  w.EndConstruction();
  return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!SceneExists(name)) {
    Log::Error("[SceneManager] Scene '" + name + "' is not registered");
    op->progress = 1.0f;
    // An unknown name gives an operation that is already finished, and completed is not called for
    // it.
    op->isDone = true;
    return op;
  }
  op->progress = 0.9f;
  World::Current().Defer([op, name, mode] {
    LoadScene(name, mode);
    op->progress = 1.0f;
    op->isDone = true;
    // The callback is read when the deferred work runs, so the caller can set it after
    // LoadSceneAsync returns. isDone is already true by then.
    if (op->completed) op->completed();
  });
  return op;
}

bool SceneManager::UnloadScene(const std::string& name) {
  Scene* s = GetSceneByName(name);
  if (!s) {
    Log::Warning("[SceneManager] Cannot unload scene '" + name + "': it is not loaded");
    return false;
  }
  World::Current().DestroyScene(s);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->progress = 0.9f;
  World::Current().Defer([op, name] {
    UnloadScene(name);
    op->progress = 1.0f;
    op->isDone = true;
    if (op->completed) op->completed();
  });
  return op;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : World::Current().scenes())
    if (s->isLoaded() && s->name() == name) return s.get();
  return nullptr;
}

int SceneManager::sceneCount() {
  int n = 0;
  for (auto& s : World::Current().scenes()) n += s->isLoaded() ? 1 : 0;
  return n;
}

Scene* SceneManager::GetSceneAt(int index) {
  // The index counts down on loaded scenes only. With a loaded, an unloaded and a loaded scene,
  // index 1 gives the third. A negative or too large index gives null.
  for (auto& s : World::Current().scenes())
    if (s->isLoaded() && index-- == 0) return s.get();
  return nullptr;
}

Scene* SceneManager::GetActiveScene() { return World::Current().activeScene(); }

void SceneManager::SetActiveScene(Scene* scene) {
  if (scene && scene->isLoaded()) World::Current().SetActiveScene(scene);
}

void SceneManager::MoveGameObjectToScene(GameObject* go, Scene* scene) {
  if (!go || !scene || !scene->isLoaded()) return;
  // Only root objects are listed in a scene, so a child is first detached, keeping its world pose.
  if (go->transform().parent()) go->transform().SetParent(nullptr, true);
  if (go->_scene == scene) return;
  if (go->_scene) std::erase(go->_scene->_roots, go);
  go->_scene = scene;
  scene->_roots.push_back(go);
}

void SceneManager::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  Scene* keep = nullptr;
  for (auto& s : World::Current().scenes())
    if (s->isLoaded() && s->name() == cKeepScene) keep = s.get();
  if (!keep) keep = World::Current().CreateScene(cKeepScene);
  // The root is moved rather than the object itself, so an object deep in a tree keeps its whole
  // tree and stays attached to its parent.
  MoveGameObjectToScene(go->transform().root() ? &go->transform().root()->gameObject() : go, keep);
}

}  // namespace engine
