#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Looks around, agent held, for a random time between Min and Max seconds; a kind without
// a look-around clip stands idle instead.
class IdleLookAround : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  platform::GraphFloat Min;
  platform::GraphFloat Max;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnUpdate() override;

  float Time() const { return _time; }

 private:
  float _timer = 0;
  float _time = 0;
  float _startTime = 0;
};

}  // namespace Quenzo
