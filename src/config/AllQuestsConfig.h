#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

class QuestConfig;

// The quests of one A/B group in play order: a quest's position is its index, and its
// number as the player sees it is the index plus 1.
class AllQuestsConfig : public ConfigAsset {
 public:
  std::vector<std::shared_ptr<QuestConfig>> QuestConfigs;

  void Init();
  // Once the player's profile has loaded.
  void PostLoad();

  // First present quest with that id; null after an error line.
  QuestConfig* GetQuestConfigFromID(const std::string& id) const;
  // Null for an index outside the list, without a line.
  QuestConfig* GetQuestConfigFromIndex(int index) const;
  // Position of the first entry that is this quest; -1 when it is not in the list.
  int GetQuestIndexFromConfig(const QuestConfig* quest) const;
  // max(5 x quest index - 2, 0) + the level in the quest.
  int GetOverallLevel(const QuestConfig& quest, int levelInQuest) const;

  // Authoring: names the quests "quest-1", "quest-2", ... in list order.
  void NameAllQuests();
  // Authoring: reports quests with fewer level entries than levels.
  void ValidateQuests() const;

  static std::shared_ptr<AllQuestsConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() { return MemberTable(Field("QuestConfigs", &AllQuestsConfig::QuestConfigs)); }
};

}  // namespace Quenzo
