/*
 * Translates between layer names and indices by searching the application's layer name table, and
 * combines names into bit masks.
 */
#include "engine/physics/LayerMask.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
const std::vector<std::string>& Names() { return Application::settings().layerNames; }
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // An unnamed table slot would otherwise match an empty name.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  const auto& names = Names();
  if (layer < 0 || layer >= static_cast<int>(names.size())) return {};
  return names[layer];
}

// Names at indices 0 and 3 give 1 | 8 = 9; repeating a name changes nothing.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer < 0)
      Log::Warning("[LayerMask] Unknown layer '" + std::string(n) + "'");
    else
      mask |= 1 << layer;
  }
  return mask;
}

int LayerMask::GetMask(std::span<const std::string> names) {
  int mask = 0;
  // Going through the other overload name by name keeps its warning for unknown ones.
  for (const std::string& n : names) mask |= GetMask({std::string_view(n)});
  return mask;
}

}  // namespace engine
