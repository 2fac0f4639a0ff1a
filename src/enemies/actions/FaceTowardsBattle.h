#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Turns to face along the character's active aiming trigger (world forward without one) and
// finishes facing that way.
class FaceTowardsBattle : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnUpdate() override;

  // Where it turns: the trigger's forward, or world forward.
  static engine::Vector3 BattleDirection(const Character* character);
};

}  // namespace Quenzo
