#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Starts the section's destroy-all from the enemy's position and finishes at once, before
// the first damageable goes.
class DestroyAllDamageables : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;

 private:
  engine::Routine DestroyRoutine();
};

}  // namespace Quenzo
