#pragma once
#include "engine/core/Component.h"
#include "progression/ProgressionService.h"
#include "shell/GameController.h"

namespace Quenzo {

// Hands the battle's end to quest progression and its save commit point, and the
// character's active skills to the commit. A scene component beside the progression
// service; registered while it lives.
class BattleProgressLink : public engine::Component, public BattleProgress, public EquippedSkillsSource {
 public:
  ~BattleProgressLink() override;
  void Awake() override;
  void OnDestroy() override;

  void QuestBattleComplete(BattleSection& section) override;
  void CacheSaveCheckpoint() override;
  void AddPointsToCurrentQuestLevelPoints(int points) override;
  std::vector<ClientServerShared::CharacterSkillsAndLevel> EquippedSkills() const override;
};

}  // namespace Quenzo
