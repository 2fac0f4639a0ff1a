#pragma once
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "config/CurrencyType.h"
#include "config/ItemTier.h"
#include "config/ResourceQuantityData.h"
#include "foundation/EnumNames.h"

namespace Quenzo {

// How a store item is processed; the values are stored in the content and keep their numbers.
enum class StoreItemCategory {
  None = 0,
  QuestPack = 1,
  EquipmentChest = 2,
  EquipmentChestLarge = 3,
  HCItem = 4,
  SCItem = 5,
  Ability = 6,
  Resource = 7,
  EquipmentItem = 8,
  DailyStoreItem = 9,
  SpecialOffer = 10,
  BoosterPack = 11,
  CardItem = 12
};

QUENZO_ENUM_NAMES(StoreItemCategory, {{StoreItemCategory::None, "None"},
                                      {StoreItemCategory::QuestPack, "QuestPack"},
                                      {StoreItemCategory::EquipmentChest, "EquipmentChest"},
                                      {StoreItemCategory::EquipmentChestLarge, "EquipmentChestLarge"},
                                      {StoreItemCategory::HCItem, "HCItem"},
                                      {StoreItemCategory::SCItem, "SCItem"},
                                      {StoreItemCategory::Ability, "Ability"},
                                      {StoreItemCategory::Resource, "Resource"},
                                      {StoreItemCategory::EquipmentItem, "EquipmentItem"},
                                      {StoreItemCategory::DailyStoreItem, "DailyStoreItem"},
                                      {StoreItemCategory::SpecialOffer, "SpecialOffer"},
                                      {StoreItemCategory::BoosterPack, "BoosterPack"},
                                      {StoreItemCategory::CardItem, "CardItem"}})

enum class StoreItemSize { Small = 0, Large = 1 };

QUENZO_ENUM_NAMES(StoreItemSize, {{StoreItemSize::Small, "Small"}, {StoreItemSize::Large, "Large"}})

enum class StoreErrorCode { None = 0, InsufficientHC = 1, InsufficientSC = 2, PaymentProcessFailed = 3 };

QUENZO_ENUM_NAMES(StoreErrorCode, {{StoreErrorCode::None, "None"},
                                   {StoreErrorCode::InsufficientHC, "InsufficientHC"},
                                   {StoreErrorCode::InsufficientSC, "InsufficientSC"},
                                   {StoreErrorCode::PaymentProcessFailed, "PaymentProcessFailed"}})

// One item the store, level rewards or gift boxes can hand out. Authored in the store
// configuration; level rewards of a checkpoint also make some in memory.
struct StoreItemConfig {
  std::string StoreItemUniqueID;
  bool AllowRVToPurchase = false;
  int RVLimitPerDay = 1;
  bool IsDailyRVStoreItem = false;
  bool IsPackOfItems = false;
  bool HasResourceData = false;
  Quenzo::ResourceQuantityData ResourceQuantityData;
  Quenzo::StoreItemCategory StoreItemCategory = Quenzo::StoreItemCategory::None;
  bool IsGoldEquipmentChest = false;
  std::string StoreItemTitle;
  std::string StoreItemDescription;
  std::string StoreItemSprite;
  // Red, green, blue, alpha in 0..1: the tile's background when the item has no tier.
  std::array<float, 4> StoreItemBackgroundColor{0, 210.0f / 255.0f, 1, 1};
  Quenzo::StoreItemSize StoreItemSize = Quenzo::StoreItemSize::Small;
  std::string ItemPackTitle;
  std::string ItemPackDiscount;
  std::string ItemPackDescription;
  std::string ItemPackImage;
  bool HasTier = false;
  ItemTier StoreItemTier = ItemTier::Common;
  bool HasItemTierDropChances = false;
  float CommonEquipmentPercentageChance = 1.0f;
  float UnCommonEquipmentPercentageChance = 0.3f;
  float RareEquipmentPercentageChance = 0.2f;
  float LegendaryEquipmentPercentageChance = 0.1f;
  float EpicEquipmentPercentageChance = 0.05f;
  bool HasGuaranteedTierAfterAttempts = false;
  int AttemptsBeforeGuaranteedTierItem = 10;
  std::vector<std::shared_ptr<StoreItemConfig>> PackItems;
  bool CanBeDoubledByWatchingRV = true;
  Quenzo::CurrencyType CurrencyType = Quenzo::CurrencyType::None;
  double StoreItemCost = 0;
  bool SecondaryPurchaseOption = false;
  Quenzo::CurrencyType SecondaryPurchaseCurrencyType = Quenzo::CurrencyType::None;
  std::string SecondaryPurchaseOptionResourceID;
  // A `Resource` item may hand out a catalogue item (a pinata) instead: its id, and how many.
  std::string CatalogItemID;
  int CatalogItemQuantity = 1;

  bool IsEquipmentChest() const {
    return StoreItemCategory == StoreItemCategory::EquipmentChest ||
           StoreItemCategory == StoreItemCategory::EquipmentChestLarge;
  }
  // Reads one item; a field of the wrong type or an unknown enumeration name throws
  // `std::runtime_error` naming the field.
  static std::shared_ptr<StoreItemConfig> FromJson(const nlohmann::json& j);
};

struct StoreCategorySettings {
  Quenzo::StoreItemCategory StoreItemCategory = Quenzo::StoreItemCategory::None;
  std::vector<std::shared_ptr<StoreItemConfig>> StoreItemConfigsInCatagory;
  bool Enabled = true;
};

// The store's catalogue ("store/StoreConfig"): every item, the category layout, the daily
// rotation (0 Sunday ... 6 Saturday), the first chest rolls' equipment types and the level
// the shop opens at. Read-only at run time except for the id index `Init` builds.
class StoreConfig {
 public:
  std::vector<StoreCategorySettings> CategorySettings;
  std::vector<std::vector<std::shared_ptr<StoreItemConfig>>> DailyStoreItemsPerDay;
  std::vector<std::shared_ptr<StoreItemConfig>> AllStoreItemConfigs;
  std::vector<EquipmentType> InitialGuarenteedEquipmentTypesFromStoreChest;
  std::string HardCurrencyIcon;
  std::string SoftCurrencyIcon;

  int ShopUnlockedAtLevel() const { return _shopUnlockedAtLevel; }
  // Indexes every item by id, the first of a duplicated id winning (the others are logged).
  void Init();
  // None, logged, for an unknown id.
  std::shared_ptr<StoreItemConfig> GetStoreItemConfigFromID(const std::string& id) const;
  // Without the error line (the purchase listener checks ids that may be foreign).
  std::shared_ptr<StoreItemConfig> FindStoreItemConfig(const std::string& id) const;
  bool CheckIfShouldHaveAccessToShop(int overallLevel) const { return overallLevel >= _shopUnlockedAtLevel; }
  const std::vector<std::shared_ptr<StoreItemConfig>>& DailyItemsForWeekday(int weekday) const;

  static std::shared_ptr<StoreConfig> FromJson(const nlohmann::json& j);
  // The shipped configuration through the engine's resources; none (logged) when missing.
  static std::shared_ptr<StoreConfig> Load(const std::string& name = "store/StoreConfig");

 private:
  std::map<std::string, std::shared_ptr<StoreItemConfig>> _storeItemConfigs;
  int _shopUnlockedAtLevel = 3;
};

}  // namespace Quenzo
