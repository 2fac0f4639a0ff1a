#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/RewardGrants.h"
#include "economy/StoreConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "platform/publisher/InAppPurchases.h"

namespace engine {
class RectTransform;
}

namespace Quenzo {

class ClientPlayerData;
class EquipmentConfig;

// The one path of everything the player earns or buys: a store item or a single reward is
// granted by its category or resource type and the grant ends with a commit that writes
// balances and goods in one atomic write. Registered while it lives.
class StoreService : public engine::Component, public RewardGrants, public platform::publisher::PurchaseListener {
 public:
  using PurchaseFailureReason = platform::publisher::PurchaseFailureReason;
  static constexpr const char* cStoreItemPrefix = "store-";
  // A real-money purchase with no answer after this long (unscaled seconds) is given up.
  static constexpr float cPurchaseTimeoutSeconds = 30;

  ~StoreService() override;
  void Awake() override;
  void OnDestroy() override;
  // Delivers the publisher's answers and gives up purchases that never get one.
  void Update() override;
  // The store configuration it keeps using and the player's data (which outlives it).
  void Init(std::shared_ptr<StoreConfig> config, ClientPlayerData* playerData);
  const StoreConfig* Config() const { return _storeConfig.get(); }
  std::shared_ptr<const StoreConfig> SharedConfig() const { return _storeConfig; }

  // Grants one store item. `quantityMultiplier` scales doublable quantities (rounded, halves
  // to even).
  void ProcessItem(const StoreItemConfig& item, bool showGiftBoxViewModel = false, float quantityMultiplier = 1);
  // Every item, then one commit.
  void ProcessItems(const std::vector<std::shared_ptr<StoreItemConfig>>& items, bool show = false,
                    float quantityMultiplier = 1);
  // Grants one reward (battle loot, trade offers, the prize wheel); the caller's commit
  // saves it. With `showGiftBoxViewModel` a currency reward plays its fly-in.
  void ProcessItem(const ResourceQuantityData& data, bool showGiftBoxViewModel) override;
  void ProcessResourceQuantityDataInstant(const ResourceQuantityData& data);
  // The look of a reward already granted, from `origin` when given: a currency's counter flies
  // in, an ability's cards fly onto the battle bar; nothing is added.
  void ProcessResourceQuantityDataVisuals(const ResourceQuantityData& data, engine::RectTransform* origin = nullptr);
  // Rolls and grants an equipment chest; the rolled items, in order.
  std::vector<std::shared_ptr<EquipmentConfig>> ProcessEquipmentChest(const StoreItemConfig& item);
  void IncrementAttemptsForGuaranteedTier(const StoreItemConfig& item);
  int GetRemainingAttemptsForGuaranteedTier(const StoreItemConfig& item);
  static ItemTier GetRandomChanceForTierItem(const StoreItemConfig& item);
  // The tier a draw `v` in [0, 1] gives (cumulative from the item's tier down).
  static ItemTier TierForDraw(const StoreItemConfig& item, float v);
  static int ScaledQuantity(const StoreItemConfig& item, float multiplier);
  // The resource through which a currency is granted (runes, gems); none for other types.
  static std::shared_ptr<ResourceConfig> CurrencyResourceFor(CurrencyType type);
  // Opens every waiting card pack, Standard first, then Mid, Best and Free.
  void OpenRemainingCardPacks();
  // Whether a one-time pack was bought ("store-" + id holds "true").
  bool IsPackBought(const StoreItemConfig& item) const;

  // The purchase entry of every screen.
  void UserSelectedItemToPurchase(const StoreItemConfig& item);
  // Asks the player to confirm a soft- or hard-currency purchase; without anyone to ask
  // (no screens) the offer is logged and `onCancel` runs.
  void OfferItemToUser(const StoreItemConfig& item, std::function<void()> onCancel);
  // Pays (soft, hard or star currency, or units of a resource) and grants in one commit;
  // a free item reports `onComplete` first. A short balance grants and spends nothing.
  void PurchaseNonCashItem(const StoreItemConfig& item, const std::function<void()>& onComplete,
                           const std::function<void(StoreErrorCode)>& onFailed);
  // A real-money purchase the publisher reports paid: true once the goods are on the disk.
  // An id the configuration lacks, or that no purchase of this run asked for, is refused.
  bool OnPurchasedItemWithCash(const std::string& productID);
  void OnPurchasedItemWithCashFailed(PurchaseFailureReason reason, const std::string& productID);
  static std::pair<std::string, std::string> GetErrorStringsFromErrorCode(StoreErrorCode code);
  static std::string GetBrazikPurchasingErrorCode(PurchaseFailureReason reason);
  bool SpinnerShown() const { return _spinner; }
  bool PurchaseInFlight(const std::string& productID) const { return _pending.count(productID) > 0; }
  bool InitStoreFailure() const { return _initStoreFailure; }

  // Rewarded-video grants per item and day (the game clock's day).
  void RefreshRemainingRVsAvailableForDay();
  void IncrementRVsWatchedCountForStoreItem(const StoreItemConfig& item);
  int GetRVsWatchedCountForStoreItem(const StoreItemConfig& item) const;
  int GetRemainingRVsAvailableForStoreItem(const StoreItemConfig& item) const;

  // The publisher's purchase listener.
  void OnInitializeSuccess() override;
  void OnInitializeFailure(PurchaseFailureReason reason) override;
  bool OnPurchaseComplete(const platform::publisher::ProductInfo& product, const std::string& validation) override;
  void OnPurchaseFailure(PurchaseFailureReason reason, const platform::publisher::ProductInfo& product,
                         const std::string& description) override;
  void OnIAPProductsListChanged(const std::vector<std::string>& productIds) override;

  // The error popup (title, body) and the spinner; the UI shows them.
  engine::Event<const std::string&, const std::string&> OnPurchaseError;
  // The failure's code, with its popup (the shop scrolls to its gems when they ran short).
  engine::Event<StoreErrorCode> OnPurchaseFailed;
  engine::Event<bool> OnSpinnerChanged;
  engine::Event<const StoreItemConfig&> OnPurchaseCompleted;

  // Raised after every item's grant, with the item (award screens, the shop's refresh).
  engine::Event<const StoreItemConfig&> OnItemProcessed;
  // The chest sequence: the rolled items and whether it is a gold chest.
  engine::Event<const std::vector<std::shared_ptr<EquipmentConfig>>&, bool> OnEquipmentChestOpened;

 private:
  void GrantCategory(const StoreItemConfig& item, bool show, float multiplier);
  void GrantEquipment(const EquipmentConfig& equipment);
  std::shared_ptr<EquipmentConfig> PickChestEquipment(ItemTier tier);
  void GrantBoosterPacks(const StoreItemConfig& item);
  // Into the player's containers inventory, written by the grant's commit.
  void GrantCatalogItem(const StoreItemConfig& item);
  // The award screen of a granted item, when one is there to show it.
  void PresentGrant(const StoreItemConfig& item);

  void ShowSpinner(bool shown);
  void ShowError(StoreErrorCode code);
  bool PayFor(const StoreItemConfig& item, StoreErrorCode& failure);

  std::shared_ptr<StoreConfig> _storeConfig;
  ClientPlayerData* _playerData = nullptr;
  // Real-money purchases asked for and not answered: product id to the unscaled time asked.
  std::map<std::string, float> _pending;
  bool _spinner = false;
  bool _initStoreFailure = false;
};

}  // namespace Quenzo
