#include "engine/core/Templates.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::map<std::string, TemplateBuilder>& TemplateRegistry() {
  static std::map<std::string, TemplateBuilder> r;
  return r;
}
}  // namespace

void Templates::Register(const std::string& name, TemplateBuilder builder) {
  TemplateRegistry()[name] = std::move(builder);
}

bool Templates::Exists(const std::string& name) { return TemplateRegistry().count(name) > 0; }

namespace {
// Builds the template's tree with its lifecycle held back; `place` sets the pose before
// the hooks run, so Awake and OnEnable see the final position.
template <class Place>
GameObject* Build(const std::string& name, Transform* parent, Place place) {
  auto it = TemplateRegistry().find(name);
  if (it == TemplateRegistry().end()) {
    Log::Error("[Templates] Unknown template '" + name + "'");
    return nullptr;
  }
  World& w = World::Current();
  w.BeginConstruction();
  GameObject* go = GameObject::Create(name, parent);
  it->second(*go);
  place(*go);
  w.EndConstruction();
  return go;
}
}  // namespace

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
  return Build(name, parent, [](GameObject&) {});
}

GameObject* Templates::Instantiate(const std::string& name, Vector3 position, Quaternion rotation, Transform* parent) {
  return Build(name, parent, [&](GameObject& go) {
    go.transform().SetPosition(position);
    go.transform().SetRotation(rotation);
  });
}

}  // namespace engine
