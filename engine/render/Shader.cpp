/*
 * Builds a shader's declared defaults through chained calls and keeps finished shaders in one
 * process-wide map keyed by name. They are shared as const, so properties are added before
 * Register.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Built on first use, so registering from another static initialiser works.
std::map<std::string, std::shared_ptr<const Shader>, std::less<>>& Registry() {
  static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> r;
  return r;
}
}  // namespace

Shader& Shader::AddColor(std::string name, Color value) {
  _defaults.colors[std::move(name)] = value;
  return *this;
}
Shader& Shader::AddFloat(std::string name, float value) {
  _defaults.floats[std::move(name)] = value;
  return *this;
}
Shader& Shader::AddVector(std::string name, Vector4 value) {
  _defaults.vectors[std::move(name)] = value;
  return *this;
}
Shader& Shader::AddTexture(std::string name) {
  _defaults.textures[std::move(name)] = nullptr;
  return *this;
}

void Shader::Register(std::shared_ptr<const Shader> shader) {
  if (!shader) return;
  // std::move only casts, so the name is read before the pointer is emptied; a repeated name
  // replaces the earlier shader.
  Registry()[shader->name()] = std::move(shader);
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
  auto& r = Registry();
  auto it = r.find(name);
  if (it == r.end()) {
    Log::Error("[Shader] No shader named '" + std::string(name) + "'");
    return nullptr;
  }
  return it->second;
}

}  // namespace engine
