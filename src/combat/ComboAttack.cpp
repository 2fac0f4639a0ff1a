/*
 * Checks the turn's hits against a threshold on each hit and strikes at most once per hit.
 */
#include "combat/ComboAttack.h"

#include <algorithm>

#include "combat/CharacterProjectiles.h"
#include "config/ComboAttackConfig.h"
#include "engine/core/GameObject.h"

namespace Quenzo {

namespace {
// The step between strikes shrinks every sixth strike, but never below this.
constexpr int cMinimumStep = 4;
}  // namespace

void ComboAttack::Init() { _timesAttacked = 0; }

// With a requirement of 10 and a step of 8, six strikes shrink the step to 7, so the threshold is
// 10 + 6 * 7 = 52.
int ComboAttack::NextThreshold() const {
  const auto* config = _comboAttackConfig.get();
  if (!config) return 0;
  const int step = std::max(cMinimumStep, config->AttackEveryNumberOfCombo - _timesAttacked / 6);
  return config->ComboActivationRequirement + _timesAttacked * step;
}

void ComboAttack::MadeHit() {
  auto* balls = GetComponent<CharacterProjectiles>();
  if (!balls || !_comboAttackConfig) return;
  // Merely reaching the threshold is not enough.
  if (balls->HitsThisTurn() <= NextThreshold()) return;
  ++_timesAttacked;
  Attack();
}

}  // namespace Quenzo
