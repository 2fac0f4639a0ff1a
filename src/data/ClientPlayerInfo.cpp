/*
 * Manages the read-only player data, the two entity records, and the root object that owns them
 * together with the save parts, the inventory and the player ids. The root has to be initialised
 * first and then loaded from local storage, after which CreateProfile builds a profile from the
 * ids and entity records in memory. Stored text that cannot be read is kept aside and a fresh
 * record takes its place. A backend text replaces the read-only record only once it has parsed.
 */
#include "data/ClientPlayerInfo.h"

#include "data/JsonReadError.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/StoredText.h"
#include "data/TimeService.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo {

using namespace ClientServerShared;
using engine::Log;
using engine::PlayerPrefs;

namespace {
// Parses a stored record; text that cannot be read is kept aside, logged and gives null.
template <class T, class Parse>
std::shared_ptr<T> ReadOrKeepAside(std::string_view owner, std::string_view key, const std::string& text, Parse parse) {
  // Two failures lead to null: a text that throws and one that parses to no record. Both save the
  // store at once, so the kept copy is written before the caller puts a fresh record to use.
  try {
    if (auto r = parse(text)) return r;
  } catch (const JsonReadError& e) {
    const std::string aside = KeepStoredTextAside(key, text);
    Log::Error("[" + std::string(owner) + "] Stored '" + std::string(key) + "' could not be read (" + e.what() +
               "); kept it under '" + aside + "' and started it fresh");
    PlayerPrefs::Save();
    return nullptr;
  }
  const std::string aside = KeepStoredTextAside(key, text);
  Log::Error("[" + std::string(owner) + "] Stored '" + std::string(key) + "' holds no record; kept it under '" + aside +
             "' and started it fresh");
  PlayerPrefs::Save();
  return nullptr;
}
}  // namespace

// --- read-only player data --------------------------------------------------------------

void ClientReadOnlyPlayerData::LoadDataFromStorage() {
  const std::string text = StoredText(cPrefsKey);
  if (text.empty()) {
    Log::Info("No readonly playerdata found in storage");
    _data = std::make_shared<ReadOnlyPlayerData>();
    SaveLocally();
    return;
  }
  _data = ReadOrKeepAside<ReadOnlyPlayerData>("ClientReadOnlyPlayerData", cPrefsKey, text, [](const std::string& t) {
    return ReadOnlyPlayerData::CreateFromJson(t);
  });
  // The unreadable text has already been kept aside, so the fresh record may overwrite its key,
  // and the next start does not meet the same text again.
  if (!_data) {
    _data = std::make_shared<ReadOnlyPlayerData>();
    SaveLocally();
  }
}

void ClientReadOnlyPlayerData::SaveLocally() {
  if (!_data) {
    Log::Error("We cant save the ReadOnlyPlayerData data as it is null");
    return;
  }
  _data->TitleDataVersion = "development";
  PlayerPrefs::SetString(std::string(cPrefsKey), _data->ConvertToJson());
  if (!PlayerPrefs::Save()) Log::Error("[ClientReadOnlyPlayerData] Could not write the read-only data to disk");
}

// Text under the key goes to RefreshFromJSON, and an empty value keeps the current record. A
// missing key or a null map is taken as a new player and resets the record, claimed mail gifts
// included. The method of the same name in ClientPlayerData differs: it ignores a null map.
void ClientReadOnlyPlayerData::RefreshUsingRemoteData(const platform::backend::UserDataMap* remote) {
  const std::string key(SharedGameConsts::READONLY_PLAYER_DATA_KEY);
  if (remote) {
    if (auto it = remote->find(key); it != remote->end()) {
      if (!it->second.Value.empty()) RefreshFromJSON(it->second.Value);
      return;
    }
  }
  Log::Info("No ReadOnlyPlayerData with key " + key + " was found, probably a new player");
  _data = std::make_shared<ReadOnlyPlayerData>();
  SaveLocally();
}

void ClientReadOnlyPlayerData::RefreshFromJSON(std::string_view text) {
  try {
    // The member changes only after a successful parse, so unreadable backend data leaves the
    // current record in place. A null result falls through to the last log line.
    if (auto parsed = ReadOnlyPlayerData::CreateFromJson(text)) {
      _data = parsed;
      SaveLocally();
      return;
    }
  } catch (const JsonReadError& e) {
    Log::Error(std::string("[ClientReadOnlyPlayerData] Received read-only data that cannot be read (") + e.what() +
               "); keeping the current data");
    return;
  }
  Log::Error("[ClientReadOnlyPlayerData] Received empty read-only data; keeping the current data");
}

void ClientReadOnlyPlayerData::UpdateClaimedMailGifts(TextSet gifts) {
  // The given set replaces the old one rather than adding to it, so callers pass every claimed
  // gift, not just the new ones.
  if (!_data) _data = std::make_shared<ReadOnlyPlayerData>();
  _data->ClaimedMailGifts = std::move(gifts);
  SaveLocally();
}

// --- entity objects ---------------------------------------------------------------------

std::shared_ptr<ProfileEntityData> ClientEntityData::GetProfileEntityDataFromStorage() {
  // Reads the store without touching the loaded record; null can mean that nothing is stored.
  const std::string text = StoredText(cEntityProfilePrefsKey);
  return text.empty() ? nullptr : ProfileEntityData::FromJson(text);
}

// The two records load independently, so one unreadable text does not cost the other. With no
// stored text the member is not assigned, and a record already in memory stays. Neither member is
// null afterwards.
void ClientEntityData::LoadDataFromStorage() {
  const std::string profile = StoredText(cEntityProfilePrefsKey);
  if (!profile.empty())
    _data = ReadOrKeepAside<ProfileEntityData>("ClientEntityData", cEntityProfilePrefsKey, profile,
                                               [](const std::string& t) { return ProfileEntityData::FromJson(t); });
  if (_data) {
    Log::Info("Loaded entity data from storage" + _data->ToJson());
  } else {
    // Logged only for an empty text, as ReadOrKeepAside has already reported an unreadable one.
    if (profile.empty()) Log::Info("No entity data found in storage");
    _data = std::make_shared<ProfileEntityData>();
  }
  const std::string readOnly = StoredText(cEntityReadOnlyPrefsKeys);
  if (!readOnly.empty())
    _readOnlyData =
        ReadOrKeepAside<ReadOnlyEntityData>("ClientEntityData", cEntityReadOnlyPrefsKeys, readOnly,
                                            [](const std::string& t) { return ReadOnlyEntityData::FromJson(t); });
  if (_readOnlyData) {
    Log::Info("Loaded entity read only data from storage: " + _readOnlyData->ToJson());
  } else {
    if (readOnly.empty()) Log::Info("No readonly entity data found in storage");
    _readOnlyData = std::make_shared<ReadOnlyEntityData>();
  }
}

// Clears memory only; the stored texts remain and come back with the next load. Until then both
// records are null, which SaveReadOnly and CreateProfile allow for.
void ClientEntityData::ClearData() {
  _data.reset();
  _readOnlyData.reset();
}

void ClientEntityData::SaveLocally(const ProfileEntityData& data) {
  PlayerPrefs::SetString(std::string(cEntityProfilePrefsKey), data.ToJson());
  Log::Info("Saving ProfileEntityData..");
  if (_readOnlyData) PlayerPrefs::SetString(std::string(cEntityReadOnlyPrefsKeys), _readOnlyData->ToJson());
  if (!PlayerPrefs::Save()) Log::Error("[ClientEntityData] Could not write the profile to disk");
}

void ClientEntityData::Save(const std::shared_ptr<ProfileEntityData>& data) {
  if (!data) return;
  const RecordDateTime now = RecordDateTime::Utc(TimeService::TimeNow());
  // The record passed in may be a different object from the loaded one, so both get the same
  // stamp. The passed one is written, and it does not become the loaded one.
  if (_data) _data->LastWrittenToDisk = now;
  data->LastWrittenToDisk = now;
  SaveLocally(*data);
  OnClientEntityDataSaved.Invoke();
}

void ClientEntityData::SaveReadOnly() {
  if (!_readOnlyData) return;
  _readOnlyData->LastUpdated = RecordDateTime::Utc(TimeService::TimeNow());
  // SaveLocally needs a profile to write, so without one just the read-only key is updated.
  if (_data) {
    SaveLocally(*_data);
  } else {
    PlayerPrefs::SetString(std::string(cEntityReadOnlyPrefsKeys), _readOnlyData->ToJson());
    PlayerPrefs::Save();
  }
  OnClientEntityDataSaved.Invoke();
}

// Only a failure is handled here; a successful reply is not read in this method.
void ClientEntityData::SyncWithRemote() {
  platform::backend::BackendClient::Call("GetProfile", [](const platform::backend::BackendError& e) {
    Log::Error("[ClientEntityData] " + e.GenerateErrorReport());
  });
}

// --- the root ---------------------------------------------------------------------------

ClientPlayerInfo::ClientPlayerInfo() = default;
ClientPlayerInfo::~ClientPlayerInfo() = default;

// Changes the ids in memory only, so ids already in the store win again at the next Init.
void ClientPlayerInfo::ResetIds() {
  _masterPlayerID = "offlinePlayerMasterID";
  _titlePlayerID = "offlinePlayerTitleID";
}

// The owner is kept for CreateProfile, which adds the profile to the owner's cache. The other
// overload does not set it, and without an owner that step is skipped.
void ClientPlayerInfo::Init(Quenzo::ProfileService* owner, const CatalogLookup& items) {
  _profileService = owner;
  Init(Quenzo::ClientPlayerData::GameCatalogue(), items);
}

void ClientPlayerInfo::Init(Quenzo::ClientPlayerData::QuestCatalogue catalogue, const CatalogLookup& items) {
  // The current id is the fallback: after ResetIds, with nothing stored, the offline ids remain.
  _masterPlayerID = PlayerPrefs::GetString(std::string(cPlayerMasterIDKey), _masterPlayerID);
  _titlePlayerID = PlayerPrefs::GetString(std::string(cPlayerTitleIDKey), _titlePlayerID);
  // Created before the inventory, which is given a raw pointer to it below.
  _clientEntityData = std::make_unique<Quenzo::ClientEntityData>();
  _clientPlayerData = std::make_unique<Quenzo::ClientPlayerData>(std::move(catalogue));
  _clientReadOnlyPlayerData = std::make_unique<Quenzo::ClientReadOnlyPlayerData>();
  _clientInventory = std::make_unique<Quenzo::ClientInventory>(items, _clientEntityData.get());
}

// Init has to come first, since the four objects are used without null checks. The inventory loads
// last, when the entity data it was given is already filled.
void ClientPlayerInfo::LoadDataFromLocalStorage() {
  Log::Info("Loading PlayerDatas from local storage..");
  _clientPlayerData->LoadDataFromStorage();
  _clientEntityData->LoadDataFromStorage();
  _clientReadOnlyPlayerData->LoadDataFromStorage();
  _clientInventory->LoadDataFromStorage();
}

void ClientPlayerInfo::CreateProfile() {
  // Missing entity records become default ones, so this works even after ClearData. The ids are
  // passed as they stand now.
  const auto* entity = _clientEntityData ? _clientEntityData->ProfileData().get() : nullptr;
  const auto* readOnly = _clientEntityData ? _clientEntityData->ReadOnlyData().get() : nullptr;
  _quenzoProfile =
      std::make_shared<Quenzo::QuenzoProfile>(_masterPlayerID, _titlePlayerID, entity ? *entity : ProfileEntityData{},
                                              readOnly ? *readOnly : ReadOnlyEntityData{});
  if (auto* cache = _profileService ? _profileService->ProfileCache() : nullptr)
    cache->AddQuenzoProfileToCache(_quenzoProfile);
}

// An absent id leaves its stored and current values alone: with master id A1 and no title id, only
// the master id changes. One Save covers both, so a new pair is written together.
void ClientPlayerInfo::SetPlayerIDsFromRemote(const Text& masterId, const Text& titleId) {
  if (masterId) {
    PlayerPrefs::SetString(std::string(cPlayerMasterIDKey), *masterId);
    _masterPlayerID = *masterId;
  }
  if (titleId) {
    PlayerPrefs::SetString(std::string(cPlayerTitleIDKey), *titleId);
    _titlePlayerID = *titleId;
  }
  PlayerPrefs::Save();
}

}  // namespace Quenzo
