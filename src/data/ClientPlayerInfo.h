#pragma once
// The root of what the client knows about its own player: the two backend ids and the
// data holders (save parts, profile entity objects, read-only data, inventory).
#include <memory>
#include <string>
#include <string_view>

#include "data/ClientInventory.h"
#include "data/ClientPlayerData.h"
#include "data/EntityRecords.h"
#include "data/ReadOnlyPlayerData.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "platform/backend/BackendRecords.h"

namespace Quenzo {

class ProfileService;
class QuenzoProfile;

class ClientReadOnlyPlayerData {
 public:
  static constexpr std::string_view cPrefsKey = "readOnlyData";

  void LoadDataFromStorage();
  void SaveLocally();
  void RefreshUsingRemoteData(const platform::backend::UserDataMap* remote);
  void RefreshFromJSON(std::string_view text);
  void UpdateClaimedMailGifts(ClientServerShared::TextSet gifts);
  const std::shared_ptr<ClientServerShared::ReadOnlyPlayerData>& Data() const { return _data; }

 private:
  std::shared_ptr<ClientServerShared::ReadOnlyPlayerData> _data;
};

class ClientEntityData {
 public:
  static constexpr std::string_view cEntityProfilePrefsKey = "profileentitydata";
  static constexpr std::string_view cEntityReadOnlyPrefsKeys = "entityreadonlydata";

  void LoadDataFromStorage();
  void ClearData();
  void SaveLocally(const ClientServerShared::ProfileEntityData& data);
  void Save(const std::shared_ptr<ClientServerShared::ProfileEntityData>& data);
  void SaveReadOnly();
  // Offline there is nothing to sync with: logged, nothing changes.
  void SyncWithRemote();

  static std::shared_ptr<ClientServerShared::ProfileEntityData> GetProfileEntityDataFromStorage();
  const std::shared_ptr<ClientServerShared::ProfileEntityData>& ProfileData() const { return _data; }
  const std::shared_ptr<ClientServerShared::ReadOnlyEntityData>& ReadOnlyData() const { return _readOnlyData; }

  engine::Event<> OnClientEntityDataSaved;

 private:
  std::shared_ptr<ClientServerShared::ProfileEntityData> _data;
  std::shared_ptr<ClientServerShared::ReadOnlyEntityData> _readOnlyData;
};

class ClientPlayerInfo {
 public:
  static constexpr std::string_view cPlayerMasterIDKey = "playerMasterID";
  static constexpr std::string_view cPlayerTitleIDKey = "playerTitleID";

  ClientPlayerInfo();
  ~ClientPlayerInfo();

  // Keeps its owner, reads the stored ids, then makes the holders; quests come from the
  // game's configuration.
  void Init(ProfileService* owner, const CatalogLookup& items);
  // The same with the quest catalogue given.
  void Init(Quenzo::ClientPlayerData::QuestCatalogue catalogue, const CatalogLookup& items);
  void LoadDataFromLocalStorage();
  // Builds the player's own profile from the ids and the entity records and adds it to the
  // owner's profile cache (when there is one). Entity records not loaded yet count as new.
  void CreateProfile();
  // Ids that are not null are stored and taken.
  void SetPlayerIDsFromRemote(const ClientServerShared::Text& masterId, const ClientServerShared::Text& titleId);

  static const std::string& MasterPlayerID() { return _masterPlayerID; }
  static const std::string& TitlePlayerID() { return _titlePlayerID; }
  // Tests: back to the offline ids a fresh process starts with.
  static void ResetIds();

  Quenzo::ClientPlayerData* ClientPlayerData() const { return _clientPlayerData.get(); }
  Quenzo::ClientEntityData* ClientEntityData() const { return _clientEntityData.get(); }
  Quenzo::ClientReadOnlyPlayerData* ClientReadOnlyPlayerData() const { return _clientReadOnlyPlayerData.get(); }
  Quenzo::ClientInventory* ClientInventory() const { return _clientInventory.get(); }
  // The player's own profile; null until CreateProfile.
  const std::shared_ptr<Quenzo::QuenzoProfile>& QuenzoProfile() const { return _quenzoProfile; }
  Quenzo::ProfileService* ProfileService() const { return _profileService.Get(); }
  bool IsConnectedToFB() const { return false; }

 private:
  inline static std::string _masterPlayerID = "offlinePlayerMasterID";
  inline static std::string _titlePlayerID = "offlinePlayerTitleID";

  engine::Ref<Quenzo::ProfileService> _profileService;
  std::shared_ptr<Quenzo::QuenzoProfile> _quenzoProfile;
  std::unique_ptr<Quenzo::ClientEntityData> _clientEntityData;
  std::unique_ptr<Quenzo::ClientPlayerData> _clientPlayerData;
  std::unique_ptr<Quenzo::ClientReadOnlyPlayerData> _clientReadOnlyPlayerData;
  std::unique_ptr<Quenzo::ClientInventory> _clientInventory;
};

}  // namespace Quenzo
