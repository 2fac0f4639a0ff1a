/*
 * The routine only raises the shield; the turning is done in OnUpdate, against the enemy's marked
 * direction. No event is raised here.
 */
#include "enemies/actions/ShieldTowardsMarkedDirection.h"

#include "enemies/Enemy.h"

namespace Quenzo {

void ShieldTowardsMarkedDirection::OnEnter() {
  BeginRaise("ShieldTowardsMarkedDirection");
  _routine = StartRoutine(TurnRoutine());
}

void ShieldTowardsMarkedDirection::OnUpdate() {
  Enemy* enemy = OwnEnemy();
  // Without a mark FaceStep is not called, so the enemy gets no new turn.
  if (!enemy || !enemy->IsMarkedForKill()) return;
  const engine::Vector3 marked = enemy->MarkedDirection();
  if (marked.Magnitude() <= 1e-5f) return;
  FaceStep(marked.Normalized() * -1.0f);
}

void ShieldTowardsMarkedDirection::OnExit() {
  LowerShield();
  StopRoutine(_routine);
}

engine::Routine ShieldTowardsMarkedDirection::TurnRoutine() {
  auto raise = RaiseOnUpperBody();
  co_await raise;
}

}  // namespace Quenzo
