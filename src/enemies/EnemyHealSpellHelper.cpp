/*
 * Counts each heal played, and plays the effect if one is set.
 */
#include "enemies/EnemyHealSpellHelper.h"

#include "engine/render/ParticleSystem.h"

namespace Quenzo {

void EnemyHealSpellHelper::PlayHealEffect() {
  ++_timesPlayed;
  if (auto* effect = _healEffect.Get()) effect->Play();
}

}  // namespace Quenzo
