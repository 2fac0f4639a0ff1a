#pragma once
// What a won battle commits: quest progression's battle count and the save checkpoint,
// which also reaches the disk so a killed game resumes after its last battle won.
// Registered as the game controller's `BattleProgress` while it lives.
#include "engine/core/Component.h"
#include "shell/GameController.h"

namespace Quenzo {

class ProgressionBattleLink : public engine::Component, public BattleProgress {
 public:
  ~ProgressionBattleLink() override;
  void Awake() override;
  void OnDestroy() override;

  void QuestBattleComplete(LevelSection& section) override;
  void CacheSaveCheckpoint() override;
  void AddPointsToCurrentQuestLevelPoints(int points) override;
};

}  // namespace Quenzo
