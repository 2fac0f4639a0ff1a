#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/ShaderProperties.h"

namespace engine {

class Shader;

// A shader with values for its properties. Renderers share materials by pointer; a copy
// (the copy constructor) is a new material with the same shader and values.
class Material {
 public:
  explicit Material(std::shared_ptr<const Shader> shader = nullptr, std::string name = "");
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;
  // A new material from `source`, optionally with its shader replaced.
  static std::shared_ptr<Material> CopyOf(const Material& source, std::shared_ptr<const Shader> shader = nullptr);

  const std::string& name() const { return _name; }
  void SetName(std::string n) { _name = std::move(n); }
  const std::shared_ptr<const Shader>& shader() const { return _shader; }
  void SetShader(std::shared_ptr<const Shader> shader) { _shader = std::move(shader); }

  // Declared by the shader; without a shader, set on this material.
  bool HasProperty(std::string_view name) const;

  // Values not set read as the shader's defaults, else as zero (and a null texture).
  void SetColor(std::string_view name, Color c);
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float v);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetVector(std::string_view name, Vector4 v);
  Vector4 GetVector(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 s);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 o);
  Vector2 GetTextureOffset(std::string_view name) const;

  // The main colour and texture ("_Color", "_MainTex").
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }

  void EnableKeyword(const std::string& k) { _keywords.insert(k); }
  void DisableKeyword(const std::string& k) { _keywords.erase(k); }
  bool IsKeywordEnabled(const std::string& k) const { return _keywords.count(k) > 0; }

  const ShaderProperties& values() const { return _values; }

 private:
  std::shared_ptr<const Shader> _shader;
  std::string _name;
  ShaderProperties _values;
  std::set<std::string> _keywords;
};

// Per-renderer overrides of material values, so many renderers can share one material and
// still differ (a brick's flash colour).
class MaterialPropertyBlock {
 public:
  void SetColor(std::string_view name, Color c) { _values.colors[std::string(name)] = c; }
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float v) { _values.floats[std::string(name)] = v; }
  float GetFloat(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 v) { _values.vectors[std::string(name)] = v; }
  Vector4 GetVector(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
    _values.textures[std::string(name)] = std::move(t);
  }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  bool HasProperty(std::string_view name) const { return _values.Has(name); }
  bool isEmpty() const { return _values.empty(); }
  void Clear() { _values.Clear(); }
  const ShaderProperties& values() const { return _values; }

 private:
  ShaderProperties _values;
};

}  // namespace engine
