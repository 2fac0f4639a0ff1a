/*
 * Resolves quests by id, position or pointer, with list order serving as the numbering. Null slots
 * are skipped by the loops but keep their position, so removing one renumbers the quests behind
 * it. Init and PostLoad pass the call on to each quest present.
 */
#include "config/AllQuestsConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/QuestConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

void AllQuestsConfig::Init() {
  for (const auto& quest : QuestConfigs)
    if (quest) quest->Init();
}

void AllQuestsConfig::PostLoad() {
  for (const auto& quest : QuestConfigs)
    if (quest) quest->PostLoad();
}

QuestConfig* AllQuestsConfig::GetQuestConfigFromID(const std::string& id) const {
  for (const auto& quest : QuestConfigs)
    if (quest && quest->ID == id) return quest.get();
  engine::Log::Error(fmt::format("GetQuestConfigFromID(): '{0}' could not be found in list of quests", id));
  return nullptr;
}

QuestConfig* AllQuestsConfig::GetQuestConfigFromIndex(int index) const {
  // The sign is tested before the index is used on the vector; an empty slot inside the range also
  // comes back as null.
  if (index < 0 || index >= static_cast<int>(QuestConfigs.size())) return nullptr;
  return QuestConfigs[index].get();
}

int AllQuestsConfig::GetQuestIndexFromConfig(const QuestConfig* quest) const {
  // A null argument has to stop here, since the search below would otherwise match an empty slot
  // and return its position.
  if (!quest) return -1;
  auto it = std::find_if(QuestConfigs.begin(), QuestConfigs.end(), [quest](const auto& q) { return q.get() == quest; });
  return it == QuestConfigs.end() ? -1 : static_cast<int>(it - QuestConfigs.begin());
}

int AllQuestsConfig::GetOverallLevel(const QuestConfig& quest, int levelInQuest) const {
  // The max keeps quest index 0 from subtracting 2. Index 1 adds 3 and index 2 adds 8, so level 4
  // of the quest at index 2 gives 12.
  return std::max(5 * quest.QuestIndex() - 2, 0) + levelInQuest;
}

void AllQuestsConfig::NameAllQuests() {
  for (size_t i = 0; i < QuestConfigs.size(); ++i) {
    // An empty slot still uses up its number: with the second slot null, the third quest becomes
    // "quest-3".
    if (!QuestConfigs[i]) continue;
    QuestConfigs[i]->SetName(fmt::format("QuestConfig-Quest{0}(NewMetaAB)", i + 1));
    QuestConfigs[i]->ID = fmt::format("quest-{0}", i + 1);
  }
}

void AllQuestsConfig::ValidateQuests() const {
  for (size_t i = 0; i < QuestConfigs.size(); ++i) {
    const auto& quest = QuestConfigs[i];
    if (quest && static_cast<int>(quest->QuestLevelData.size()) < quest->LevelCount)
      engine::Log::Error(fmt::format("Quest '{0}' has '{1}' levelcount, but {2} QuestLevelData entries", i + 1,
                                     quest->LevelCount, quest->QuestLevelData.size()));
  }
}

std::shared_ptr<AllQuestsConfig> AllQuestsConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllQuestsConfig>(j);
}

}  // namespace Quenzo
