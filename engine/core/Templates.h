#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// Builds the contents of a new object: its name is set, its components and children
// are added by the builder. Lifecycle hooks run once the whole tree is built.
using TemplateBuilder = std::function<void(GameObject&)>;

// Named object templates: the game's stand-in for authored object assets.
class Templates {
 public:
  static void Register(const std::string& name, TemplateBuilder builder);
  static bool Exists(const std::string& name);
  // Null with an error line when the template is unknown.
  static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
  static GameObject* Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                 Transform* parent = nullptr);
};

// A reference to a template as configuration holds it: by name, possibly empty.
struct TemplateRef {
  std::string name;
  bool empty() const { return name.empty(); }
  GameObject* Instantiate(Transform* parent = nullptr) const { return Templates::Instantiate(name, parent); }
};

}  // namespace engine
