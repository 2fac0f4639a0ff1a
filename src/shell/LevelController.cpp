#include "shell/LevelController.h"

#include "foundation/Service.h"

namespace Quenzo {

LevelController::~LevelController() { OnDestroy(); }

void LevelController::Awake() {
  Service<LevelController>::Register(this);
  Service<ActiveLevelSource>::Register(this);
}

void LevelController::OnDestroy() {
  if (Service<LevelController>::Get() == this) Service<LevelController>::Unregister(this, true);
  Service<ActiveLevelSource>::Unregister(this);
}

void LevelController::TeleportToQuestGate(int levelInQuest, bool save,
                                          const ClientServerShared::QuestGenerationData& generationData) {
  StopRoutine(_teleportToLevelObservable);
  _teleportToLevelObservable = StartRoutine(TeleportToQuestGateRoutine(levelInQuest, save, generationData, nullptr));
}

engine::Routine LevelController::TeleportToQuestGateRoutine(
    int /*levelInQuest*/, bool /*save*/, ClientServerShared::QuestGenerationData /*generationData*/,
    std::shared_ptr<const ClientServerShared::QuestCheckpointSnapshot> /*checkpointSnapshot*/) {
  co_return;
}

void LevelController::TeleportToOverworldFromQuest(const QuestConfig* questConfig, bool save, bool questComplete) {
  StopRoutine(_teleportToOverworldObservable);
  _teleportToOverworldObservable = StartRoutine(TeleportToOverworldFromQuestRoutine(questConfig, save, questComplete));
}

void LevelController::AwaitTransitionAndTeleportToOverworldFromQuest(const QuestConfig* questConfig, bool save,
                                                                     bool questComplete) {
  TeleportToOverworldFromQuest(questConfig, save, questComplete);
}

engine::Routine LevelController::TeleportToOverworldFromQuestRoutine(const QuestConfig* /*questConfig*/, bool /*save*/,
                                                                     bool /*questComplete*/) {
  co_return;
}

}  // namespace Quenzo
