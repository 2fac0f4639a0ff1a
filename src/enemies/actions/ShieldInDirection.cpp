/*
 * Two things run side by side here. The routine raises the shield, holds it and raises
 * FinishedEvent, while OnUpdate works out the direction afresh and turns the enemy one step, so a
 * moving player is followed. Leaving lowers the shield, also when the hold is cut short.
 */
#include "enemies/actions/ShieldInDirection.h"

#include "combat/Character.h"
#include "enemies/Enemy.h"
#include "engine/core/Transform.h"

namespace Quenzo {

void ShieldInDirection::BindInputs(platform::ActionInputs& inputs) {
  inputs.Choice("ShieldTarget", ShieldTarget, {"Forward", "Backward", "AimLine", "Player"}, 0);
  inputs.Float("Duration", Duration, 5);
  inputs.Event("FinishedEvent", FinishedEvent);
}

engine::Vector3 ShieldInDirection::GetDirectionFromTargetType() {
  Enemy* enemy = OwnEnemy();
  switch (static_cast<ShieldTargetType>(ShieldTarget)) {
    case ShieldTargetType::Forward:
      return {0, 0, -1};
    case ShieldTargetType::AimLine: {
      const engine::Vector3 marked = enemy ? enemy->MarkedDirection() : engine::Vector3::zero;
      // The mark is reversed so that the shield faces back along it: a mark of (0, 0, -2) gives
      // (0, 0, 1).
      return marked.Magnitude() <= 1e-5f ? engine::Vector3::zero : marked.Normalized() * -1.0f;
    }
    case ShieldTargetType::Player: {
      Character* player = PlayerCharacter();
      if (!enemy || !player) return engine::Vector3::zero;
      const engine::Vector3 to = player->transform().position() - enemy->transform().position();
      return to.Magnitude() <= 1e-5f ? engine::Vector3::zero : to.Normalized();
    }
    case ShieldTargetType::Backward:
    default:
      return {0, 0, 1};
  }
}

void ShieldInDirection::OnEnter() {
  BeginRaise("ShieldInDirection");
  _routine = StartRoutine(Routine());
}

void ShieldInDirection::OnUpdate() { FaceStep(GetDirectionFromTargetType()); }

void ShieldInDirection::OnExit() {
  LowerShield();
  StopRoutine(_routine);
}

engine::Routine ShieldInDirection::Routine() {
  auto raise = RaiseOnUpperBody();
  co_await raise;
  // The hold counts from the end of the raise, so the block clip's length comes on top of
  // Duration.
  auto hold = engine::WaitForSeconds(Duration.Get());
  co_await hold;
  _routine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
