#include "engine/core/Templates.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::map<std::string, TemplateBuilder>& Registry() {
  static std::map<std::string, TemplateBuilder> r;
  return r;
}
}  // namespace

void Templates::Register(const std::string& name, TemplateBuilder builder) { Registry()[name] = std::move(builder); }

bool Templates::Exists(const std::string& name) { return Registry().count(name) > 0; }

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Log::Error("[Templates] Unknown template '" + name + "'");
    return nullptr;
  }
  World& w = World::Current();
  w.BeginConstruction();
  GameObject* go = GameObject::Create(name, parent);
  if (parent) go->transform().SetLocalPosition(Vector3::zero);
  it->second(*go);
  w.EndConstruction(go);
  return go;
}

GameObject* Templates::Instantiate(const std::string& name, Vector3 position, Quaternion rotation, Transform* parent) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Log::Error("[Templates] Unknown template '" + name + "'");
    return nullptr;
  }
  World& w = World::Current();
  w.BeginConstruction();
  GameObject* go = GameObject::Create(name, parent);
  it->second(*go);
  go->transform().SetPosition(position);
  go->transform().SetRotation(rotation);
  w.EndConstruction(go);
  return go;
}

}  // namespace engine
