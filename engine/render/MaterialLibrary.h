#pragma once
#include <memory>
#include <string>

namespace engine {

class Material;

// One shared material per name: whatever is drawn with a name follows the one material, so
// recolouring it recolours all of them.
class MaterialLibrary {
 public:
  // Made white on first ask. An empty name has no shared material: null.
  static std::shared_ptr<Material> Shared(const std::string& name);
  // Only a name already asked for; null otherwise.
  static std::shared_ptr<Material> Find(const std::string& name);
  static void Clear();
};

}  // namespace engine
