#pragma once
#include "engine/core/Component.h"
#include "shell/GameController.h"

namespace Quenzo {

// Hands the battle's end to quest progression and its save commit point. A scene
// component beside the progression service; registered while it lives.
class BattleProgressLink : public engine::Component, public BattleProgress {
 public:
  ~BattleProgressLink() override;
  void Awake() override;
  void OnDestroy() override;

  void QuestBattleComplete(BattleSection& section) override;
  void CacheSaveCheckpoint() override;
  void AddPointsToCurrentQuestLevelPoints(int points) override;
};

}  // namespace Quenzo
