#pragma once
#include <memory>
#include <string>
#include <vector>

#include "level/objects/Buildable.h"

namespace Quenzo {

class QuestConfig;

// A buildable that asks for completed quests instead of carried resources: each required
// quest the player has completed counts as one unit of the resource "quest". It is judged
// once, when it is built from its record; quests completed meanwhile count the next time.
class QuestUnlockedBuildable : public GenericBuildable {
 public:
  static constexpr const char* cQuestResourceID = "quest";
  // The shrine's object template, placed as the catalogue's generic buildable of this name.
  static constexpr const char* cTemplate = "Buildable-quest-shrine";

  std::vector<QuestConfig*> _questsRequiredForUnlock;
  std::vector<QuestConfig*> _completedQuests;

  const std::vector<QuestConfig*>& QuestsRequiredForUnlock() const { return _questsRequiredForUnlock; }

  using GenericBuildable::Init;
  // Replaces the base set-up: the requirement is counted in quests.
  void Init(const BuildableData& data) override;
  void SetBuildableUnlockProgress() override { Buildable::SetBuildableUnlockProgress(); }
  void SetBuildableAsComplete() override { Buildable::SetBuildableAsComplete(); }
  virtual void SetupRequiredResourceUI();
  void BuildProgressUpdated() override { Buildable::BuildProgressUpdated(); }

 private:
  static void AddOne(Table& table, const std::shared_ptr<ResourceConfig>& resource);
  // The player's quest history, in its order, against the quests still to count.
  void CountCompletedQuests();
};

// Registers the shrine's template: fragments that show as quests are completed, the whole
// shrine once none is missing, and the count above it.
void RegisterQuestUnlockedBuildableTemplate();

}  // namespace Quenzo
