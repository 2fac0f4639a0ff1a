#pragma once
#include "enemies/actions/ShieldAction.h"

namespace Quenzo {

// Raises the shield toward a chosen side for a while, turning toward it every frame.
class ShieldInDirection : public ShieldAction {
 public:
  enum class ShieldTargetType { Forward = 0, Backward = 1, AimLine = 2, Player = 3 };

  int ShieldTarget = 0;
  platform::GraphFloat Duration;
  platform::EventRef FinishedEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  engine::Routine Routine();
  // World direction for the target; zero when there is none to face.
  engine::Vector3 GetDirectionFromTargetType();
};

}  // namespace Quenzo
