/*
 * Answers questions about items, kinds and reward icons from the economy configuration, and waits
 * for the catalogue fetch as a routine. Lookups ask for the configuration anew through `Config`,
 * so none is cached here, and a missing one ends in null, `Unknown` or an empty name. `Awake` puts
 * the service in the locator, `Start` builds the pinata manager on top of it, and `OnDestroy`
 * takes it out again.
 */
#include "economy/EconomyService.h"

#include <fmt/format.h>

#include <memory>

#include "data/ProfileService.h"
#include "data/TitleData.h"
#include "economy/EconomyConfig.h"
#include "economy/PinataManager.h"
#include "engine/core/Log.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"

namespace Quenzo {

using engine::Log;

// Covers a service destroyed without `OnDestroy` having been called; after a normal teardown the
// unregistering runs a second time.
EconomyService::~EconomyService() { OnDestroy(); }

void EconomyService::Awake() { Service<EconomyService>::Register(this); }

void EconomyService::Start() {
  // The manager takes this service from the locator, so it comes once every service woke.
  _pinataManager = std::make_unique<Quenzo::PinataManager>(Service<ProfileService>::Get(), this);
}

void EconomyService::OnDestroy() { Service<EconomyService>::Unregister(this); }

const EconomyConfig* EconomyService::Config() const { return FindEconomyConfig(); }

const CatalogBaseConfig* EconomyService::GetItemConfig(const std::string& itemID) const {
  const EconomyConfig* config = Config();
  if (!config) {
    Log::Error(fmt::format("Could not find config with ID '{0}'", itemID));
    return nullptr;
  }
  return config->GetItemConfig(itemID);
}

CatalogItemType EconomyService::GetTypeForItem(const std::string& itemID) const {
  const EconomyConfig* config = Config();
  return config ? config->GetTypeForItem(itemID) : CatalogItemType::Unknown;
}

std::string EconomyService::GetIconForReward(const TitleDataReward* titleDataReward) const {
  if (!titleDataReward) {
    Log::Error("NULL titleDataReward passed into GetIconForReward");
    return {};
  }
  const EconomyConfig* config = Config();
  if (titleDataReward->IsCurrency) {
    // Every branch returns, so a currency reward never gets as far as its `CatalogItemID`.
    switch (titleDataReward->CurrencyType) {
      case CurrencyType::HC:
        return config ? config->HCIcon : std::string();
      case CurrencyType::SC:
        return config ? config->SCIcon : std::string();
      default:
        Log::Error(fmt::format("No icon for currency type {0}", EnumName(titleDataReward->CurrencyType)));
        return {};
    }
  }
  const std::string id = titleDataReward->CatalogItemID.value_or("");
  if (id.empty()) {
    Log::Error("Reward is not a currency and has no CatalogItemID defined!");
    return {};
  }
  const CatalogBaseConfig* item = GetItemConfig(id);
  return item ? item->Icon : std::string();
}

engine::Routine EconomyService::FetchItemsRoutine() {
  // Shared, so an answer after the routine was stopped has somewhere to go.
  auto waiting = std::make_shared<bool>(true);
  // Both callbacks clear the flag, so an error ends the wait just as an answer does. They capture
  // the flag and not the service, so a late answer touches nothing that may be gone.
  CatalogManager::FetchCatalog([waiting] { *waiting = false; },
                               [waiting](const ErrorCodes::QuenzoError& error) {
                                 Log::Error(error.ToString());
                                 *waiting = false;
                               });
  while (*waiting) co_await engine::NextFrame{};
  _fetchedRemoteItems = true;
}

TitleDataReward GetAsReward(const InventoryItem& item) {
  TitleDataReward reward;
  reward.IsCurrency = false;
  reward.Amount = 1;
  // The id of the owned instance comes first; the item's own `ItemId` is used when there is no
  // instance or it carries no id.
  reward.CatalogItemID = item.Instance && item.Instance->ItemId ? *item.Instance->ItemId : item.ItemId;
  return reward;
}

}  // namespace Quenzo
