#pragma once
// The player's identity and the root of the player's local data, for the whole run.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "data/ClientInventory.h"
#include "data/ClientPlayerInfo.h"
#include "data/QuenzoProfile.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/QuenzoError.h"

namespace platform::backend {
struct BackendError;
}

namespace Quenzo {

class ProfileService;
class ClientPlayerFriends;

// The remote side of the player's own profile (rename, avatar, account); offline it only
// knows its owner.
class ProfileRemote {
 public:
  explicit ProfileRemote(ProfileService* owner) : _profileService(owner) {}
  ProfileService* Owner() const { return _profileService; }

 private:
  ProfileService* _profileService;
};

class ProfileService : public engine::Component {
 public:
  static constexpr std::string_view cFirstLaunchKey = "FirstLaunch";

  ProfileService();
  ~ProfileService() override;

  // Registers; notes the first run after install (no "FirstLaunch" stored yet).
  void Awake() override;
  void OnDestroy() override;

  // Makes a new remote object and a new player root (which
  // reads the stored ids and makes the data holders), and hands itself to the profile
  // cache. Runs once per pass of the loading chain, before any save record is read.
  void Init();

  // The profile cache this service hands out; the scene sets it up.
  void SetProfileCache(ProfileCache* cache) { _profileCache = cache; }
  // The catalogue the inventory finds its items in. Without one no item is known, so the
  // default items are reported as missing from the catalogue.
  void SetItemCatalogue(CatalogLookup catalogue) { _itemCatalogue = std::move(catalogue); }

  Quenzo::ProfileCache* ProfileCache() const { return _profileCache.Get(); }
  // The local player's friends model; absent until the social layer makes one (offline
  // screens must not count on it).
  Quenzo::ClientPlayerFriends* ClientPlayerFriends() const { return _clientPlayerFriends.get(); }
  void SetClientPlayerFriends(std::shared_ptr<Quenzo::ClientPlayerFriends> friends) {
    _clientPlayerFriends = std::move(friends);
  }
  bool IsLoggedIn() const;
  bool IsLoggingIn() const { return _isLoggingIn; }
  bool IsFirstLaunch() const { return _isFirstLaunch; }
  bool NewPlayfabAccount() const { return _newPlayfabAccount; }
  ProfileRemote* Remote() const { return _remote.get(); }
  Quenzo::ClientPlayerInfo* ClientPlayerInfo() const { return _clientPlayerInfo.get(); }

  // Reports another player to the backend with the player's comment.
  void ReportPlayer(const std::string& comment, const std::string& playerID, const std::function<void()>& onSuccess,
                    const std::function<void(PlayFabErrorCode)>& onFailure);
  // Blocks another player through the game's cloud function.
  void BlockPlayer(const std::string& playerID, const std::function<void()>& onSuccess,
                   const std::function<void(const ErrorCodes::QuenzoError&)>& onFailure);

  // Nothing calls it; kept as the logged stub it is.
  void SyncPlayerData();

  // Signs the install in to the backend, merges what the backend holds, prepares a new
  // account and makes the first upload (a routine over frames; offline it fails at once).
  engine::Routine LoginWithPlayfab();
  // Hands the combined information of a sign-in or refresh to the data holders.
  void ProcessCombinedInfoResult(const nlohmann::ordered_json& payload);
  engine::Routine RefreshCombinedInfo(std::function<void()> onSuccess,
                                      std::function<void(const platform::backend::BackendError&)> onFailure);
  engine::Routine NewPlayerInitializeRemote(std::function<void()> onSuccess,
                                            std::function<void(const ErrorCodes::QuenzoError&)> onFailure);
  // Sends the last checkpoint of the save parts when signed in (after each committed level).
  void UploadCheckpoints();

 private:
  engine::Ref<Quenzo::ProfileCache> _profileCache;
  bool _isLoggingIn = false;
  bool _isFirstLaunch = false;
  bool _newPlayfabAccount = false;
  std::unique_ptr<ProfileRemote> _remote;
  std::unique_ptr<Quenzo::ClientPlayerInfo> _clientPlayerInfo;
  std::shared_ptr<Quenzo::ClientPlayerFriends> _clientPlayerFriends;
  CatalogLookup _itemCatalogue;
};

}  // namespace Quenzo
