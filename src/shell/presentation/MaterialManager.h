#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "combat/BattleServices.h"
#include "engine/core/Component.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace Quenzo {

// Makes and keeps the derived materials: see-through, red-outlined and death-dissolve copies
// of a base material, one per base and kind, living as long as the manager. Battle code
// reaches it as `Service<MaterialVariants>`.
class MaterialManager : public engine::Component, public MaterialVariants {
 public:
  using MaterialPtr = std::shared_ptr<engine::Material>;
  using ShaderPtr = std::shared_ptr<const engine::Shader>;

  ~MaterialManager() override;
  void Awake() override;
  void OnDestroy() override;
  void Init() {}

  MaterialPtr GetAlphaMat(const MaterialPtr& baseMaterial);
  MaterialPtr GetMatcapAlphaMat(const MaterialPtr& baseMaterial);
  MaterialPtr GetSpecAlphaMat(const MaterialPtr& baseMaterial);
  MaterialPtr GetMarkedDamagableMat(const MaterialPtr& baseMaterial);
  MaterialPtr GetDeathDissolveDamagableMat(const MaterialPtr& baseMaterial);

  static MaterialPtr DuplicateMaterial(const MaterialPtr& baseMaterial, const ShaderPtr& shader);
  static MaterialPtr DuplicateMaterial(const MaterialPtr& baseMaterial, const engine::Material& shaderMaterial);
  // Carries the base's look over; a property either material lacks is skipped.
  static void CopyProperties(const engine::Material& baseMaterial, engine::Material& newMat);
  // The scene's death-dissolve template: a base's colour over it, and the dissolve amount
  // the lit pass cuts the body away by.
  static MaterialPtr DeathDissolveTemplate();

  // MaterialVariants
  MaterialPtr DeathDissolve(const MaterialPtr& material) override { return GetDeathDissolveDamagableMat(material); }
  MaterialPtr Alpha(const MaterialPtr& material) override { return GetAlphaMat(material); }

  // Authored in the scene.
  ShaderPtr _outlineShader;
  ShaderPtr _alphaShader;
  MaterialPtr _deathDissolveMat;
  ShaderPtr _deathDissolveShader;
  ShaderPtr _matcapShader;
  ShaderPtr _matcapAlphaShader;
  ShaderPtr _specShader;
  ShaderPtr _specAlphaShader;

 private:
  using Cache = std::map<std::weak_ptr<engine::Material>, MaterialPtr, std::owner_less<>>;
  // The cached copy of `base` with `shader`, made (named, then `setUp`) on first ask.
  MaterialPtr Derived(Cache& cache, const MaterialPtr& base, const ShaderPtr& shader, const std::string& suffix,
                      const std::function<void(engine::Material&)>& setUp);

  Cache _alphaMaterials;
  Cache _markedDamagableMaterials;
  Cache _deathDissolveMaterials;
};

}  // namespace Quenzo
