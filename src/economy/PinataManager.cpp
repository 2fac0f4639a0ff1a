/*
 * Opens pinatas from the containers inventory and pays out the money they hold. `TryOpenPinata`
 * either hands an upgradable pinata to the offer screen or goes on to `UnlockPinata`, which uses
 * it up, credits its currency through `StoreService` and then shows the result. Both check the
 * container first through `PinataContainer`. The screens are optional: without them the pinata
 * still opens. The unlock depends on its callbacks running before the call returns, since they
 * fill local variables read right after it.
 */
#include "economy/PinataManager.h"

#include <fmt/format.h>

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/TitleData.h"
#include "economy/EconomyConfig.h"
#include "economy/EconomyService.h"
#include "economy/GrantCommit.h"
#include "economy/PinataScreens.h"
#include "economy/StoreService.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo {

using engine::Log;

namespace {
ClientInventory* PinataInventory(ProfileService* profile) {
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  return info ? info->ClientInventory() : nullptr;
}
}  // namespace

// One error line covers three cases: no configuration, no container with that id, and a container
// of another type. Without an economy service the configuration is looked up directly.
const CatalogContainerConfig* PinataManager::PinataContainer(const InventoryItem& item) const {
  const EconomyConfig* config = _economyService ? _economyService->Config() : FindEconomyConfig();
  const CatalogContainerConfig* container = config ? config->GetContainerConfig(item.ItemId) : nullptr;
  if (container && container->ContainerType == ContainerType::Pinata) return container;
  Log::Error(
      fmt::format("Trying to open a pinata but a container that is not a pinata is passed in '{0}'", item.ItemId));
  return nullptr;
}

void PinataManager::TryOpenPinata(const InventoryItem& item) {
  const CatalogContainerConfig* container = PinataContainer(item);
  if (!container) return;
  if (container->Upgradable) {
    if (auto* screens = Service<PinataScreens>::Get()) {
      screens->ShowUpgradeOffer(item);
      return;
    }
    Log::Warning("[PinataManager] No screen to offer the upgrade of '" + item.ItemId + "'; it opens as it is");
  }
  UnlockPinata(item);
}

void PinataManager::PayCurrencyContents(const CatalogContainerConfig& container) const {
  auto* store = Service<StoreService>::Get();
  // A currency that cannot be paid is logged and skipped, and the remaining ones are still
  // credited.
  for (const auto& reward : PinataCurrencyRewards(container)) {
    auto resource = StoreService::CurrencyResourceFor(reward.CurrencyType);
    if (!store || !resource) {
      Log::Error("[PinataManager] The " + EnumName(reward.CurrencyType) + " of '" + container.ItemId +
                 "' has no way to be paid");
      continue;
    }
    store->ProcessItem(ResourceQuantityData{resource, reward.Amount}, false);
  }
}

bool PinataManager::UnlockPinata(const InventoryItem& item) {
  const CatalogContainerConfig* container = PinataContainer(item);
  ClientInventory* inventory = PinataInventory(_profileService);
  auto* screens = Service<PinataScreens>::Get();
  // Leaves before the spinner is shown, so there is none to hide on this path.
  if (!container || !inventory) return false;
  if (screens) screens->ShowSpinner();
  bool opened = false;
  std::vector<InventoryItem> granted;
  {
    // The used pinata and what it pays reach the disk together: a kill leaves both or neither.
    ClientInventory::DeferredWrites once(*inventory);
    // Declared after `once`, so it is destroyed first: a commit due at its end runs while the
    // inventory's own writes are still deferred.
    GrantCommits::Batch batch;
    inventory->ContainersInventory().Unlock(
        item.ItemId,
        [&](const std::vector<InventoryItem>& items) {
          opened = true;
          granted = items;
          PayCurrencyContents(*container);
          // Asked for on success alone; a failed unlock adds no request here.
          GrantCommits::Request();
        },
        [&](const ErrorCodes::QuenzoError& error) {
          if (screens) screens->HideSpinner();
          if (screens) screens->ShowErrorPopup("Error", error.ToString());
          Log::Error("Error trying to unlock the pinata");
        });
  }
  if (!opened) return false;
  inventory->RefreshedInventory();
  if (screens) {
    screens->ShowPinata(*container, granted);
    screens->HideSpinner();
  }
  return true;
}

std::vector<TitleDataReward> PinataCurrencyRewards(const CatalogContainerConfig& container) {
  std::vector<TitleDataReward> rewards;
  for (const auto& [name, amount] : container.Container.VirtualCurrencyContents) {
    auto type = ParseEnum<CurrencyType>(name);
    if (!type) {
      Log::Error(fmt::format("Could not convert currency '{0}' into an enum", name));
      continue;
    }
    TitleDataReward reward;
    reward.IsCurrency = true;
    reward.CurrencyType = *type;
    // Clamped before the cast, which could otherwise turn negative: 3,000,000,000 becomes
    // 2,147,483,647.
    reward.Amount = static_cast<int>(std::min<unsigned>(amount, INT32_MAX));
    rewards.push_back(reward);
  }
  return rewards;
}

}  // namespace Quenzo
