#pragma once
#include "engine/core/Component.h"
#include "screens/ScreenLinks.h"

namespace Quenzo {

// The continue-from-checkpoint popup's way into a quest: quest progression answers the
// checkpoints reached, the game controller begins the quest anew or at the checkpoint.
// Sits with the battle screens, registered as `Service<CheckpointFlow>` while it lives.
class QuestCheckpointFlow : public engine::Component, public CheckpointFlow {
 public:
  ~QuestCheckpointFlow() override;
  void Awake() override;
  void OnDestroy() override;

  int CheckpointReached(const QuestConfig& quest) const override;
  bool IsQuestComplete(const QuestConfig& quest) const override;
  void ClearCheckpointProgressForQuest(const QuestConfig& quest) override;
  void BeginQuest(const QuestConfig& quest) override;
  // The saved snapshot of that checkpoint when the progress holds it, else one naming it.
  void BeginQuestAtCheckpoint(const QuestConfig& quest, int checkpoint) override;
};

}  // namespace Quenzo
