#pragma once
#include <memory>
#include <optional>

#include "enemies/actions/EnemyGraphAction.h"

namespace platform {
class Path;
}

namespace Quenzo {

// Walks or runs an ally to its own slot on the player's aiming line, the allies standing in
// a row below it; FailedEvent when there is no way there. Only a new entry stops the walk.
class FriendFindPointOnLine : public EnemyGraphAction {
 public:
  // How far below the aiming trigger the row of allies stands.
  static constexpr float cRowBehindTrigger = 2.5f;

  platform::EventRef FinishedEvent;
  platform::EventRef FailedEvent;
  platform::GraphBool WalkToDestination;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;

  // The ally's slot for `index` of `count` allies with the spacing, beside the trigger.
  static engine::Vector3 SlotOnLine(engine::Vector3 trigger, int index, int count, float spacing);
  // This ally's slot in world space, at height 0; none without a character aiming line.
  std::optional<engine::Vector3> GetTargetPositionOnLine();

 private:
  engine::Routine BehaviourRoutine();
  engine::RoutineHandle _routine;
  std::shared_ptr<platform::Path> _path;
};

}  // namespace Quenzo
