#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Stands idle, agent held, for a random time between min and max seconds.
class IdleForDuration : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  platform::GraphFloat min;
  platform::GraphFloat max;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnUpdate() override;

  float Time() const { return _time; }

 private:
  float _timer = 0;
  float _time = 0;
};

}  // namespace Quenzo
