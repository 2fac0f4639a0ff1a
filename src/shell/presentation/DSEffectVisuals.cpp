/*
 * Shows a status effect on its sufferer by swapping materials and emitting particles from its
 * surface. GetChildPSSystems gathers the particle systems first, since Init can only bind what
 * those lists hold. Init then swaps the materials and starts both roots, EndVFX stops new
 * particles, and Despawned gives the renderers their initial materials back. The fire and freeze
 * looks differ in the material they supply, and fire also animates its glow.
 */
#include "shell/presentation/DSEffectVisuals.h"

#include <cmath>

#include "combat/Damageable.h"
#include "combat/RendererAndColor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Quenzo {

namespace {

// Particles already in the air live out their time; only new ones stop.
void StopEmitting(engine::ParticleSystem* root) {
  if (root) root->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

std::vector<engine::Ref<engine::ParticleSystem>> SystemsUnder(engine::ParticleSystem* root) {
  std::vector<engine::Ref<engine::ParticleSystem>> systems;
  if (!root) return systems;
  for (auto* system : root->GetComponentsInChildren<engine::ParticleSystem>(true)) systems.emplace_back(system);
  return systems;
}

}  // namespace

void DSEffectMaterialSwap::Init(Damageable& sufferer) {
  DSEffect::Init(sufferer);
  const auto& records = sufferer.RendererAndColor();
  if (records.empty()) return;

  const RendererAndColor* largest = &records.front();
  // Starting below zero lets even a renderer with empty bounds win. Ties keep the earlier record:
  // diagonals 1.2, 2.0 and 2.0 choose the second.
  float largestDiagonal = -1;
  for (const auto& record : records) {
    auto* renderer = record.Renderer.Get();
    if (!renderer) continue;
    if (EffectMaterial()) renderer->SetSharedMaterial(EffectMaterial());
    const float diagonal = renderer->bounds().Size().Magnitude();
    if (diagonal > largestDiagonal) {
      largestDiagonal = diagonal;
      largest = &record;
    }
  }
  // The shapes are bound before either root plays, so the first particles already leave from the
  // sufferer's surface.
  SetupPS(*largest, _allPersistantPS);
  SetupPS(*largest, _allStartPS);
  if (auto* persistent = _persistantPS.Get()) persistent->Play();
  if (auto* start = _startPS.Get()) start->Play();
}

// The materials stay swapped here; they go back in Despawned.
void DSEffectMaterialSwap::EndVFX() { StopEmitting(_persistantPS.Get()); }

void DSEffectMaterialSwap::Despawned() {
  DSEffect::Despawned();
  if (auto* sufferer = _damageable.Get()) {
    for (const auto& record : sufferer->RendererAndColor()) {
      auto* renderer = record.Renderer.Get();
      // Another look that took over since (freeze after fire) is left in place.
      if (renderer && EffectMaterial() && renderer->sharedMaterial() == EffectMaterial())
        renderer->SetSharedMaterial(record.InitialMaterial());
    }
  }
  StopEmitting(_persistantPS.Get());
}

void DSEffectMaterialSwap::GetChildPSSystems() {
  _allPersistantPS = SystemsUnder(_persistantPS.Get());
  _allStartPS = SystemsUnder(_startPS.Get());
}

void DSEffectMaterialSwap::SetupPS(const RendererAndColor& record,
                                   const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
  auto* renderer = record.Renderer.Get();
  for (const auto& ref : systems) {
    auto* system = ref.Get();
    if (!system) continue;
    auto& shape = system->shape;
    // The two renderer types need different shape settings, so a skinned mesh is tried first and
    // the rest are treated as plain meshes.
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
      shape.shapeType = engine::ParticleSystemShapeType::SkinnedMeshRenderer;
      shape.skinnedMeshRenderer = skinned;
    } else {
      shape.shapeType = engine::ParticleSystemShapeType::MeshRenderer;
      shape.meshRenderer = dynamic_cast<engine::MeshRenderer*>(renderer);
    }
    shape.meshSpawnMode = engine::ParticleSystemShapeMultiModeValue::Random;
    shape.meshShapeType = engine::ParticleSystemMeshShapeType::Triangle;
  }
}

void DSEffectFire::Update() {
  if (!Running() || !_fireMaterial) return;
  // Two waves out of step, so the flicker does not look like a pulse.
  const float t = engine::Time::time() + float(GetInstanceID() % 17) * 0.37f;
  // Starts from the constant each frame, so the flicker cannot drift: alpha stays within 0.55 ±
  // 0.16, that is 0.39 to 0.71.
  engine::Color glow = cGlow;
  glow.a = cGlow.a + 0.1f * std::sin(t * 11.0f) + 0.06f * std::sin(t * 4.3f);
  _fireMaterial->SetColor(cStatusGlowProperty, glow);
}

}  // namespace Quenzo
