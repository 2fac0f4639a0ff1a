/*
 * Groups named shader inputs into one ordered map per type, so one name may hold a colour and a
 * float at once.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct Texture;

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  friend bool operator==(Vector4, Vector4) = default;
};

// Named shader inputs of a material or a property block.
struct ShaderProperties {
  // std::less<> lets lookups take a string_view without building a std::string.
  template <class V>
  using Map = std::map<std::string, V, std::less<>>;
  Map<Color> colors;
  Map<float> floats;
  Map<Vector4> vectors;
  Map<std::shared_ptr<Texture>> textures;
  Map<Vector2> textureScales;
  Map<Vector2> textureOffsets;

  // Tests keys only, so a texture declared with a null pointer still counts; scales and offsets
  // are not consulted.
  bool Has(std::string_view name) const {
    return colors.count(name) || floats.count(name) || vectors.count(name) || textures.count(name);
  }
  bool empty() const { return colors.empty() && floats.empty() && vectors.empty() && textures.empty(); }
  void Clear() { *this = ShaderProperties{}; }
};

}  // namespace engine
