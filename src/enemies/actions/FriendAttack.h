#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// The attack step of an ally's graph: its main attack at the hittable nearest a random
// point of the board being fought, holding the turn while it runs, then FinishedEvent (also
// when there is nothing to hit). The graph lets the turn go afterwards.
class FriendAttack : public EnemyGraphAction {
 public:
  static constexpr float cTargetAreaMargin = 0.3f;

  platform::EventRef FinishedEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  engine::Routine Routine();
  engine::RoutineHandle _routine;
};

}  // namespace Quenzo
