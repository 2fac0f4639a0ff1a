/*
 * Forwards battle code's calls for sound, quality and materials to whichever services are
 * registered. The service is looked up on every call, so one may register or leave between calls.
 */
#include "combat/BattleServices.h"

#include "engine/render/Material.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace Battle {

void PlaySound(const std::string& sound, int argument) {
  if (auto* sounds = Service<SoundPlayer>::Get()) sounds->Play(sound, argument);
}

void PlaySoundWithValue(const std::string& sound, float value) {
  if (auto* sounds = Service<SoundPlayer>::Get()) sounds->PlayWithValue(sound, value);
}

int QualityLevel() {
  auto* quality = Service<GraphicsQuality>::Get();
  // Without a service the answer is the lowest level.
  return quality ? quality->QualityLevel() : 0;
}

std::shared_ptr<engine::Material> DeathDissolveVariant(const std::shared_ptr<engine::Material>& material) {
  auto* variants = Service<MaterialVariants>::Get();
  // Null covers both a missing service and a material without this variant, so callers need one
  // check.
  return variants ? variants->DeathDissolve(material) : nullptr;
}

std::shared_ptr<engine::Material> AlphaVariant(const std::shared_ptr<engine::Material>& material) {
  auto* variants = Service<MaterialVariants>::Get();
  return variants ? variants->Alpha(material) : nullptr;
}

}  // namespace Battle
}  // namespace Quenzo
