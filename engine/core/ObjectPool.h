#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class GameObject;
class Transform;

// Reuses instances of object templates. A despawned instance is deactivated and parked
// under the pool's root; spawning reactivates it (OnEnable runs again, Awake does not).
class ObjectPool : public System {
 public:
  static ObjectPool& Instance();

  GameObject* Spawn(const std::string& templateName, Vector3 position, Quaternion rotation,
                    Transform* parent = nullptr);
  GameObject* Spawn(const std::string& templateName, Transform* parent = nullptr);
  // Objects not taken from the pool are destroyed instead.
  void Despawn(GameObject* go, float delay = 0.0f);
  void Prewarm(const std::string& templateName, int count);
  bool IsSpawned(const GameObject* go) const;
  int AvailableCount(const std::string& templateName) const;
  void DespawnAll();

  void Update() override;

 private:
  Transform* Root();
  struct Delayed {
    Ref<GameObject> go;
    double at;
  };
  Ref<GameObject> _root;
  std::map<std::string, std::vector<Ref<GameObject>>> _free;
  std::map<int, std::string> _templateOf;  // instance id -> template
  std::map<int, Ref<GameObject>> _spawned;
  std::vector<Delayed> _delayed;
};

}  // namespace engine
