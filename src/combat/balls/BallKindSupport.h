#pragma once
#include <string>
#include <utility>

#include "config/DamageKinds.h"
#include "engine/core/Math.h"

namespace Quenzo::BallKindSupport {

bool NewMetaMode();

// (damage, critical) the player's character deals with that damage type and multiplier;
// (0, false) with no character.
std::pair<float, bool> CharacterDamage(DamageType damageType, float damageMultiplier);

// Takes the effect from the pool at `at`, plays it and gives it back after its main
// duration (plus `extraSeconds`). An empty name or an effect without particles only waits.
void PlayPooledEffect(const std::string& templateName, engine::Vector3 at, float extraSeconds = 0);

}  // namespace Quenzo::BallKindSupport
