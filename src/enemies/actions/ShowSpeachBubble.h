#pragma once
#include <string>

#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Shows Text over the enemy's highest point for Duration seconds after Delay seconds, and
// finishes at once.
class ShowSpeachBubble : public EnemyGraphAction {
 public:
  std::string Text = "Hello";
  float Delay = 0;
  float Duration = 2;
  platform::EventRef FinishedEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
};

}  // namespace Quenzo
