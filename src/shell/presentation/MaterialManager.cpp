/*
 * Variants of a base material are made on first request and then returned from a cache, so objects
 * sharing a base also share its variant. The getters choose the cache and the shader or template;
 * DuplicateMaterial builds the copy and CopyProperties carries the base's colours, texture and
 * ramp values over. The caches are keyed by ownership of the base without keeping it alive, while
 * the copies stay until the manager goes.
 */
#include "shell/presentation/MaterialManager.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {

std::string ShaderName(const engine::Material& material) {
  return material.shader() ? material.shader()->name() : std::string("none");
}

}  // namespace

MaterialManager::~MaterialManager() { OnDestroy(); }

void MaterialManager::Awake() {
  Service<MaterialManager>::Register(this);
  Service<MaterialVariants>::Register(this, true);
}

void MaterialManager::OnDestroy() {
  Service<MaterialManager>::Unregister(this);
  Service<MaterialVariants>::Unregister(this);
}

// The copy is made once and not refreshed: a later change to the base's colour or to the manager's
// shader does not reach it. setUp runs after the base's values are copied, so what it sets wins.
MaterialManager::MaterialPtr MaterialManager::Derived(Cache& cache, const MaterialPtr& base, const ShaderPtr& shader,
                                                      const std::string& suffix,
                                                      const std::function<void(engine::Material&)>& setUp) {
  if (!base) return nullptr;
  if (auto it = cache.find(base); it != cache.end()) return it->second;
  auto derived = DuplicateMaterial(base, shader);
  derived->SetName(base->name() + suffix);
  setUp(*derived);
  cache.emplace(base, derived);
  return derived;
}

MaterialManager::MaterialPtr MaterialManager::GetAlphaMat(const MaterialPtr& baseMaterial) {
  if (!baseMaterial) return nullptr;
  const auto& shader = baseMaterial->shader();
  // The null test matters: without it a base with no shader would match a _matcapShader that is
  // not set.
  if (shader && shader == _matcapShader) return GetMatcapAlphaMat(baseMaterial);
  if (shader && shader == _specShader) return GetSpecAlphaMat(baseMaterial);
  return Derived(_alphaMaterials, baseMaterial, _alphaShader, "_alpha",
                 [](engine::Material& made) { made.SetFloat("_Alpha", 0.25f); });
}

// All three see-through getters use _alphaMaterials, so a base has one such copy, and whichever
// getter asked first decides its shader.
MaterialManager::MaterialPtr MaterialManager::GetMatcapAlphaMat(const MaterialPtr& baseMaterial) {
  return Derived(_alphaMaterials, baseMaterial, _matcapAlphaShader, "_matcapalpha",
                 [](engine::Material& made) { made.SetFloat("_Alpha", 0.25f); });
}

MaterialManager::MaterialPtr MaterialManager::GetSpecAlphaMat(const MaterialPtr& baseMaterial) {
  return Derived(_alphaMaterials, baseMaterial, _specAlphaShader, "_matspecalpha",
                 [](engine::Material& made) { made.SetFloat("_Alpha", 0.25f); });
}

MaterialManager::MaterialPtr MaterialManager::GetMarkedDamagableMat(const MaterialPtr& baseMaterial) {
  return Derived(_markedDamagableMaterials, baseMaterial, _outlineShader, "_outline", [](engine::Material& made) {
    made.SetFloat("Outline", 0.5f);
    made.SetColor("OutlineColor", engine::Color(1, 0, 0, 1));
  });
}

MaterialManager::MaterialPtr MaterialManager::GetDeathDissolveDamagableMat(const MaterialPtr& baseMaterial) {
  if (!baseMaterial) return nullptr;
  if (auto it = _deathDissolveMaterials.find(baseMaterial); it != _deathDissolveMaterials.end()) {
    engine::Log::Info("Returning cached dissolve material '" + it->second->name() + "' for base material '" +
                      baseMaterial->name() + "', base shader '" + ShaderName(*baseMaterial) + "'");
    return it->second;
  }
  // Checked after the cache, and nothing is stored on failure, so the same base can succeed once
  // the template is set.
  if (!_deathDissolveMat) {
    engine::Log::Error("[MaterialManager] No death dissolve template material set");
    return nullptr;
  }
  auto dissolve = DuplicateMaterial(baseMaterial, *_deathDissolveMat);
  dissolve->SetName(baseMaterial->name() + "_deathdissolve");
  _deathDissolveMaterials.emplace(baseMaterial, dissolve);
  engine::Log::Info("Making new dissolve material from base material '" + baseMaterial->name() + "', base shader '" +
                    ShaderName(*baseMaterial) + "'");
  return dissolve;
}

// Starts from the base, so values outside CopyProperties' lists come along too; the listed ones
// are written again after the shader is swapped. The base must not be null.
MaterialManager::MaterialPtr MaterialManager::DuplicateMaterial(const MaterialPtr& baseMaterial,
                                                                const ShaderPtr& shader) {
  auto copy = engine::Material::CopyOf(*baseMaterial);
  copy->SetShader(shader);
  CopyProperties(*baseMaterial, *copy);
  return copy;
}

// Starts from the template instead, so only the listed properties come from the base.
// _DissolveAmount is not among them and keeps the template's value, 13 with DeathDissolveTemplate.
MaterialManager::MaterialPtr MaterialManager::DuplicateMaterial(const MaterialPtr& baseMaterial,
                                                                const engine::Material& shaderMaterial) {
  auto copy = engine::Material::CopyOf(shaderMaterial);
  CopyProperties(*baseMaterial, *copy);
  return copy;
}

MaterialManager::MaterialPtr MaterialManager::DeathDissolveTemplate() {
  auto dissolve = std::make_shared<engine::Material>(nullptr, "DeathDissolve");
  dissolve->SetColor("_Color", engine::Color::white);
  dissolve->SetFloat("_DissolveAmount", 13);
  return dissolve;
}

// A further property has to be named here before a dissolve copy can take it from its base.
void MaterialManager::CopyProperties(const engine::Material& baseMaterial, engine::Material& newMat) {
  auto both = [&](std::string_view name) { return baseMaterial.HasProperty(name) && newMat.HasProperty(name); };
  for (const char* color : {"_Color"})
    if (both(color)) newMat.SetColor(color, baseMaterial.GetColor(color));
  if (both("_BaseTexture")) newMat.SetTexture("_BaseTexture", baseMaterial.GetTexture("_BaseTexture"));
  for (const char* color : {"_HighlightColor", "_ShadowColor"})
    if (both(color)) newMat.SetColor(color, baseMaterial.GetColor(color));
  for (const char* value : {"_RampThreshold", "_RampSmoothing", "_aoAmount"})
    if (both(value)) newMat.SetFloat(value, baseMaterial.GetFloat(value));
}

}  // namespace Quenzo
