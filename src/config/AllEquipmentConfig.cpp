#include "config/AllEquipmentConfig.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/ConfigMembers.h"
#include "config/EquipmentConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/QuenzoRandom.h"

namespace Quenzo {

namespace {
void LogMissingRecord(const std::string& id, ItemTier tier) {
  engine::Log::Error("[AllEquipmentConfig] No equipment with ID '" + id + "' and tier '" + EnumName(tier) + "'");
}

void LogNoLevelledValue(const std::string& id, int level, bool attack) {
  engine::Log::Error("[FIX] Item: " + id +
                     (attack ? " doesn't have levelled attack value setup for level: "
                             : " doesn't have levelled health value setup for level: ") +
                     std::to_string(level));
}

template <class T>
const T* Cell(const std::vector<std::vector<T>>& table, int row, int column) {
  if (row < 0 || static_cast<size_t>(row) >= table.size()) return nullptr;
  if (column < 0 || static_cast<size_t>(column) >= table[row].size()) return nullptr;
  return &table[row][column];
}

float Draw(QuenzoRandom* random, float total) {
  return random ? random->Range(0.0f, total) : engine::Random::Range(0.0f, total);
}

void LogShortfall(size_t found, int count) {
  engine::Log::Error("Could not get requested number of items: " + std::to_string(found) + " /" +
                     std::to_string(count));
}
}  // namespace

void AllEquipmentConfig::Init() { Init(ConfigFinder::Game()); }

void AllEquipmentConfig::Init(GameConfig* gameConfig) {
  _totalEquipmentRarityWeight = 0;
  for (const auto& record : AllEquipmentConfigs)
    if (record) _totalEquipmentRarityWeight += record->RarityWeight;
  _gameConfig = gameConfig;
}

const ItemTierUISettings* AllEquipmentConfig::GetItemTierUISettingsForTier(ItemTier tier) const {
  switch (tier) {
    case ItemTier::Common:
      return &CommonTierUISettings;
    case ItemTier::Uncommon:
      return &UnCommonTierUISettings;
    case ItemTier::Rare:
      return &RareTierUISettings;
    case ItemTier::Legendary:
      return &LegendaryTierUISettings;
    case ItemTier::Epic:
      return &EpicTierUISettings;
  }
  return nullptr;
}

std::shared_ptr<EquipmentConfig> AllEquipmentConfig::GetEquipmentConfigFromID(const std::string& id,
                                                                              ItemTier tier) const {
  for (const auto& record : AllEquipmentConfigs)
    if (record && record->EquipmentID == id && record->ItemTier == tier) return record;
  return nullptr;
}

std::shared_ptr<ResourceConfig> AllEquipmentConfig::GetRequiredScrollResourceConfig(const std::string& equipmentID,
                                                                                    ItemTier tier) const {
  if (auto record = GetEquipmentConfigFromID(equipmentID, tier)) {
    switch (record->EquipmentType) {
      case EquipmentType::Helmet:
        return HelmetScrollResourceConfig;
      case EquipmentType::Armour:
        return ArmourScrollResourceConfig;
      case EquipmentType::BackPiece:
        return BackpieceScrollResourceConfig;
    }
  }
  engine::Log::Error("Unable to get required ResourceConfig for item: " + equipmentID);
  return nullptr;
}

int AllEquipmentConfig::LevelledStat(const std::string& equipmentID, ItemTier tier, int level, bool attack) const {
  auto record = GetEquipmentConfigFromID(equipmentID, tier);
  if (!record) {
    LogMissingRecord(equipmentID, tier);
    return 0;
  }
  const int value = attack ? record->AttackValue : record->HealthValue;
  if (level > record->MaxItemLevel) {
    LogNoLevelledValue(equipmentID, level, attack);
    return value;
  }
  if (level < 2) return value;
  const float* boost = Cell(UpgradeBoostValuesPerLevel, static_cast<int>(tier), level - 2);
  if (!boost) {
    LogNoLevelledValue(equipmentID, level, attack);
    return value;
  }
  // Single precision throughout, as the authored tables were balanced with.
  const float base = static_cast<float>(value);
  const float grown = *boost * base;
  return static_cast<int>(std::floor(grown + base));
}

int AllEquipmentConfig::GetLevelledAttackValue(const std::string& equipmentID, ItemTier tier, int level) const {
  return LevelledStat(equipmentID, tier, level, true);
}

int AllEquipmentConfig::GetLevelledHealthValue(const std::string& equipmentID, ItemTier tier, int level) const {
  return LevelledStat(equipmentID, tier, level, false);
}

float AllEquipmentConfig::LevelledPercent(const std::string& equipmentID, ItemTier tier, int level, bool attack) const {
  auto record = GetEquipmentConfigFromID(equipmentID, tier);
  if (!record) {
    LogMissingRecord(equipmentID, tier);
    return 0;
  }
  const float value = attack ? record->AttackPercent : record->HealthPercent;
  if (level > record->MaxItemLevel ||
      (level >= 2 && static_cast<size_t>(level - 2) >= UpgradeBoostPercentagesPerLevel.size())) {
    LogNoLevelledValue(equipmentID, level, attack);
    return value;
  }
  if (level < 2) return value;
  return value + UpgradeBoostPercentagesPerLevel[level - 2];
}

float AllEquipmentConfig::GetLevelledAttackPercent(const std::string& equipmentID, ItemTier tier, int level) const {
  return LevelledPercent(equipmentID, tier, level, true);
}

float AllEquipmentConfig::GetLevelledHealthPerentage(const std::string& equipmentID, ItemTier tier, int level) const {
  return LevelledPercent(equipmentID, tier, level, false);
}

int AllEquipmentConfig::CostForLevel(const std::vector<std::vector<int>>& table, ItemTier tier, int targetLevel) const {
  if (targetLevel < 2) return 0;
  const int row = static_cast<int>(tier);
  if (const int* cost = Cell(table, row, targetLevel - 2)) return *cost;
  engine::Log::Info("[AllEquipmentConfig] Item cost for requested level doesn't exist, item at max level");
  if (row < 0 || static_cast<size_t>(row) >= table.size() || table[row].empty()) return 0;
  return table[row].back();
}

int AllEquipmentConfig::GetUpgradeRuneCostForLevel(ItemTier tier, int targetLevel) const {
  return CostForLevel(UpgradeRuneCostPerLevelUpgradeAB, tier, targetLevel);
}

int AllEquipmentConfig::GetUpgradeScrollCostForLevel(ItemTier tier, int targetLevel) const {
  return CostForLevel(UpgradeScrollCostPerLevelUpgradeAB, tier, targetLevel);
}

int AllEquipmentConfig::GetLevelForRuneAndScrollInvestment(ItemTier tier, int runes, int scrolls) const {
  const auto row = static_cast<size_t>(tier);
  if (row >= UpgradeRuneCostPerLevelUpgradeAB.size()) return 1;
  const auto& runeRow = UpgradeRuneCostPerLevelUpgradeAB[row];
  static const std::vector<int> cNoScrolls;
  const auto& scrollRow =
      row < UpgradeScrollCostPerLevelUpgradeAB.size() ? UpgradeScrollCostPerLevelUpgradeAB[row] : cNoScrolls;
  int runeSum = 0;
  int scrollSum = 0;
  for (size_t i = 0; i < runeRow.size(); ++i) {
    // Both costs of a step must be paid for the step to count.
    runeSum += runeRow[i];
    if (runes < runeSum) return static_cast<int>(i) + 1;
    scrollSum += i < scrollRow.size() ? scrollRow[i] : 0;
    if (scrolls < scrollSum) return static_cast<int>(i) + 1;
  }
  return static_cast<int>(runeRow.size()) + 1;
}

std::shared_ptr<EquipmentConfig> AllEquipmentConfig::GetSingleWeightedEquipmentItem(QuenzoRandom* random) const {
  const float r = Draw(random, _totalEquipmentRarityWeight);
  float sum = 0;
  for (const auto& record : AllEquipmentConfigs) {
    if (!record) continue;
    sum += record->RarityWeight;
    if (r <= sum) return record;
  }
  return nullptr;
}

std::vector<std::shared_ptr<EquipmentConfig>> AllEquipmentConfig::GetNumberOfWeightedRandomEquipment(
    int count, QuenzoRandom* random) const {
  std::vector<std::shared_ptr<EquipmentConfig>> kept;
  int draws = 0;
  do {
    auto record = GetSingleWeightedEquipmentItem(random);
    ++draws;
    if (record && std::find(kept.begin(), kept.end(), record) == kept.end()) kept.push_back(std::move(record));
  } while (static_cast<int>(kept.size()) < count && draws < 10);
  if (static_cast<int>(kept.size()) != count) LogShortfall(kept.size(), count);
  return kept;
}

std::shared_ptr<EquipmentConfig> AllEquipmentConfig::GetSingleWeightedEquipmentItemFromType(
    EquipmentType type, QuenzoRandom* random) const {
  float total = 0;
  for (const auto& record : AllEquipmentConfigs)
    if (record && record->EquipmentType == type) total += record->RarityWeight;
  const float r = Draw(random, total);
  float sum = 0;
  for (const auto& record : AllEquipmentConfigs) {
    if (!record || record->EquipmentType != type) continue;
    sum += record->RarityWeight;
    if (r <= sum) return record;
  }
  return nullptr;
}

std::vector<std::shared_ptr<EquipmentConfig>> AllEquipmentConfig::GetNumberOfEquipmentConfigsFromTier(ItemTier tier,
                                                                                                      int count) const {
  std::vector<std::shared_ptr<EquipmentConfig>> ofTier;
  for (const auto& record : AllEquipmentConfigs)
    if (record && record->ItemTier == tier) ofTier.push_back(record);
  if (static_cast<int>(ofTier.size()) < count) {
    engine::Log::Error("Not enough equipment of tier: " + EnumName(tier));
    return ofTier;
  }
  std::vector<std::shared_ptr<EquipmentConfig>> kept;
  for (int draws = 0; static_cast<int>(kept.size()) < count && draws < 10; ++draws) {
    const auto& record = ofTier[engine::Random::Range(0, static_cast<int>(ofTier.size()))];
    if (std::find(kept.begin(), kept.end(), record) == kept.end()) kept.push_back(record);
  }
  if (static_cast<int>(kept.size()) < count) LogShortfall(kept.size(), count);
  return kept;
}

void AllEquipmentConfig::LogRandomEquipmentItem() const {
  if (auto record = GetSingleWeightedEquipmentItem(nullptr))
    engine::Log::Error("Item '" + record->Name + "', Tier '" + EnumName(record->ItemTier) + "'");
}

std::shared_ptr<AllEquipmentConfig> AllEquipmentConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllEquipmentConfig>(j);
}

}  // namespace Quenzo
