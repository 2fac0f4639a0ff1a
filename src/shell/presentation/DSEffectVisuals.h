#pragma once
#include <memory>
#include <vector>

#include "combat/DSEffect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace Quenzo {

struct RendererAndColor;

// The material colour of a look's glow over whatever colour the sufferer shows (a brick's
// health band), its strength in alpha.
inline constexpr const char* cStatusGlowProperty = "_EmissionColor";

// The shared work of the burning and frozen looks: the sufferer's renderers take the
// effect material, and the particles emit from the surface of its largest renderer.
class DSEffectMaterialSwap : public DSEffect {
 public:
  void Init(Damageable& sufferer) override;
  void EndVFX() override;
  void Despawned() override;

  // Collects the particle systems under both roots (done when the template is made).
  void GetChildPSSystems();
  // Binds the systems' emission shapes to the record's renderer.
  static void SetupPS(const RendererAndColor& record, const std::vector<engine::Ref<engine::ParticleSystem>>& systems);

  engine::Ref<engine::ParticleSystem> _persistantPS;
  std::vector<engine::Ref<engine::ParticleSystem>> _allPersistantPS;
  engine::Ref<engine::ParticleSystem> _startPS;
  std::vector<engine::Ref<engine::ParticleSystem>> _allStartPS;

 protected:
  virtual const std::shared_ptr<engine::Material>& EffectMaterial() const = 0;
};

class DSEffectFire : public DSEffectMaterialSwap {
 public:
  static constexpr engine::Color cGlow{1.0f, 0.42f, 0.08f, 0.55f};
  // The glow flickers while it burns.
  void Update() override;

  std::shared_ptr<engine::Material> _fireMaterial;

 protected:
  const std::shared_ptr<engine::Material>& EffectMaterial() const override { return _fireMaterial; }
};

class DSEffectFreeze : public DSEffectMaterialSwap {
 public:
  std::shared_ptr<engine::Material> _freezeMaterial;

 protected:
  const std::shared_ptr<engine::Material>& EffectMaterial() const override { return _freezeMaterial; }
};

}  // namespace Quenzo
