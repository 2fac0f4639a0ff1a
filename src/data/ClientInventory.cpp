/*
 * Keeps the player's owned items on the device as one stored list of instances, and derives from
 * it a lookup per item kind. Stored text and backend replies both go through
 * ClientInventory::ProcessRawData, which replaces the list, has the kinds rebuild their maps and
 * then raises OnInventoryRefreshed. The maps built there share their instances with the list, so a
 * use count changed through a container lookup is what the next SaveLocally serialises. Local
 * container changes save at once unless a DeferredWrites is alive, which holds back the disk
 * write. The remote calls answer through callbacks, and a failure reaches the caller as a
 * QuenzoError.
 */
#include "data/ClientInventory.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "data/ClientPlayerInfo.h"
#include "data/JsonSerializer.h"
#include "data/ServerResponse.h"
#include "data/StoredText.h"
#include "data/TitleData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo::ClientServerShared::detail {
// The backend's custom data is a text-to-text map.
template <>
struct JsonValue<std::map<std::string, std::string>> {
  static constexpr bool kEnumerable = true;
  // The specialisation must stay ahead of the first use of this map type in the file, since C++
  // forbids specialising a template after it has been instantiated. A std::map iterates in key
  // order, so equal maps give equal text.
  static ordered_json Write(const std::map<std::string, std::string>& v, const JsonSerializerSettings&) {
    ordered_json o = ordered_json::object();
    for (const auto& [k, e] : v) o[k] = e;
    return o;
  }
  // Adds to whatever the map already holds instead of clearing it first; a key present in both
  // takes the value from the JSON.
  static void Read(const ordered_json& j, std::map<std::string, std::string>& v, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail(std::string("expected an object, found ") + TypeName(j));
    for (const auto& [k, e] : j.items()) {
      if (e.is_string())
        v[k] = e.get<std::string>();
      else
        ctx.Fail("expected a text under '" + k + "'");
    }
  }
  // Even an empty map counts as not default; emptiness is reported by IsEmpty alone.
  static bool IsDefault(const std::map<std::string, std::string>&) { return false; }
  static bool IsEmpty(const std::map<std::string, std::string>& v) { return v.empty(); }
};
}  // namespace Quenzo::ClientServerShared::detail

namespace Quenzo {

using ClientServerShared::ErrorHandling::QuenzoErrorCode;
using engine::Log;

namespace {
// The exception type matters: GrantItemLocally catches std::logic_error to turn an unsupported
// grant into a log line. Because this never returns, a method with a result can call it without a
// return statement.
[[noreturn]] void NotSupported(const char* what) { throw std::logic_error(std::string(what) + " is not supported"); }

// The instance is shared, while the config stays a borrowed pointer into the catalogue, which
// therefore has to outlive the item. An instance without an item id gets the empty id.
InventoryItem MakeItem(const ItemInstancePtr& instance, const CatalogBaseConfig* config) {
  return {instance->ItemId.value_or(""), instance, config};
}

// The items are copies, but their Instance pointers are not: changing a use count through one
// changes the owned item itself.
std::vector<InventoryItem> AllOf(const ClientServerShared::TextMap<InventoryItem>& map) {
  std::vector<InventoryItem> all;
  for (const auto& [id, item] : map) all.push_back(item);
  return all;
}
}  // namespace

// --- containers -------------------------------------------------------------------------

ClientInventoryContainers::ClientInventoryContainers(ClientInventory& owner, CatalogLookup catalogue)
    : _owner(owner), _catalogue(std::move(catalogue)) {}

// Rebuilds the lookup from nothing, so the list must be the complete inventory. Entries are
// dereferenced unchecked, which is why FromJson and RefreshFromRemoteData drop nulls beforehand.
// Items of another kind are passed over without a message; only ids the catalogue does not know
// are logged.
void ClientInventoryContainers::ProcessRawData(const ItemInstanceList& list) {
  _containers.clear();
  for (const auto& instance : list) {
    const std::string id = instance->ItemId.value_or("");
    const CatalogBaseConfig* config = _catalogue ? _catalogue(id) : nullptr;
    if (!config) {
      Log::Error("NULL config for item " + id);
      continue;
    }
    // One entry per item id: the first instance stays.
    if (config->ItemType == CatalogItemType::Container && !_containers.count(id))
      _containers[id] = MakeItem(instance, config);
  }
}

// The pointer leads into the map, so it must not be kept across ProcessRawData or a ConsumeItem
// that uses up the item.
const InventoryItem* ClientInventoryContainers::Get(const std::string& itemId) const {
  auto it = _containers.find(itemId);
  return it == _containers.end() ? nullptr : &it->second;
}

std::vector<InventoryItem> ClientInventoryContainers::GetAll() const { return AllOf(_containers); }

void ClientInventoryContainers::ConsumeItem(const std::string& itemId, int amount) {
  auto it = _containers.find(itemId);
  if (it == _containers.end()) {
    Log::Error("[ClientInventoryContainers] Cannot use container '" + itemId + "': it is not owned");
    return;
  }
  // A reference into the shared instance, so the subtraction below also reaches the kept list.
  // With 3 uses left, consuming 1 leaves 2; with 1 left, 1 - 1 = 0 removes the container. An
  // instance without a use count is never reduced.
  auto& uses = it->second.Instance->RemainingUses;
  if (uses && *uses - amount <= 0) {
    // Forget has to run before the erase, because its argument lives inside the map entry that the
    // erase destroys.
    _owner.Forget(it->second.Instance);
    _containers.erase(it);
  } else if (uses) {
    *uses -= amount;
  }
  // Written at once, so an opened or upgraded container does not come back after a restart.
  _owner.SaveLocally();
}

void ClientInventoryContainers::Upgrade(const std::string& itemId, UpgradeSuccess onSuccess, Failure onFailure) {
  const InventoryItem* item = Get(itemId);
  if (!item || !item->Config) {
    Log::Error("[ClientInventoryContainers] Cannot upgrade container '" + itemId + "': it is not owned");
    if (onFailure) onFailure(ErrorCodes::QuenzoError(QuenzoErrorCode::InventoryItemNotFound));
    return;
  }
  // Copied while the lookup entry is known to exist. ConsumeItem below can erase the entry that
  // `item` points to, so nothing after it may read `item`.
  const std::string upgradesTo = item->Config->UpgradesTo;
  const CatalogBaseConfig* upgraded = _catalogue && !upgradesTo.empty() ? _catalogue(upgradesTo) : nullptr;
  if (!upgraded || upgraded->ItemType != CatalogItemType::Container) {
    // Never used up for nothing: without the item it becomes, the container stays.
    Log::Error("[ClientInventoryContainers] Cannot upgrade container '" + itemId + "': it upgrades to '" + upgradesTo +
               "', which is no container of the catalogue");
    if (onFailure) onFailure(ErrorCodes::QuenzoError(QuenzoErrorCode::InventoryItemNotFound));
    return;
  }
  {
    // The used container and the one it became reach the disk in one write.
    ClientInventory::DeferredWrites once(_owner);
    ConsumeItem(itemId, 1);
    GrantLocally(upgradesTo, 1);
  }
  // Called once the scope above has closed, so unless an outer DeferredWrites is alive the write
  // has already been attempted when the caller hears of the upgrade.
  if (onSuccess) onSuccess(upgradesTo);
}

// Uses up one container on the device and reports success with an empty item list; the contents
// are not worked out here. The consumption comes first, so the callback already sees the reduced
// inventory.
void ClientInventoryContainers::Unlock(const std::string& itemId, UnlockSuccess onSuccess, Failure onFailure) {
  if (!Owns(itemId)) {
    Log::Error("[ClientInventoryContainers] Cannot open container '" + itemId + "': it is not owned");
    if (onFailure) onFailure(ErrorCodes::QuenzoError(QuenzoErrorCode::InventoryItemNotFound));
    return;
  }
  ConsumeItem(itemId, 1);
  if (onSuccess) onSuccess({});
}

void ClientInventoryContainers::GrantLocally(const std::string& itemId, int amount) {
  const CatalogBaseConfig* config = _catalogue ? _catalogue(itemId) : nullptr;
  if (!config || config->ItemType != CatalogItemType::Container) {
    Log::Error("[ClientInventoryContainers] '" + itemId + "' is no container of the catalogue; nothing was granted");
    return;
  }
  // At least one use is granted. GrantDefaultItems passes 0, for instance, and a new container
  // then starts with max(1, 0) = 1 use.
  const int uses = std::max(1, amount);
  if (auto it = _containers.find(itemId); it != _containers.end()) {
    // A container without a use count opens for ever: there is nothing to add to it.
    if (auto& remaining = it->second.Instance->RemainingUses) *remaining += uses;
  } else {
    auto instance = std::make_shared<platform::backend::ItemInstance>();
    instance->ItemId = itemId;
    instance->DisplayName = config->DisplayName;
    instance->ItemClass = config->ItemClass;
    // The size is read before Keep adds the instance: with 4 entries in the list, item "box"
    // becomes "box-local-5".
    instance->ItemInstanceId = itemId + "-local-" + std::to_string(_owner.RawUserInventoryData().size() + 1);
    instance->RemainingUses = uses;
    // The same pointer goes into the kept list and the lookup. Without Keep, the container would
    // be missing from the saved text; without the map entry, Owns would not find it until the next
    // rebuild.
    _owner.Keep(instance);
    _containers[itemId] = MakeItem(instance, config);
  }
  _owner.SaveLocally();
}
// Throws instead of doing nothing, so code that works through IInventory has to check ItemType
// before it equips.
void ClientInventoryContainers::Equip(const std::string&) { NotSupported("Equipping a container"); }
std::vector<InventoryItem> ClientInventoryContainers::GetEquipedItems() const { NotSupported("Equipped containers"); }

// --- characters -------------------------------------------------------------------------

ClientInventoryCharacters::ClientInventoryCharacters(ClientInventory& owner, CatalogLookup catalogue,
                                                     ClientEntityData* entityData)
    : _owner(owner), _catalogue(std::move(catalogue)), _entityData(entityData) {}

// Follows the same rules as the container rebuild: a full replacement, no null entries, and the
// first instance of an id wins.
void ClientInventoryCharacters::ProcessRawData(const ItemInstanceList& list) {
  _characters.clear();
  for (const auto& instance : list) {
    const std::string id = instance->ItemId.value_or("");
    const CatalogBaseConfig* config = _catalogue ? _catalogue(id) : nullptr;
    if (!config) {
      Log::Error("NULL config for item " + id);
      continue;
    }
    if (config->ItemType == CatalogItemType::Character && !_characters.count(id))
      _characters[id] = MakeItem(instance, config);
  }
}

void ClientInventoryCharacters::GrantLocally(const std::string& itemId, int amount) {
  Log::Info("Granting character locally " + itemId);
  if (auto it = _characters.find(itemId); it != _characters.end()) {
    // Adds to an existing count only. A character whose instance has no count is left as it is,
    // however large the amount.
    if (it->second.Instance->RemainingUses) *it->second.Instance->RemainingUses += amount;
    return;
  }
  const CatalogBaseConfig* config = _catalogue ? _catalogue(itemId) : nullptr;
  auto instance = std::make_shared<platform::backend::ItemInstance>();
  // GrantItemLocally turns away ids the catalogue does not know, so the fallback to the bare id
  // matters only to code that calls this method directly.
  instance->DisplayName = config ? config->DisplayName : itemId;
  instance->ItemId = config ? config->ItemId : itemId;
  instance->RemainingUses = amount;
  _characters[itemId] = InventoryItem{itemId, instance, config};
}

// Unlike the container lookup, a miss is logged as an error, so use Owns to ask whether a
// character is there.
const InventoryItem* ClientInventoryCharacters::Get(const std::string& itemId) const {
  auto it = _characters.find(itemId);
  if (it != _characters.end()) return &it->second;
  Log::Error("Trying to get character with id '" + itemId + "' but it is not owned by the player");
  return nullptr;
}

std::vector<InventoryItem> ClientInventoryCharacters::GetAll() const { return AllOf(_characters); }

// The choice is kept on the player's profile record, not in the inventory, so it is the profile
// that gets saved. Ownership is checked first, which leaves the previous choice in place when the
// id is not owned.
void ClientInventoryCharacters::Equip(const std::string& itemId) {
  if (!Owns(itemId)) {
    Log::Error("Trying to equip character '" + itemId + "' but the character does not own it");
    return;
  }
  if (!_entityData || !_entityData->ProfileData()) {
    Log::Error("[ClientInventoryCharacters] No profile record to equip '" + itemId + "' on");
    return;
  }
  _entityData->ProfileData()->EquipedCharacter = itemId;
  _entityData->SaveLocally(*_entityData->ProfileData());
}

// Gives one item or none. An equipped id that is no longer among the owned characters yields an
// empty list, and the profile keeps that id.
std::vector<InventoryItem> ClientInventoryCharacters::GetEquipedItems() const {
  if (!_entityData || !_entityData->ProfileData() || !_entityData->ProfileData()->EquipedCharacter) return {};
  auto it = _characters.find(*_entityData->ProfileData()->EquipedCharacter);
  if (it == _characters.end()) return {};
  return {it->second};
}

void ClientInventoryCharacters::Upgrade(const std::string&, UpgradeSuccess, Failure) {
  NotSupported("Upgrading a character");
}
void ClientInventoryCharacters::Unlock(const std::string&, UnlockSuccess, Failure) {
  NotSupported("Unlocking a character");
}

// --- the mirror -------------------------------------------------------------------------

ClientInventory::ClientInventory(const CatalogLookup& catalogue, ClientEntityData* entityData)
    : _catalogue(catalogue),
      _containersInventory(std::make_unique<ClientInventoryContainers>(*this, catalogue)),
      _charactersInventory(std::make_unique<ClientInventoryCharacters>(*this, catalogue, entityData)),
      _allInventorys{_containersInventory.get(), _charactersInventory.get()} {}

std::string ClientInventory::ToJson(const ItemInstanceList& list) {
  return ClientServerShared::RecordJson::Serialize(list, *ClientServerShared::SerializerSettings::EnumNamesOnly());
}

// A JSON null in the array would become a null pointer, so those are removed before anyone
// dereferences the list. Text that does not fit throws JsonReadError, which LoadDataFromStorage
// and FromRemote each catch.
ItemInstanceList ClientInventory::FromJson(std::string_view text) {
  auto list = ClientServerShared::RecordJson::Deserialize<ItemInstanceList>(text);
  std::erase(list, nullptr);
  return list;
}

void ClientInventory::LoadDataFromStorage() {
  const std::string text = StoredText(cPrefsKey);
  // Nothing stored yet, as on a first start: an empty list is saved so that the key exists from
  // then on.
  if (text.empty()) {
    Log::Info("No inventory found in storage");
    _rawUserInventoryData.clear();
    SaveLocally();
    return;
  }
  try {
    ProcessRawData(FromJson(text));
  } catch (const ClientServerShared::JsonReadError& e) {
    // The unreadable text has to be set aside before SaveLocally below, which overwrites the same
    // key with the empty list.
    const std::string aside = KeepStoredTextAside(cPrefsKey, text);
    Log::Error(std::string("[ClientInventory] Stored inventory could not be read (") + e.what() + "); kept it under '" +
               aside + "' and started empty");
    Log::Error("[ClientInventory] Your saved items could not be read and were kept aside; the inventory starts empty");
    _rawUserInventoryData.clear();
    SaveLocally();
  }
}

// The list is taken over first because the kinds build their maps from it, and the event comes
// last so that listeners find list and lookups in agreement. Nothing is saved here; a caller with
// new data does that itself.
void ClientInventory::ProcessRawData(ItemInstanceList list) {
  _rawUserInventoryData = std::move(list);
  for (IInventory* kind : _allInventorys) kind->ProcessRawData(_rawUserInventoryData);
  OnInventoryRefreshed.Invoke();
}

void ClientInventory::SaveLocally() {
  // The store gets the new text even while writes are deferred, so whoever commits the store next
  // writes the current inventory. Only the disk write below is held back.
  engine::PlayerPrefs::SetString(std::string(cPrefsKey), ToJson(_rawUserInventoryData));
  if (_deferredWrites > 0) {
    _writePending = true;
    return;
  }
  if (!engine::PlayerPrefs::Save()) Log::Error("[ClientInventory] Could not write the inventory to disk");
}

ClientInventory::DeferredWrites::DeferredWrites(ClientInventory& inventory, bool writeWhenDone)
    : _inventory(inventory), _writeWhenDone(writeWhenDone) {
  // A count rather than a flag, so that scopes can nest, such as an upgrade inside a larger grant.
  ++_inventory._deferredWrites;
}

ClientInventory::DeferredWrites::~DeferredWrites() {
  // Only the scope that brings the count to 0 goes on, and its own _writeWhenDone decides. With an
  // upgrade nested in a grant, the inner end takes 2 to 1 and returns; the outer takes 1 to 0 and
  // settles the pending write.
  if (--_inventory._deferredWrites > 0 || !_inventory._writePending) return;
  // Cleared even when the write is left to the caller's commit, so a later scope does not write
  // for changes it never saw.
  _inventory._writePending = false;
  if (_writeWhenDone) _inventory.SaveLocally();
}

// Compares pointers, not item ids, so another instance of the same item stays. The argument must
// not refer to an element of the kept list itself, since erasing moves those elements around.
void ClientInventory::Forget(const ItemInstancePtr& instance) { std::erase(_rawUserInventoryData, instance); }

bool ClientInventory::OwnsItem(const std::string& itemId) const {
  return std::any_of(_allInventorys.begin(), _allInventorys.end(), [&](IInventory* k) { return k->Owns(itemId); });
}

void ClientInventory::GrantItemLocally(const std::string& itemId, int amount) {
  const CatalogBaseConfig* config = _catalogue ? _catalogue(itemId) : nullptr;
  if (!config) {
    Log::Error("Trying to grant item " + itemId + " locally that does not exist in the configs");
    return;
  }
  for (IInventory* kind : _allInventorys) {
    // Bundle and InventoryItem match neither kind, so for them the loop ends without granting
    // anything.
    if (kind->ItemType() != config->ItemType) continue;
    try {
      kind->GrantLocally(itemId, amount);
    } catch (const std::logic_error&) {
      Log::Error("[ClientInventory] Items like '" + itemId + "' cannot be granted on the device");
    }
  }
}

bool ClientInventory::IsMissingDefaultItems() const {
  bool missing = false;
  // The loop runs on after the first missing item so that every id unknown to the catalogue is
  // logged. Such ids do not count as missing, because no grant could ever supply them.
  for (const auto& id : TitleDataService::QuenzoTitleData()->Equipment->DefaultItems) {
    if (_catalogue && _catalogue(id)) {
      if (!OwnsItem(id)) missing = true;
    } else {
      Log::Error("Trying to grant a default item '" + id + "' that does not exist in the catalog");
    }
  }
  return missing;
}

engine::Routine ClientInventory::GrantDefaultItems() {
  if (IsMissingDefaultItems()) {
    Log::Info("Player is missing some default items");
    // One missing item is enough to send the whole default list through the grant. The amount of 0
    // leaves the use count of an already owned character unchanged.
    for (const auto& id : TitleDataService::QuenzoTitleData()->Equipment->DefaultItems) GrantItemLocally(id, 0);
  } else {
    Log::Info("Player has all the default items already");
  }
  // The granting is finished before this single frame of waiting; the co_await also makes the
  // function a coroutine.
  co_await engine::NextFrame{};
}

void ClientInventory::RefreshInventory(const std::function<void()>& onSuccess, const IInventory::Failure& onFailure) {
  // Every call answers once: the pinata upgrade waits behind a spinner for it.
  RefreshInventoryRemote(onSuccess, onFailure);
}

// Turns the array back into text so that backend and stored items pass through the same reader. An
// empty result can mean an empty inventory, a value that is no array or unreadable items; only the
// last is logged.
ItemInstanceList ClientInventory::FromRemote(const nlohmann::ordered_json& items) {
  if (!items.is_array()) return {};
  try {
    return FromJson(items.dump());
  } catch (const ClientServerShared::JsonReadError& e) {
    Log::Error(std::string("[ClientInventory] The backend's inventory could not be read: ") + e.what());
    return {};
  }
}

void ClientInventory::RefreshInventoryRemote(const std::function<void()>& onSuccess,
                                             const IInventory::Failure& onFailure) {
  Log::Info("[Network] PlayfabRequest: GetUserInventory");
  // The callbacks are captured by value because the references may be gone when the reply arrives.
  // `this` is captured bare, so the inventory has to outlive the request.
  platform::backend::BackendClient::Post(
      "/Client/GetUserInventory", nlohmann::ordered_json::object(), false,
      [this, onSuccess](const nlohmann::ordered_json& data) {
        RefreshFromRemoteData(FromRemote(data.value("Inventory", nlohmann::ordered_json::array())));
        if (onSuccess) onSuccess();
      },
      [onFailure](const platform::backend::BackendError& e) {
        Log::Error("Could Not Refresh the inventory: " + e.GenerateErrorReport());
        if (onFailure) onFailure(PlayfabUtils::ToQuenzoError(e));
      });
}

void ClientInventory::UnlockContainerRemote(const std::string& containerId, const IInventory::UnlockSuccess& onSuccess,
                                            const IInventory::Failure& onFailure) {
  Log::Info("[Network] PlayfabRequest: UnlockContainerItem");
  platform::backend::BackendClient::Post(
      "/Client/UnlockContainerItem", nlohmann::ordered_json{{"ContainerItemId", containerId}}, true,
      [this, onSuccess](const nlohmann::ordered_json& data) {
        // The granted instances are only handed to the callback; the kept list and the lookups are
        // not changed here.
        const ItemInstanceList granted = FromRemote(data.value("GrantedItems", nlohmann::ordered_json::array()));
        if (granted.empty()) {
          Log::Error("Unlocked container but no items were within it!");
          return;
        }
        std::vector<InventoryItem> items;
        // Items without a configuration are logged and left out, so the callback may receive fewer
        // items than the backend granted.
        for (const auto& instance : granted) {
          const std::string id = instance->ItemId.value_or("");
          if (const CatalogBaseConfig* config = _catalogue ? _catalogue(id) : nullptr)
            items.push_back(MakeItem(instance, config));
          else
            Log::Error(fmt::format("No item found with ID '{0}'", id));
        }
        if (onSuccess) onSuccess(items);
      },
      [onFailure](const platform::backend::BackendError& e) {
        Log::Error("UnlockContainer: " + e.GenerateErrorReport());
        if (onFailure) onFailure(PlayfabUtils::ToQuenzoError(e));
      });
}

void ClientInventory::RefreshFromRemoteData(ItemInstanceList list) {
  // The catalogue is the local one, so there is nothing to wait for.
  std::erase(list, nullptr);
  // Must precede SaveLocally, which serialises the kept list and would otherwise store the
  // previous inventory again. Listeners of OnInventoryRefreshed therefore run before the write.
  ProcessRawData(std::move(list));
  SaveLocally();
}

// --- remote calls -----------------------------------------------------------------------

void ClientInventoryRemote::GrantDefaultItemsRemote(const std::function<void()>& onSuccess,
                                                    const IInventory::Failure& onFailure) {
  // The reply is not read and the mirror on the device is not changed, so the items appear there
  // only with a later refresh.
  CloudFunctions::Call(
      "GrantDefaultEquipment", "GrantDefaultEquipment", {{"titleDataVersion", "development"}},
      [onSuccess](const QuenzoServerResponse&) {
        if (onSuccess) onSuccess();
      },
      onFailure);
}

namespace {
// The log name and the cloud function are separate because two kinds of upgrade share one
// function. The id always travels as "containerID", even for a character. A reply without data
// gives the success callback an empty string, so callers should expect one.
void Upgrade(std::string_view logName, std::string_view function, const std::string& id,
             const std::function<void(const std::string&)>& onSuccess, const IInventory::Failure& onFailure) {
  CloudFunctions::Call(
      logName, function, {{"titleDataVersion", "development"}, {"containerID", id}},
      [onSuccess](const QuenzoServerResponse& r) {
        if (onSuccess) onSuccess(r.Data().value_or(""));
      },
      onFailure);
}
}  // namespace

void ClientInventoryRemote::UpgradeContainerRemote(const std::string& containerId,
                                                   const std::function<void(const std::string&)>& onSuccess,
                                                   const IInventory::Failure& onFailure) {
  Upgrade("UpgradeContainer", "UpgradeContainer", containerId, onSuccess, onFailure);
}

void ClientInventoryRemote::UpgradeCharacterRemote(const std::string& characterId,
                                                   const std::function<void(const std::string&)>& onSuccess,
                                                   const IInventory::Failure& onFailure) {
  // Characters upgrade through the same cloud function as containers.
  Upgrade("UpgradeCharacter", "UpgradeContainer", characterId, onSuccess, onFailure);
}

// The reply's contents are not kept: success only tells the caller that the backend answered the
// catalogue request.
void CatalogManager::FetchCatalog(const std::function<void()>& onSuccess, const IInventory::Failure& onFailure) {
  Log::Info("[Network] PlayfabRequest: GetCatalogItemsRequest");
  platform::backend::BackendClient::Post(
      "/Client/GetCatalogItems", nlohmann::ordered_json::object(), false,
      [onSuccess](const nlohmann::ordered_json&) {
        if (onSuccess) onSuccess();
      },
      [onFailure](const platform::backend::BackendError& e) {
        Log::Error("[CatalogManager] " + e.GenerateErrorReport());
        if (onFailure) onFailure(PlayfabUtils::ToQuenzoError(e));
      });
}

// The order of the checks decides: an item of class "Character" that also has a bundle is a
// Character, and one with both bundle and container is a Bundle. An item with none of these
// becomes InventoryItem, so Unknown is never returned.
CatalogItemType SharedEconomyUtils::GetCatalogItemType(const platform::backend::CatalogItem& item) {
  std::string cls = item.ItemClass.value_or("");
  // Lower-casing makes "Character" and "CHARACTER" match alike. The unsigned char parameter is
  // needed because std::tolower is undefined for negative values, which a plain char can hold.
  std::transform(cls.begin(), cls.end(), cls.begin(), [](unsigned char c) { return std::tolower(c); });
  if (cls == "character") return CatalogItemType::Character;
  if (item.HasBundle) return CatalogItemType::Bundle;
  if (item.HasContainer) return CatalogItemType::Container;
  return CatalogItemType::InventoryItem;
}

}  // namespace Quenzo
