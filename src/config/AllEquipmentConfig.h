#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/ItemTier.h"
#include "config/ItemTierUISettings.h"

namespace Quenzo {

class EquipmentConfig;
class ResourceConfig;
class GameConfig;
class AllSkillsConfig;
class QuenzoRandom;
struct CsvTable;

// The equipment catalogue: every tier of every wearable, the scroll resources, the upgrade
// cost and growth tables (row = ItemTier value, column = target level - 2) and the tier
// presentation. An owned item is passed as its save record; only its EquipmentID, ItemTier
// and ItemLevel are read, so any record with those members will do.
class AllEquipmentConfig : public ConfigAsset {
 public:
  std::vector<std::shared_ptr<EquipmentConfig>> AllEquipmentConfigs;
  std::shared_ptr<ResourceConfig> HelmetScrollResourceConfig;
  std::shared_ptr<ResourceConfig> ArmourScrollResourceConfig;
  std::shared_ptr<ResourceConfig> BackpieceScrollResourceConfig;
  ItemTierUISettings CommonTierUISettings;
  ItemTierUISettings UnCommonTierUISettings;
  ItemTierUISettings RareTierUISettings;
  ItemTierUISettings LegendaryTierUISettings;
  ItemTierUISettings EpicTierUISettings;
  std::vector<std::vector<int>> UpgradeRuneCostPerLevelUpgradeAB;
  std::vector<std::vector<int>> UpgradeScrollCostPerLevelUpgradeAB;
  std::vector<std::vector<float>> UpgradeBoostValuesPerLevel;
  // Growth of the percent stats by level - 2, the same for every tier.
  std::vector<float> UpgradeBoostPercentagesPerLevel;
  std::string StandardItemBackground;
  std::string ResourceItemBackground;
  engine::Color StandardItemColour;
  std::string HelmetIcon;
  std::string ArmourIcon;
  std::string BackPieceIcon;

  // Sums the rarity weights; the game configuration comes from the root configuration.
  void Init();
  void Init(GameConfig* gameConfig);

  const ItemTierUISettings* GetItemTierUISettingsForTier(ItemTier tier) const;
  // The tier's colour in the loaded catalogue; white before there is one.
  static engine::Color TierColourOf(ItemTier tier);
  // First record of that id and tier, or null (no log).
  std::shared_ptr<EquipmentConfig> GetEquipmentConfigFromID(const std::string& id, ItemTier tier) const;

  // The stat and cost formulas, on the three members of an owned item.
  std::shared_ptr<ResourceConfig> GetRequiredScrollResourceConfig(const std::string& equipmentID, ItemTier tier) const;
  int GetLevelledAttackValue(const std::string& equipmentID, ItemTier tier, int level) const;
  int GetLevelledHealthValue(const std::string& equipmentID, ItemTier tier, int level) const;
  float GetLevelledAttackPercent(const std::string& equipmentID, ItemTier tier, int level) const;
  float GetLevelledHealthPerentage(const std::string& equipmentID, ItemTier tier, int level) const;
  int GetUpgradeRuneCostForLevel(ItemTier tier, int targetLevel) const;
  int GetUpgradeScrollCostForLevel(ItemTier tier, int targetLevel) const;
  int GetLevelForRuneAndScrollInvestment(ItemTier tier, int runes, int scrolls) const;

  template <class TOwned>
  std::shared_ptr<ResourceConfig> GetRequiredScrollResourceConfigFromEquipmentType(const TOwned& owned) const {
    return GetRequiredScrollResourceConfig(owned.EquipmentID, owned.ItemTier);
  }
  template <class TOwned>
  int GetLevelledAttackValueForOwnedEquipment(const TOwned& owned) const {
    return GetLevelledAttackValue(owned.EquipmentID, owned.ItemTier, owned.ItemLevel);
  }
  template <class TOwned>
  int GetLevelledHealthValueForOwnedEquipment(const TOwned& owned) const {
    return GetLevelledHealthValue(owned.EquipmentID, owned.ItemTier, owned.ItemLevel);
  }
  template <class TOwned>
  float GetLevelledAttackPercentForOwnedEquipment(const TOwned& owned) const {
    return GetLevelledAttackPercent(owned.EquipmentID, owned.ItemTier, owned.ItemLevel);
  }
  template <class TOwned>
  float GetLevelledHealthPerentageForOwnedEquipment(const TOwned& owned) const {
    return GetLevelledHealthPerentage(owned.EquipmentID, owned.ItemTier, owned.ItemLevel);
  }
  template <class TOwned>
  int GetCharacterEquipmentUpgradeRuneCostForLevel(const TOwned& owned, int targetLevel) const {
    return GetUpgradeRuneCostForLevel(owned.ItemTier, targetLevel);
  }
  template <class TOwned>
  int GetCharacterEquipmentUpgradeScrollCostForLevel(const TOwned& owned, int targetLevel) const {
    return GetUpgradeScrollCostForLevel(owned.ItemTier, targetLevel);
  }
  template <class TOwned>
  int GetCharacterEquipmentLevelForRuneAndScrollInvestment(const TOwned& owned, int runes, int scrolls) const {
    return GetLevelForRuneAndScrollInvestment(owned.ItemTier, runes, scrolls);
  }

  // Weighted draws by RarityWeight: one draw on `random` when given (none for a zero
  // total), else on the engine's unseeded source.
  std::shared_ptr<EquipmentConfig> GetSingleWeightedEquipmentItem(QuenzoRandom* random) const;
  std::vector<std::shared_ptr<EquipmentConfig>> GetNumberOfWeightedRandomEquipment(int count,
                                                                                   QuenzoRandom* random) const;
  std::shared_ptr<EquipmentConfig> GetSingleWeightedEquipmentItemFromType(EquipmentType type,
                                                                          QuenzoRandom* random) const;
  // Up to `count` distinct records of one tier, drawn uniformly on the unseeded source.
  std::vector<std::shared_ptr<EquipmentConfig>> GetNumberOfEquipmentConfigsFromTier(ItemTier tier, int count) const;
  // Authoring action: logs one weighted draw.
  void LogRandomEquipmentItem() const;
  void CheckForEquipmentWithDuplicateTiers() const {}

  // Spreadsheet importers (design time): each applies the rows of one table.
  void UpdateCoreStatsFromCSV(const CsvTable& table);
  void UpdateDamageTypeStats(const CsvTable& table);
  void UpdateOtherAttributeStats(const CsvTable& table);
  void UpdateProjectileAttributeStats(const CsvTable& table, AllSkillsConfig& skills);
  void UpdateEquipmentLevellingCostPerTier(const CsvTable& table);
  void UpdateEquipmentLevellingBoostPercentagesPerTier(const CsvTable& table);

  float TotalEquipmentRarityWeight() const { return _totalEquipmentRarityWeight; }

  static std::shared_ptr<AllEquipmentConfig> FromJson(const nlohmann::json& j);

 private:
  // The record's base stat grown by the tier's boost for `level`; `attack` picks the stat.
  int LevelledStat(const std::string& equipmentID, ItemTier tier, int level, bool attack) const;
  float LevelledPercent(const std::string& equipmentID, ItemTier tier, int level, bool attack) const;
  int CostForLevel(const std::vector<std::vector<int>>& table, ItemTier tier, int targetLevel) const;

  float _totalEquipmentRarityWeight = 0;
  GameConfig* _gameConfig = nullptr;

 public:
  static constexpr auto Members() {
    return MemberTable(
        Field("AllEquipmentConfigs", &AllEquipmentConfig::AllEquipmentConfigs),
        Field("HelmetScrollResourceConfig", &AllEquipmentConfig::HelmetScrollResourceConfig),
        Field("ArmourScrollResourceConfig", &AllEquipmentConfig::ArmourScrollResourceConfig),
        Field("BackpieceScrollResourceConfig", &AllEquipmentConfig::BackpieceScrollResourceConfig),
        Field("CommonTierUISettings", &AllEquipmentConfig::CommonTierUISettings),
        Field("UnCommonTierUISettings", &AllEquipmentConfig::UnCommonTierUISettings),
        Field("RareTierUISettings", &AllEquipmentConfig::RareTierUISettings),
        Field("LegendaryTierUISettings", &AllEquipmentConfig::LegendaryTierUISettings),
        Field("EpicTierUISettings", &AllEquipmentConfig::EpicTierUISettings),
        Field("UpgradeRuneCostPerLevelUpgradeAB", &AllEquipmentConfig::UpgradeRuneCostPerLevelUpgradeAB),
        Field("UpgradeScrollCostPerLevelUpgradeAB", &AllEquipmentConfig::UpgradeScrollCostPerLevelUpgradeAB),
        Field("UpgradeBoostValuesPerLevel", &AllEquipmentConfig::UpgradeBoostValuesPerLevel),
        Field("UpgradeBoostPercentagesPerLevel", &AllEquipmentConfig::UpgradeBoostPercentagesPerLevel),
        Field("StandardItemBackground", &AllEquipmentConfig::StandardItemBackground),
        Field("ResourceItemBackground", &AllEquipmentConfig::ResourceItemBackground),
        Field("StandardItemColour", &AllEquipmentConfig::StandardItemColour),
        Field("HelmetIcon", &AllEquipmentConfig::HelmetIcon), Field("ArmourIcon", &AllEquipmentConfig::ArmourIcon),
        Field("BackPieceIcon", &AllEquipmentConfig::BackPieceIcon));
  }
};

}  // namespace Quenzo
