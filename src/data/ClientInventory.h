#pragma once
// The player's backend inventory mirrored on the device: the stored list of item
// instances and, built from it, one lookup per item kind.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/JsonValues.h"
#include "data/RecordMembers.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/QuenzoError.h"
#include "platform/backend/BackendRecords.h"

namespace Quenzo::ClientServerShared::Economy {
enum class CatalogItemType { Unknown = 0, Bundle = 1, Container = 2, InventoryItem = 3, Character = 4 };
enum class InventoryItemType { Unknown = 0, Character = 1, Emote = 2 };
enum class BundleType { Unknown = 0, StoreBundle = 1 };
enum class ContainerType { Unknown = 0, Pinata = 1 };
enum class Tier { None = 0, Tier1 = 1, Tier2 = 2, Tier3 = 3, Tier4 = 4 };
}  // namespace Quenzo::ClientServerShared::Economy

template <>
struct Quenzo::MembersOf<platform::backend::ItemInstance> {
  static constexpr auto Get() {
    using I = platform::backend::ItemInstance;
    using Quenzo::Members::Field;
    return MemberTable(Field("Annotation", &I::Annotation), Field("BundleContents", &I::BundleContents),
                       Field("BundleParent", &I::BundleParent), Field("CatalogVersion", &I::CatalogVersion),
                       Field("CustomData", &I::CustomData), Field("DisplayName", &I::DisplayName),
                       Field("Expiration", &I::Expiration), Field("ItemClass", &I::ItemClass),
                       Field("ItemId", &I::ItemId), Field("ItemInstanceId", &I::ItemInstanceId),
                       Field("PurchaseDate", &I::PurchaseDate), Field("RemainingUses", &I::RemainingUses),
                       Field("UnitCurrency", &I::UnitCurrency), Field("UnitPrice", &I::UnitPrice),
                       Field("UsesIncrementedBy", &I::UsesIncrementedBy));
  }
};

namespace Quenzo {

using ClientServerShared::Economy::CatalogItemType;
using ItemInstancePtr = std::shared_ptr<platform::backend::ItemInstance>;
using ItemInstanceList = std::vector<ItemInstancePtr>;

// The catalogue's description of what a container holds.
struct CatalogContainerContents {
  std::vector<std::string> ItemContents{};
  // Currency code to amount, in the catalogue's order.
  std::vector<std::pair<std::string, unsigned>> VirtualCurrencyContents{};
  std::string KeyItemId{};
};

// The game's configuration of one catalogue item: the fields it mirrors from the backend's
// catalogue and what the game adds (icon, upgrade). The economy's catalogue owns them.
struct CatalogBaseConfig {
  std::string ItemId;
  std::string DisplayName;
  CatalogItemType ItemType = CatalogItemType::Unknown;
  std::string UpgradesTo;
  std::string Icon{};
  bool Upgradable = false;
  std::string ItemClass{};
  std::string CatalogVersion{};
  std::string Description{};
  std::string ItemImageUrl{};
  std::string CustomData{};
  std::vector<std::string> Tags{};
  std::vector<std::pair<std::string, unsigned>> VirtualCurrencyPrices{};
  std::vector<std::pair<std::string, unsigned>> RealCurrencyPrices{};
  std::vector<std::string> Bundle{};
  CatalogContainerContents Container{};
  int ConsumableUsageCount = 0;
  bool CanBecomeCharacter = false;
  bool IsStackable = false;
  bool IsTradable = false;
  bool IsLimitedEdition = false;
  int InitialLimitedEditionCount = 0;
};
// Finds a catalogue item's configuration by id; null when there is none.
using CatalogLookup = std::function<const CatalogBaseConfig*(const std::string& itemId)>;

// An owned item: its id, the backend instance (shared with the stored list) and its config.
struct InventoryItem {
  std::string ItemId;
  ItemInstancePtr Instance;
  const CatalogBaseConfig* Config = nullptr;
};

class ClientInventory;
class ClientEntityData;

class IInventory {
 public:
  using UpgradeSuccess = std::function<void(const std::string& newItemId)>;
  using UnlockSuccess = std::function<void(const std::vector<InventoryItem>&)>;
  using Failure = std::function<void(const ErrorCodes::QuenzoError&)>;

  virtual ~IInventory() = default;
  virtual CatalogItemType ItemType() const = 0;
  virtual void GrantLocally(const std::string& itemId, int amount) = 0;
  virtual const InventoryItem* Get(const std::string& itemId) const = 0;
  virtual std::vector<InventoryItem> GetAll() const = 0;
  virtual bool Owns(const std::string& itemId) const = 0;
  virtual void Equip(const std::string& itemId) = 0;
  virtual void ProcessRawData(const ItemInstanceList& list) = 0;
  virtual void Upgrade(const std::string& itemId, UpgradeSuccess onSuccess, Failure onFailure) = 0;
  virtual void Unlock(const std::string& itemId, UnlockSuccess onSuccess, Failure onFailure) = 0;
  virtual std::vector<InventoryItem> GetEquipedItems() const = 0;
};

class ClientInventoryContainers : public IInventory {
 public:
  ClientInventoryContainers(ClientInventory& owner, CatalogLookup catalogue);
  CatalogItemType ItemType() const override { return CatalogItemType::Container; }
  void GrantLocally(const std::string& itemId, int amount) override;
  const InventoryItem* Get(const std::string& itemId) const override;
  std::vector<InventoryItem> GetAll() const override;
  bool Owns(const std::string& itemId) const override { return _containers.count(itemId) > 0; }
  void Equip(const std::string& itemId) override;
  void ProcessRawData(const ItemInstanceList& list) override;
  // Uses one of the item and keeps that in the store.
  void ConsumeItem(const std::string& itemId, int amount);
  void Upgrade(const std::string& itemId, UpgradeSuccess onSuccess, Failure onFailure) override;
  void Unlock(const std::string& itemId, UnlockSuccess onSuccess, Failure onFailure) override;
  std::vector<InventoryItem> GetEquipedItems() const override;

 private:
  ClientInventory& _owner;
  CatalogLookup _catalogue;
  ClientServerShared::TextMap<InventoryItem> _containers;
};

class ClientInventoryCharacters : public IInventory {
 public:
  ClientInventoryCharacters(ClientInventory& owner, CatalogLookup catalogue, ClientEntityData* entityData);
  CatalogItemType ItemType() const override { return CatalogItemType::Character; }
  void GrantLocally(const std::string& itemId, int amount) override;
  const InventoryItem* Get(const std::string& itemId) const override;
  std::vector<InventoryItem> GetAll() const override;
  bool Owns(const std::string& itemId) const override { return _characters.count(itemId) > 0; }
  void Equip(const std::string& itemId) override;
  void ProcessRawData(const ItemInstanceList& list) override;
  void Upgrade(const std::string& itemId, UpgradeSuccess onSuccess, Failure onFailure) override;
  void Unlock(const std::string& itemId, UnlockSuccess onSuccess, Failure onFailure) override;
  std::vector<InventoryItem> GetEquipedItems() const override;

 private:
  ClientInventory& _owner;
  CatalogLookup _catalogue;
  ClientEntityData* _entityData;
  ClientServerShared::TextMap<InventoryItem> _characters;
};

class ClientInventory {
 public:
  static constexpr std::string_view cPrefsKey = "inventory";

  ClientInventory(const CatalogLookup& catalogue, ClientEntityData* entityData);

  // While one lives, changes of the kept list are put in the store without writing it: the
  // grant's own commit writes them with the balances. The last one to end writes what is
  // pending, unless it was told the caller's commit will (`writeWhenDone` false).
  class DeferredWrites {
   public:
    explicit DeferredWrites(ClientInventory& inventory, bool writeWhenDone = true);
    ~DeferredWrites();
    DeferredWrites(const DeferredWrites&) = delete;
    DeferredWrites& operator=(const DeferredWrites&) = delete;

   private:
    ClientInventory& _inventory;
    bool _writeWhenDone;
  };

  void LoadDataFromStorage();
  void ProcessRawData(ItemInstanceList list);
  // Writes the kept list under "inventory" and saves the store.
  void SaveLocally();
  void RefreshedInventory() { OnInventoryRefreshed.Invoke(); }
  bool OwnsItem(const std::string& itemId) const;
  void GrantItemLocally(const std::string& itemId, int amount);
  bool IsMissingDefaultItems() const;
  engine::Routine GrantDefaultItems();
  void PassThroughRemoteData(ItemInstanceList list) { RefreshFromRemoteData(std::move(list)); }
  // Asks the backend; answers exactly one callback (offline: the failure one).
  void RefreshInventory(const std::function<void()>& onSuccess, const IInventory::Failure& onFailure);
  void RefreshFromRemoteData(ItemInstanceList list);
  // Asks the backend for the player's inventory; on a reply the mirror takes it, then the
  // success callback; on an error the failure callback. Exactly one answers.
  void RefreshInventoryRemote(const std::function<void()>& onSuccess, const IInventory::Failure& onFailure);
  // Opens an owned container on the backend; the granted items, each with a configuration.
  void UnlockContainerRemote(const std::string& containerId, const IInventory::UnlockSuccess& onSuccess,
                             const IInventory::Failure& onFailure);
  // The backend's item instances (a JSON array) as the mirror keeps them.
  static ItemInstanceList FromRemote(const nlohmann::ordered_json& items);
  // Drops a used-up instance from the kept list.
  void Forget(const ItemInstancePtr& instance);
  // Adds a new instance to the kept list.
  void Keep(const ItemInstancePtr& instance) { _rawUserInventoryData.push_back(instance); }

  ClientInventoryContainers& ContainersInventory() { return *_containersInventory; }
  ClientInventoryCharacters& CharactersInventory() { return *_charactersInventory; }
  const ItemInstanceList& RawUserInventoryData() const { return _rawUserInventoryData; }

  engine::Event<> OnInventoryRefreshed;

  static std::string ToJson(const ItemInstanceList& list);
  static ItemInstanceList FromJson(std::string_view text);

 private:
  CatalogLookup _catalogue;
  std::unique_ptr<ClientInventoryContainers> _containersInventory;
  std::unique_ptr<ClientInventoryCharacters> _charactersInventory;
  ItemInstanceList _rawUserInventoryData;
  std::vector<IInventory*> _allInventorys;
  int _deferredWrites = 0;
  bool _writePending = false;
};

// Remote calls of the inventory; each answers exactly one of its callbacks.
class ClientInventoryRemote {
 public:
  static void GrantDefaultItemsRemote(const std::function<void()>& onSuccess, const IInventory::Failure& onFailure);
  static void UpgradeContainerRemote(const std::string& containerId,
                                     const std::function<void(const std::string&)>& onSuccess,
                                     const IInventory::Failure& onFailure);
  static void UpgradeCharacterRemote(const std::string& characterId,
                                     const std::function<void(const std::string&)>& onSuccess,
                                     const IInventory::Failure& onFailure);
};

class CatalogManager {
 public:
  static void FetchCatalog(const std::function<void()>& onSuccess, const IInventory::Failure& onFailure);
};

class SharedEconomyUtils {
 public:
  static CatalogItemType GetCatalogItemType(const platform::backend::CatalogItem& item);
};

}  // namespace Quenzo
