#pragma once
#include <string>

namespace Quenzo {

// The floor of a section that is not a battle is the road between battles: it draws with
// its own material beside the look's ground, so a look can tell the two apart.
inline std::string PathMaterialName(const std::string& groundMaterial) {
  return groundMaterial.empty() ? std::string() : groundMaterial + "-Path";
}

}  // namespace Quenzo
