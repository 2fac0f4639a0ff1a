#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ShaderProperties.h"

namespace engine {

// A shader as the game sees it: a name and the properties it declares, with defaults.
class Shader {
 public:
  explicit Shader(std::string name) : _name(std::move(name)) {}

  const std::string& name() const { return _name; }
  Shader& AddColor(std::string name, Color value = Color::white);
  Shader& AddFloat(std::string name, float value = 0.0f);
  Shader& AddVector(std::string name, Vector4 value = {});
  Shader& AddTexture(std::string name);
  bool HasProperty(std::string_view name) const { return _defaults.Has(name); }
  const ShaderProperties& defaults() const { return _defaults; }

  // Shaders by name for the materials authored in content; Find logs an error for an
  // unknown name and returns null.
  static void Register(std::shared_ptr<const Shader> shader);
  static std::shared_ptr<const Shader> Find(std::string_view name);

 private:
  std::string _name;
  ShaderProperties _defaults;
};

}  // namespace engine
