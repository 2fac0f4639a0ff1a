#pragma once
#include <memory>
#include <string>

#include "data/ClientInventory.h"
#include "economy/PinataManager.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class EconomyConfig;
namespace ClientServerShared {
struct TitleDataReward;
}
using ClientServerShared::TitleDataReward;

// The client side of the economy: looks catalogue items up by id in the economy
// configuration (so it works without a connection), tells their kind, picks reward icons
// and owns the pinata manager (made when the scene starts). Registered while it lives.
class EconomyService : public engine::Component {
 public:
  ~EconomyService() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Inventory items, then bundles, containers, characters; null (logged) when none has it.
  const CatalogBaseConfig* GetItemConfig(const std::string& itemID) const;
  CatalogItemType GetTypeForItem(const std::string& itemID) const;
  // The icon's sprite name; empty (logged) for a reward without one.
  std::string GetIconForReward(const TitleDataReward* titleDataReward) const;
  // Fetches the catalogue; nothing starts it, and the fetched items are not processed.
  engine::Routine FetchItemsRoutine();
  void ProcessCatalog() {}
  bool FetchedRemoteItems() const { return _fetchedRemoteItems; }

  Quenzo::PinataManager* PinataManager() const { return _pinataManager.get(); }
  const EconomyConfig* Config() const;

 private:
  std::unique_ptr<Quenzo::PinataManager> _pinataManager;
  bool _fetchedRemoteItems = false;
};

// A non-currency reward of amount 1 carrying the owned item's id.
TitleDataReward GetAsReward(const InventoryItem& item);

}  // namespace Quenzo
