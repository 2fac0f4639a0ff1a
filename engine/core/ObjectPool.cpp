#include "engine/core/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace engine {

ObjectPool& ObjectPool::Instance() { return World::Current().Get<ObjectPool>(); }

Transform* ObjectPool::Root() {
  if (!_root) {
    GameObject* r = GameObject::Create("[Pool]");
    r->SetActive(false);
    SceneManager::DontDestroyOnLoad(r);
    _root = r;
  }
  return &_root->transform();
}

GameObject* ObjectPool::Spawn(const std::string& templateName, Transform* parent) {
  return Spawn(templateName, Vector3::zero, Quaternion::identity, parent);
}

GameObject* ObjectPool::Spawn(const std::string& templateName, Vector3 position, Quaternion rotation,
                              Transform* parent) {
  auto& free = _free[templateName];
  while (!free.empty()) {
    GameObject* go = free.back().Get();
    free.pop_back();
    if (!go) continue;
    go->SetActive(false);
    go->transform().SetParent(parent, false);
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
    if (!parent) SceneManager::MoveGameObjectToScene(go, SceneManager::GetActiveScene());
    _spawned[go->GetInstanceID()] = go;
    go->SetActive(true);
    return go;
  }
  GameObject* go = Templates::Instantiate(templateName, position, rotation, parent);
  if (!go) return nullptr;
  _templateOf[go->GetInstanceID()] = templateName;
  _spawned[go->GetInstanceID()] = go;
  return go;
}

void ObjectPool::Despawn(GameObject* go, float delay) {
  if (!go) return;
  if (delay > 0) {
    _delayed.push_back({go, World::Current().clock().time + delay});
    return;
  }
  auto t = _templateOf.find(go->GetInstanceID());
  if (t == _templateOf.end()) {
    Destroy(go);
    return;
  }
  if (!_spawned.erase(go->GetInstanceID())) return;  // already back in the pool
  go->SetActive(false);
  go->transform().SetParent(Root(), false);
  _free[t->second].emplace_back(go);
}

void ObjectPool::Prewarm(const std::string& templateName, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject* go = Templates::Instantiate(templateName, Root());
    if (!go) return;
    _templateOf[go->GetInstanceID()] = templateName;
    _free[templateName].emplace_back(go);
  }
}

bool ObjectPool::IsSpawned(const GameObject* go) const { return go && _spawned.count(go->GetInstanceID()) > 0; }

int ObjectPool::AvailableCount(const std::string& templateName) const {
  auto it = _free.find(templateName);
  if (it == _free.end()) return 0;
  int n = 0;
  for (auto& r : it->second) n += r ? 1 : 0;
  return n;
}

void ObjectPool::DespawnAll() {
  std::vector<Ref<GameObject>> all;
  for (auto& [id, r] : _spawned) all.push_back(r);
  for (auto& r : all)
    if (r) Despawn(r.Get());
}

void ObjectPool::Update() {
  if (_delayed.empty()) return;
  double now = World::Current().clock().time;
  std::vector<Ref<GameObject>> due;
  std::erase_if(_delayed, [&](const Delayed& d) {
    if (!d.go) return true;
    if (d.at > now) return false;
    due.push_back(d.go);
    return true;
  });
  for (auto& r : due)
    if (r) Despawn(r.Get());
}

}  // namespace engine
