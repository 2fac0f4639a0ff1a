/*
 * Helpers shared by the ball kinds for the mode check, the character's damage and one-shot pooled
 * effects. They look up what they need at each call and keep no state of their own.
 */
#include "combat/balls/BallKindSupport.h"

#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Service.h"

namespace Quenzo::BallKindSupport {

bool NewMetaMode() {
  auto* game = ConfigFinder::Game();
  return game && game->NewMetaMode();
}

std::pair<float, bool> CharacterDamage(DamageType damageType, float damageMultiplier) {
  auto* players = Service<PlayerController>::Get();
  auto* character = players ? players->Character() : nullptr;
  auto* properties = character ? character->CharacterProperties() : nullptr;
  return properties ? properties->GetDamageForDamageType(damageType, damageMultiplier) : std::pair{0.0f, false};
}

void PlayPooledEffect(const std::string& templateName, engine::Vector3 at, float extraSeconds) {
  if (templateName.empty()) return;
  auto& pool = engine::ObjectPool::Instance();
  auto* effect = pool.Spawn(templateName, at, engine::Quaternion::identity);
  if (!effect) return;
  float duration = 0;
  if (auto* ps = effect->GetComponent<engine::ParticleSystem>()) {
    ps->Play();
    duration = ps->main.duration;
  }
  // The duration stays 0 when there is no particle system, so the effect then goes back after
  // extraSeconds alone. A system of 1.5 seconds with 0.5 extra is given back after 2.
  pool.Despawn(effect, duration + extraSeconds);
}

}  // namespace Quenzo::BallKindSupport
