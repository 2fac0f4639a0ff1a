/*
 * Activates the enemy's model object on entry; FinishedEvent follows at once, even when there is
 * no enemy or no model.
 */
#include "enemies/actions/ShowSelf.h"

#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"

namespace Quenzo {

void ShowSelf::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void ShowSelf::OnEnter() {
  if (EnemyAnimated* enemy = OwnAnimated())
    if (auto* model = enemy->_model.Get()) model->SetActive(true);
  Raise(FinishedEvent);
}

}  // namespace Quenzo
