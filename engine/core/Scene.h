#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  const std::string& name() const { return _name; }
  bool isLoaded() const { return _loaded; }
  // Root objects in sibling order (destroyed ones excluded).
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(_roots.size()); }

 private:
  friend class World;
  friend class SceneManager;
  friend class Transform;
  friend class GameObject;
  std::string _name;
  bool _loaded = false;
  std::vector<GameObject*> _roots;
};

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load or unload; done at the start of the next frame.
struct AsyncOperation {
  float progress = 0.0f;
  bool isDone = false;
  std::function<void()> completed;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  // Builders are registered once per process, by name.
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool SceneExists(const std::string& name);

  // Builds the scene now. Single mode first unloads every other scene.
  static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Additive);
  static bool UnloadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene* GetSceneByName(const std::string& name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  static Scene* GetActiveScene();
  static void SetActiveScene(Scene* scene);
  static void MoveGameObjectToScene(GameObject* go, Scene* scene);
  // Keeps a root object across single-mode loads.
  static void DontDestroyOnLoad(GameObject* go);
};

}  // namespace engine
