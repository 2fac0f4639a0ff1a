#pragma once
#include "enemies/actions/EnemyGraphAction.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class EnemyHealSpellHelper;

// Heals every alive brick of the enemy's board by a share of its starting health, one
// brick a frame.
class HealAllSpell : public EnemyGraphAction {
 public:
  platform::GraphFloat HealMultiplier;
  platform::EventRef FinishedEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnExit() override;

  engine::Routine HealAllBricksRoutine();
  // What one brick gains: the share of its starting health, halves to even.
  static int HealAmount(float healMultiplier, int startingHealth);

 private:
  engine::RoutineHandle _routine;
  engine::Ref<EnemyHealSpellHelper> _enemyHealSpellHelper;
};

}  // namespace Quenzo
