#pragma once
#include <vector>

#include "data/ClientInventory.h"

namespace Quenzo {

class ProfileService;
class EconomyService;
struct CatalogContainerConfig;
namespace ClientServerShared {
struct TitleDataReward;
}

// One currency reward per entry of the container's currency contents that names a currency,
// in the catalogue's order; the others are logged and skipped.
std::vector<ClientServerShared::TitleDataReward> PinataCurrencyRewards(const CatalogContainerConfig& container);

// Opens the pinatas of the containers inventory: an upgradable one offers its upgrade first,
// any other is unlocked and smashed. Made by the economy service when its scene starts.
class PinataManager {
 public:
  PinataManager(ProfileService* profile, EconomyService* economy)
      : _profileService(profile), _economyService(economy) {}

  void TryOpenPinata(const InventoryItem& item);
  // Uses one of the pinata and pays its currency in one write, then shows the smash screen
  // with what it held. False (nothing used) when the pinata cannot be opened.
  bool UnlockPinata(const InventoryItem& item);

 private:
  const CatalogContainerConfig* PinataContainer(const InventoryItem& item) const;
  // The container's currency contents, paid through the store in the caller's commit.
  void PayCurrencyContents(const CatalogContainerConfig& container) const;

  ProfileService* _profileService;
  EconomyService* _economyService;
};

}  // namespace Quenzo
