#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Turns to face the player's side (world back), agent held every frame, and finishes facing it.
class FaceTowardsAimLine : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace Quenzo
