#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Turns toward the character at the kind's turning speed, holding its agent, and finishes
// once it faces it (at once with no character to face).
class FacePlayer : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace Quenzo
