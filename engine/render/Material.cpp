/*
 * Resolves material values by name: one set on the material wins, then the shader's default for
 * colours, floats and vectors, then a fixed fallback. Setters write only to the material's own
 * maps, so a shader used by several materials stays untouched. Property blocks run the same search
 * without the shader step, so a miss and a stored fallback value read alike unless the caller also
 * checks for presence.
 */
#include "engine/render/Material.h"

#include <type_traits>

#include "engine/render/Shader.h"

namespace engine {

namespace {
// V is deduced from `own` alone; type_identity keeps the other arguments out of deduction, so
// callers can pass nullptr for `defaults`.
template <class V>
V Lookup(const ShaderProperties::Map<V>& own, const ShaderProperties::Map<std::type_identity_t<V>>* defaults,
         std::string_view name, std::type_identity_t<V> fallback) {
  auto it = own.find(name);
  // Presence decides, not the value: a float set to 0 still hides a shader default of 1.
  if (it != own.end()) return it->second;
  if (defaults) {
    auto d = defaults->find(name);
    if (d != defaults->end()) return d->second;
  }
  return fallback;
}
}  // namespace

Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : _shader(std::move(shader)), _name(std::move(name)) {}

std::shared_ptr<Material> Material::CopyOf(const Material& source, std::shared_ptr<const Shader> shader) {
  // The copy takes the name, values and keywords too, but points at the same textures. A null
  // `shader` keeps the source's.
  auto m = std::make_shared<Material>(source);
  if (shader) m->SetShader(std::move(shader));
  return m;
}

bool Material::HasProperty(std::string_view name) const {
  // With a shader, a value set under an undeclared name reports false here although the getters
  // still return it.
  return _shader ? _shader->HasProperty(name) : _values.Has(name);
}

void Material::SetColor(std::string_view name, Color c) { _values.colors[std::string(name)] = c; }
Color Material::GetColor(std::string_view name) const {
  return Lookup(_values.colors, _shader ? &_shader->defaults().colors : nullptr, name, Color(0, 0, 0, 0));
}
void Material::SetFloat(std::string_view name, float v) { _values.floats[std::string(name)] = v; }
float Material::GetFloat(std::string_view name) const {
  return Lookup(_values.floats, _shader ? &_shader->defaults().floats : nullptr, name, 0.0f);
}
void Material::SetVector(std::string_view name, Vector4 v) { _values.vectors[std::string(name)] = v; }
Vector4 Material::GetVector(std::string_view name) const {
  return Lookup(_values.vectors, _shader ? &_shader->defaults().vectors : nullptr, name, Vector4{});
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
  _values.textures[std::string(name)] = std::move(t);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return Lookup<std::shared_ptr<Texture>>(_values.textures, nullptr, name, nullptr);
}
void Material::SetTextureScale(std::string_view name, Vector2 s) { _values.textureScales[std::string(name)] = s; }
Vector2 Material::GetTextureScale(std::string_view name) const {
  // One rather than zero, so an unset scale leaves texture coordinates unchanged.
  return Lookup(_values.textureScales, nullptr, name, Vector2::one);
}
void Material::SetTextureOffset(std::string_view name, Vector2 o) { _values.textureOffsets[std::string(name)] = o; }
Vector2 Material::GetTextureOffset(std::string_view name) const {
  return Lookup(_values.textureOffsets, nullptr, name, Vector2::zero);
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
  return Lookup(_values.colors, nullptr, name, Color(0, 0, 0, 0));
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
  return Lookup(_values.floats, nullptr, name, 0.0f);
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
  return Lookup(_values.vectors, nullptr, name, Vector4{});
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
  return Lookup<std::shared_ptr<Texture>>(_values.textures, nullptr, name, nullptr);
}

}  // namespace engine
