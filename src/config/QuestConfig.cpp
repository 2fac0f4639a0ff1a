/*
 * Derives a quest's level, battle and checkpoint counts, its brick health limits and its place in
 * the catalogue, and rewrites its difficulty numbers from a reference quest. Nearly all the
 * derived counts start from TotalLevelsInQuest, which switches its source with the game mode, so a
 * mode change also moves battles, checkpoints and the boss level. The authoring operations work
 * out one multiplier and hand it to ScaleFrom, except the boss-only one, which sets BossHealth
 * directly. They overwrite the quest's fields in place.
 */
#include "config/QuestConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/AllQuestsConfig.h"
#include "config/BrickConfig.h"
#include "config/CardDifficulty.h"
#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"
#include "config/EnemyConfig.h"
#include "config/GameConfig.h"
#include "config/GraphicsConfig.h"
#include "config/ItemConfig.h"
#include "config/ResourceConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "foundation/QuenzoRandom.h"
#include "foundation/Service.h"

namespace Quenzo {

// ordered_json keeps insertion order, so Name is written before UniqueID.
std::string QuestConfigData::ToJson() const {
  nlohmann::ordered_json j;
  j["Name"] = Name;
  j["UniqueID"] = UniqueID;
  return j.dump(2);
}

QuestConfigData QuestConfigData::FromJson(const std::string& text) {
  // Malformed text makes parse throw, so callers must be ready for an exception.
  auto j = nlohmann::json::parse(text);
  QuestConfigData data;
  ConfigJson::Get(j, "Name", data.Name);
  ConfigJson::Get(j, "UniqueID", data.UniqueID);
  return data;
}

// Without a GameConfig this logs an error and answers false, so the counts fall back to the
// classic rules.
bool QuestConfig::NewMetaMode() const {
  auto* finder = ConfigFinder::Instance();
  auto* game = finder ? finder->GameConfig() : nullptr;
  if (!game) {
    engine::Log::Error("[QuestConfig] No GameConfig to tell the game mode of '" + name() + "'");
    return false;
  }
  return game->NewMetaMode();
}

int QuestConfig::TotalLevelsInQuest() const {
  // New-meta mode trusts LevelCount even if QuestLevelData holds a different number of entries.
  return NewMetaMode() ? LevelCount : static_cast<int>(QuestLevelData.size());
}

// Ten levels give 10 / 2 - 1 = 4 battles in new-meta mode, and 10 * 3 - 2 = 28 in classic mode.
int QuestConfig::TotalBattlesInQuest() const {
  if (NewMetaMode()) return LevelCount / 2 - 1;
  return TotalLevelsInQuest() * 3 - 2;
}

// Integer division drops the remainder: 28 battles give 27 / 5 = 5 checkpoints, and 5 battles give
// none.
int QuestConfig::TotalCheckpointsInQuest() const { return (TotalBattlesInQuest() - 1) / 5; }

// Falls back to the neutral factor 1 outside play, and also in play while the card service is
// absent, then with an error line.
float QuestConfig::CardDifficultyMultiplier() const {
  if (!engine::Application::isPlaying()) return 1;
  if (auto* cards = Service<CardDifficulty>::Get()) return cards->DifficultyMultiplier();
  engine::Log::Error("[QuestConfig] '" + name() + "' has no card service yet; the difficulty multiplier counts as 1");
  return 1;
}

int QuestConfig::BrickHealthRangeMinEnd() const {
  // With the default start 1 and increase 5, five classic levels end at 1 + 5 * 5 = 26.
  if (!NewMetaMode()) return BrickHealthMinStart + BrickHealthMinIncreasePerLevel * TotalLevelsInQuest();
  // No null checks are needed here: NewMetaMode returned true, which it does only after finding
  // both the finder and the GameConfig.
  auto* game = ConfigFinder::Instance()->GameConfig();
  return engine::Mathf::RoundToInt(static_cast<float>(game->NewMetaBrickMin) * CardDifficultyMultiplier());
}

int QuestConfig::BrickHealthRangeMaxEnd() const {
  // The maximum grows three times per level, the minimum once.
  if (!NewMetaMode()) return BrickHealthMaxStart + BrickHealthMaxIncreasePerLevel * TotalLevelsInQuest() * 3;
  auto* game = ConfigFinder::Instance()->GameConfig();
  return engine::Mathf::RoundToInt(static_cast<float>(game->NewMetaBrickMax) * CardDifficultyMultiplier());
}

// Outside play the answer is 0 without a lookup or an error line, so calculations based on it
// treat the quest as the first one.
int QuestConfig::QuestIndex() const {
  if (!engine::Application::isPlaying()) return 0;
  auto* finder = ConfigFinder::Instance();
  auto* quests = finder ? finder->AllQuestsConfig() : nullptr;
  if (quests) {
    int index = quests->GetQuestIndexFromConfig(this);
    if (index >= 0) return index;
  }
  engine::Log::Error("Quest '" + name() + "' is not found in any AllQuestsConfig, can not get index!");
  return 0;
}

std::shared_ptr<EnemyConfig> QuestConfig::GetRandomEnemyConfig(QuenzoRandom& random) const {
  if (EnemyConfigs.empty()) {
    engine::Log::Error("[QuestConfig] Quest '" + ID + "' has no enemies to pick from");
    return nullptr;
  }
  // Range must leave out its upper bound, or the index could run one past the last enemy.
  return EnemyConfigs[random.Range(0, static_cast<int>(EnemyConfigs.size()))];
}

std::string QuestConfig::QuestLevelKey(int level) const { return fmt::format("{0}-{1}", ID, level); }

std::string QuestConfig::QuestCheckpointKey(int checkpoint) const { return fmt::format("{0}-{1}", ID, checkpoint); }

// Several error lines can come from one call: level 1 of a quest without levels logs both the
// count mismatch and the missing data. The pointer refers into QuestLevelData, so it dangles once
// that vector reallocates, as CreateQuestLevelData may cause.
const Quenzo::QuestLevelData* QuestConfig::GetLevelDataForLevel(int levelNumber) const {
  int count = static_cast<int>(QuestLevelData.size());
  if (levelNumber <= 0)
    engine::Log::Error(fmt::format("Can not get level config for level '{0}', must be above 0", levelNumber));
  if (levelNumber > count)
    engine::Log::Error(fmt::format("QuestConfig '{0}' Can not get level data for level '{1}' as there are only '{2}'",
                                   name(), levelNumber, count));
  if (count == 0) engine::Log::Error(fmt::format("QuestConfig '{0}' has no level data", name()));
  if (levelNumber <= 0 || levelNumber > count) return nullptr;
  return &QuestLevelData[levelNumber - 1];
}

const std::shared_ptr<VisualsConfig>& QuestConfig::GetVisualsConfigForLevel(int levelNumber) const {
  // A quest without boss visuals uses the main ones on its boss level too.
  if (BossVisualsConfig && GetIsBossLevel(levelNumber)) return BossVisualsConfig;
  return MainVisualsConfig;
}

float QuestConfig::GetMaxBrickHealthFromLevelParts(const std::vector<const LevelPartRecord*>& parts) {
  float highest = 0;
  for (const auto* part : parts) {
    if (!part || !part->is_object()) continue;
    auto sections = part->find("LevelSectionDatas");
    if (sections == part->end() || !sections->is_array()) continue;
    for (const auto& section : *sections) {
      auto bricks = section.is_object() ? section.find("BrickData") : section.end();
      if (!section.is_object() || bricks == section.end() || !bricks->is_array()) continue;
      for (const auto& brick : *bricks) {
        if (!brick.is_object()) continue;
        // value falls back to 0 only for an absent key; a present key of a non-numeric type
        // throws. A brick without HealthMultiplier therefore passes the limit of 3.
        float health = brick.value("Health", 0.0f);
        float multiplier = brick.value("HealthMultiplier", 0.0f);
        // Health 40 with multiplier 1 and health 90 with multiplier 5 give 40, since the second
        // brick is left out.
        if (multiplier <= 3 && health > highest) highest = health;
      }
    }
  }
  return highest;
}

void QuestConfig::LoadDataFromJSON() {
  // An empty JSON text leaves Data as it was.
  if (!JSON.empty()) Data = QuestConfigData::FromJson(JSON);
}

std::shared_ptr<QuestConfig> QuestConfig::ScalingReferenceQuest() const {
  return _scalingReferenceQuestName.empty() ? nullptr : LoadConfigAsset<QuestConfig>(_scalingReferenceQuestName);
}

// Adds entries until there are LevelCount of them. Existing entries keep their ID and content, and
// only their boss flag is set again; entries beyond LevelCount are neither removed nor changed.
void QuestConfig::CreateQuestLevelData() {
  for (int i = 0; i < LevelCount; ++i) {
    if (i >= static_cast<int>(QuestLevelData.size())) {
      Quenzo::QuestLevelData level;
      level.ID = NewHexIdentifier();
      QuestLevelData.push_back(level);
    }
    QuestLevelData[i].IsBossLevel = i + 1 == LevelCount;
  }
}

namespace {
int Scaled(int value, float multiplier) { return engine::Mathf::RoundToInt(static_cast<float>(value) * multiplier); }
// The float fields are rounded to whole numbers as well, so 1 scaled by 1.4 stays 1.
float Scaled(float value, float multiplier) {
  return static_cast<float>(engine::Mathf::RoundToInt(value * multiplier));
}
// Cuts toward zero: 12750 becomes 12000, and anything below 1000 becomes 0.
int WholeThousands(int value) { return value / 1000 * 1000; }
}  // namespace

// With a multiplier of 2.5, a starting maximum of 10 becomes 25, while a boss health of 1000
// becomes 2500 and is then cut to 2000.
void QuestConfig::ScaleFrom(const QuestConfig& reference, float m) {
  BrickHealthMinStart = Scaled(reference.BrickHealthMinStart, m);
  BrickHealthMaxStart = Scaled(reference.BrickHealthMaxStart, m);
  BrickHealthMaxIncreasePerLevel = Scaled(reference.BrickHealthMaxIncreasePerLevel, m);
  BrickHealthMinIncreasePerLevel = Scaled(reference.BrickHealthMinIncreasePerLevel, m);
  BrickHealthMaxIncreasePerLevelRange = Scaled(reference.BrickHealthMaxIncreasePerLevelRange, m);
  BrickHealthMinIncreasePerLevelRange = Scaled(reference.BrickHealthMinIncreasePerLevelRange, m);
  EnemyLevelMin = Scaled(reference.EnemyLevelMin, m);
  EnemyLevelIncreasePerLevel = Scaled(reference.EnemyLevelIncreasePerLevel, m);
  EnemyLevelIncreasePerLevelRange = Scaled(reference.EnemyLevelIncreasePerLevelRange, m);
  BossHealth = WholeThousands(Scaled(reference.BossHealth, m));
}

// Scales the quest from a copy of itself, so repeated calls compound, each starting from already
// rounded values.
void QuestConfig::MultiplyDifficulty(float multiplier) {
  QuestConfig current = *this;
  ScaleFrom(current, multiplier);
}

// Adds up the parts of ExtraMultiplier above 1 for this quest and those before it: 1.2 here after
// two quests at 1.1 gives 0.2 + 0.1 + 0.1 = 0.4. The size check matters because the index comes
// from the finder's catalogue, not from the one passed in.
float QuestConfig::ExtraFromEarlierQuests(const AllQuestsConfig& allQuestsConfig) const {
  int index = QuestIndex();
  float extra = ExtraMultiplier - 1;
  for (int i = 0; i < index && i < static_cast<int>(allQuestsConfig.QuestConfigs.size()); ++i)
    if (const auto& quest = allQuestsConfig.QuestConfigs[i]) extra += quest->ExtraMultiplier - 1;
  return extra;
}

void QuestConfig::GenerateDifficulty(const AllQuestsConfig& allQuestsConfig) {
  auto reference = ScalingReferenceQuest();
  if (!reference) {
    engine::Log::Error("Scaling refernce is null");
    return;
  }
  int index = QuestIndex();
  float extra = ExtraFromEarlierQuests(allQuestsConfig);
  engine::Log::Info(fmt::format("extraMultiplierCalc = {}", extra));
  // This figure is only logged for comparison and does not enter the multiplier.
  engine::Log::Info(fmt::format("oldExtraMultiplier = {}", (ExtraMultiplier - 1) * static_cast<float>(index + 1)));
  // ScalingMultiplier is a percentage here: 150 with an extra of 0.4 gives 1.5 * 1.4 = 2.1.
  float m = ScalingMultiplier / 100 * (1 + extra);
  ScaleFrom(*reference, m);
  // The third quest, index 2, gets 300 + 150 = 450 runes more than its reference.
  RuneRewardCount = reference->RuneRewardCount + index * 150 + 150;
}

// Uses only this quest's own ExtraMultiplier and adds 7% per quest position instead of summing
// earlier quests. At index 2, with 100 and 1.1, the multiplier is 1 * 1.1 * 1.21 = 1.331.
void QuestConfig::GenerateDifficultyLegacy() {
  auto reference = ScalingReferenceQuest();
  if (!reference) {
    engine::Log::Error("Scaling refernce is null");
    return;
  }
  int index = QuestIndex();
  float added = static_cast<float>(index + 1) * 0.07f;
  engine::Log::Info(fmt::format("added multiplier = {}", added));
  float m = ScalingMultiplier / 100 * ExtraMultiplier * (1 + added);
  ScaleFrom(*reference, m);
  RuneRewardCount = reference->RuneRewardCount + index * 150 + 150;
}

// Applies the same multiplier as GenerateDifficulty, but to BossHealth alone, leaving brick
// health, enemy levels and rune rewards untouched.
void QuestConfig::GenerateBossDifficulty(const AllQuestsConfig& allQuestsConfig) {
  auto reference = ScalingReferenceQuest();
  if (!reference) {
    engine::Log::Error("Scaling refernce is null");
    return;
  }
  float extra = ExtraFromEarlierQuests(allQuestsConfig);
  BossHealth = WholeThousands(Scaled(reference->BossHealth, ScalingMultiplier / 100 * (1 + extra)));
}

// Data is not in the member table; LoadDataFromJSON fills it from the JSON text.
std::shared_ptr<QuestConfig> QuestConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<QuestConfig>(j);
}

}  // namespace Quenzo
