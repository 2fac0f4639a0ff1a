#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Branches on whether the enemy was summoned by a spell.
class IsSummonedEnemy : public EnemyGraphAction {
 public:
  platform::EventRef IsSummonedEnemyEvent;
  platform::EventRef IsNotSummonedEnemyEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
};

}  // namespace Quenzo
