/*
 * Answers the continue-from-checkpoint popup by passing each question to the current quest
 * progression and each start to the game controller. Both are looked up on every call, so a
 * replaced one is picked up. Without progression the answers are 0 and false and clearing does
 * nothing; without a controller a start is logged and dropped.
 */
#include "screens/QuestCheckpointFlow.h"

#include "data/SaveRecords.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"

namespace Quenzo {

QuestCheckpointFlow::~QuestCheckpointFlow() { OnDestroy(); }
void QuestCheckpointFlow::Awake() { Service<CheckpointFlow>::Register(this, true); }
void QuestCheckpointFlow::OnDestroy() { Service<CheckpointFlow>::Unregister(this); }

int QuestCheckpointFlow::CheckpointReached(const QuestConfig& quest) const {
  auto* progression = CurrentQuestProgression();
  return progression ? progression->GetFurthestCheckpointReachedForQuest(&quest) : 0;
}

bool QuestCheckpointFlow::IsQuestComplete(const QuestConfig& quest) const {
  auto* progression = CurrentQuestProgression();
  return progression && progression->IsQuestComplete(&quest);
}

void QuestCheckpointFlow::ClearCheckpointProgressForQuest(const QuestConfig& quest) {
  if (auto* progression = CurrentQuestProgression()) progression->ClearCheckpointProgressForQuest(quest);
}

void QuestCheckpointFlow::BeginQuest(const QuestConfig& quest) {
  auto* controller = Service<GameController>::Get();
  if (!controller) {
    engine::Log::Error("[QuestCheckpointFlow] No game controller to begin the quest");
    return;
  }
  controller->BeginQuest(quest);
}

void QuestCheckpointFlow::BeginQuestAtCheckpoint(const QuestConfig& quest, int checkpoint) {
  auto* controller = Service<GameController>::Get();
  if (!controller) {
    engine::Log::Error("[QuestCheckpointFlow] No game controller to resume the quest");
    return;
  }
  if (checkpoint <= 0) {
    // Nothing reached: the quest from its start.
    controller->BeginQuest(quest);
    return;
  }
  ClientServerShared::QuestCheckpointSnapshot snapshot;
  auto* progression = CurrentQuestProgression();
  const auto* saved = progression ? progression->GetCurrentCheckpointReachedForQuest(&quest) : nullptr;
  // The saved record is used only when its number matches. With 3 saved and 3 asked it is copied
  // whole; with 3 saved and 2 asked, a fresh snapshot carries just the number 2. Copying also
  // keeps the snapshot valid if beginning the quest changes the saved progress.
  if (saved && saved->CheckpointNumber == checkpoint)
    snapshot = *saved;
  else
    snapshot.CheckpointNumber = checkpoint;
  controller->BeginQuestAtCheckpoint(quest, snapshot);
}

}  // namespace Quenzo
