#pragma once
#include "engine/core/Component.h"
#include "level/objects/BrickServices.h"

namespace Quenzo {

// Takes what a brick's kill reports to the game: a broken brick counts for the running
// quest and fills the skill bar; a skill brick owes the hero one more skill choice. A scene
// component; registered while it lives.
class BrickKillTally : public engine::Component, public BrickKillCounters {
 public:
  ~BrickKillTally() override;
  void Awake() override;
  void OnDestroy() override;

  void AddBricksBrokenFromQuest(int amount) override;
  void AddSkillProgress(int amount) override;
  void IncrementSkillsToAwardFromSkillBrickThisTurn(int amount) override;
};

}  // namespace Quenzo
