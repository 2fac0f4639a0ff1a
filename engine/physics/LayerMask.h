#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 physics layers as bits. Layer names come from the game's layer table
// (EngineSettings::layerNames); an object's layer is GameObject::layer().
class LayerMask {
 public:
  static constexpr int Everything = ~0;
  static constexpr int Nothing = 0;
  static constexpr int cLayerCount = 32;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < cLayerCount && (value >> layer & 1) != 0; }

  // -1 for a name the table does not hold.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Unknown names add nothing; each is logged as a warning.
  static int GetMask(std::initializer_list<std::string_view> names);
  static int GetMask(std::span<const std::string> names);

  int value = 0;
};

}  // namespace engine
