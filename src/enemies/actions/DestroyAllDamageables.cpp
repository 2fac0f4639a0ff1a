#include "enemies/actions/DestroyAllDamageables.h"

#include "config/DamageKinds.h"
#include "enemies/Enemy.h"
#include "engine/core/Transform.h"
#include "level/sections/LevelSection.h"

namespace Quenzo {

void DestroyAllDamageables::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void DestroyAllDamageables::OnEnter() {
  StartRoutine(DestroyRoutine());
  Raise(FinishedEvent);
}

// A frame on, so the state is left before the first damageable (the caster among them) goes.
engine::Routine DestroyAllDamageables::DestroyRoutine() {
  co_await engine::NextFrame();
  EnemyAnimated* enemy = OwnAnimated();
  if (LevelSection* section = enemy ? enemy->Section() : nullptr)
    co_await section->DestroyAllDamageablesRoutine(enemy->transform().position(), DamageType::Standard);
}

}  // namespace Quenzo
