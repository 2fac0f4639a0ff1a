/*
 * Deactivates the model object rather than the enemy itself when NewMetaMode holds; FinishedEvent
 * goes out in the same call even if there was nothing to hide.
 */
#include "enemies/actions/HideSelf.h"

#include "enemies/Enemy.h"
#include "enemies/attacks/AttackRules.h"
#include "engine/core/GameObject.h"

namespace Quenzo {

void HideSelf::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void HideSelf::OnEnter() {
  if (EnemyAnimated* enemy = OwnAnimated(); enemy && NewMetaMode())
    if (auto* model = enemy->_model.Get()) model->SetActive(false);
  Raise(FinishedEvent);
}

}  // namespace Quenzo
