/*
 * Forwards the battle code's requests to the functions installed on the current world's
 * CombatHooks. Each shortcut tests its entry first, because calling an empty std::function throws.
 * An unset entry yields null, quality 0 or silence.
 */
#include "combat/CombatHooks.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace Quenzo {

// Looked up on every call, so the hooks follow the current world.
CombatHooks& CombatHooks::Current() { return engine::World::Current().Get<CombatHooks>(); }

LevelSection* CombatHooks::GetActiveLevelSection() {
  auto& hooks = Current();
  return hooks.ActiveLevelSection ? hooks.ActiveLevelSection() : nullptr;
}

void CombatHooks::Play(const std::string& sound, int argument) {
  auto& hooks = Current();
  if (hooks.PlaySound) hooks.PlaySound(sound, argument);
}

int CombatHooks::QualityLevel() {
  auto& hooks = Current();
  return hooks.GraphicsQualityLevel ? hooks.GraphicsQualityLevel() : 0;
}

std::shared_ptr<engine::Material> CombatHooks::DeathDissolveVariant(const std::shared_ptr<engine::Material>& material) {
  auto& hooks = Current();
  // Callers must expect null, as the dissolve does.
  return hooks.DeathDissolveMaterial ? hooks.DeathDissolveMaterial(material) : nullptr;
}

std::shared_ptr<engine::Material> CombatHooks::AlphaVariant(const std::shared_ptr<engine::Material>& material) {
  auto& hooks = Current();
  return hooks.AlphaMaterial ? hooks.AlphaMaterial(material) : nullptr;
}

}  // namespace Quenzo
