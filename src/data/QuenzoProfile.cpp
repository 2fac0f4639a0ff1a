/*
 * Keeps player profiles in memory and shares them by title player id. A fetched entity body fills
 * a QuenzoProfile from its ids and avatar, then from two JSON records that are read one after the
 * other, each with its own error handling. ProfileCache answers from its map when it can and posts
 * to the backend when it can't. An id in _profilesProcessing has a request out, and a lookup of
 * such an id waits frame by frame until the mark is gone, so success and failure must both clear
 * it.
 */
#include "data/QuenzoProfile.h"

#include <nlohmann/json.hpp>

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/ServerResponse.h"
#include "engine/core/Log.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo {

using engine::Log;

QuenzoProfile::QuenzoProfile(std::string masterPlayerID, std::string titlePlayerID,
                             const ClientServerShared::ProfileEntityData& profile,
                             const ClientServerShared::ReadOnlyEntityData& readOnly)
    : _masterPlayerID(std::move(masterPlayerID)), _titlePlayerID(std::move(titlePlayerID)) {
  // Both calls invoke OnProfileUpdated, but nobody can have subscribed yet while the object is
  // still being constructed.
  RefreshProfileEntityData(profile);
  RefreshReadOnlyEntityData(readOnly);
}

QuenzoProfile::QuenzoProfile(const EntityProfileBody& body) { Refresh(body); }

void QuenzoProfile::Refresh(const EntityProfileBody& body) {
  // The ids are set before the objects are checked, so a body without objects still gives a
  // profile that can be cached under its id.
  _masterPlayerID = body.Lineage.MasterPlayerAccountId;
  _titlePlayerID = body.Lineage.TitlePlayerAccountId;
  _avatarURL = body.AvatarUrl;
  // Leaving here keeps the old name, level and character, and OnProfileUpdated does not fire.
  if (!body.Objects) {
    Log::Error(
        "There was no entity objects for this profile, so we could not get the needed data for the QuenzoProfile");
    return;
  }
  const auto missing = [](std::string_view key) {
    Log::Error("There was no entity object with key " + std::string(key) +
               ", or it was null/empty. Could not get the needed data for the QuenzoProfile");
  };
  // A record that does not parse counts as missing: the profile keeps what it had.
  const auto object = [&](std::string_view key) -> const std::string* {
    // An absent key and an empty text both give null. Otherwise the pointer leads into the body's
    // own map, so it must not be kept after Refresh returns.
    auto it = body.Objects->find(std::string(key));
    return it == body.Objects->end() || it->second.empty() ? nullptr : &it->second;
  };
  if (const std::string* text = object(ClientServerShared::ProfileEntityData::PLAYFAB_KEY)) {
    try {
      // Parsing comes before the setter runs, so an exception leaves the fields untouched, and the
      // "readonly" record below is still tried.
      RefreshProfileEntityData(*ClientServerShared::ProfileEntityData::FromJson(*text));
    } catch (const std::exception& e) {
      Log::Error("[QuenzoProfile] Unreadable \"data\" object of " + _titlePlayerID + ": " + e.what());
    }
  } else {
    missing(ClientServerShared::ProfileEntityData::PLAYFAB_KEY);
  }
  if (const std::string* text = object(ClientServerShared::ReadOnlyEntityData::PLAYFAB_KEY)) {
    try {
      RefreshReadOnlyEntityData(*ClientServerShared::ReadOnlyEntityData::FromJson(*text));
    } catch (const std::exception& e) {
      Log::Error("[QuenzoProfile] Unreadable \"readonly\" object of " + _titlePlayerID + ": " + e.what());
    }
  } else {
    missing(ClientServerShared::ReadOnlyEntityData::PLAYFAB_KEY);
  }
}

void QuenzoProfile::RefreshProfileEntityData(const ClientServerShared::ProfileEntityData& data) {
  // An absent value becomes an empty string rather than keeping the previous character.
  _equipedCharacter = data.EquipedCharacter.value_or("");
  OnProfileUpdated.Invoke();
}

void QuenzoProfile::RefreshReadOnlyEntityData(const ClientServerShared::ReadOnlyEntityData& data) {
  _displayName = data.DisplayName.value_or("");
  // When called from Refresh this replaces the avatar taken from the body, with an empty string if
  // the record has none.
  _avatarURL = data.AvatarURL.value_or("");
  _playerLevel = data.PlayerLevel;
  // Fired last so listeners see the new values. A Refresh that reads both records fires the event
  // twice.
  OnProfileUpdated.Invoke();
}

// Flag and id change together here and in LeftClan. Neither invokes OnProfileUpdated, so a
// listener to that event is not told of a clan change.
void QuenzoProfile::SetClan(std::string clanID) {
  _inClan = true;
  _clanID = std::move(clanID);
}

void QuenzoProfile::LeftClan() {
  _inClan = false;
  _clanID.clear();
}

bool QuenzoProfile::IsOurProfile() const { return _masterPlayerID == ClientPlayerInfo::MasterPlayerID(); }

void ProfileCache::Init(ProfileService* service) { _profileService = service; }

void ProfileCache::AddQuenzoProfileToCache(std::shared_ptr<QuenzoProfile> profile) {
  if (!profile) {
    Log::Error("[ProfileCache] Asked to cache no profile; ignored");
    return;
  }
  // Copied before the move, since the pointer is null afterwards. A profile already stored under
  // this id is replaced, while those who hold the old one keep the old object.
  const std::string id = profile->TitlePlayerID();
  _cache[id] = std::move(profile);
}

// The processing mark is tested before the cache, so an id that a batch is refreshing waits for
// the new profile even if an older one is cached. False can therefore mean that a callback is
// still to come.
bool ProfileCache::GetPlayerFromCache(const std::string& titlePlayerID, const ProfileCallback& onSuccess,
                                      const FailureCallback& onFailure) {
  if (titlePlayerID.empty()) {
    Log::Error("Empty string for titlePlayerID passed into GetPlayerFromCache");
    return false;
  }
  // A fetch of this id is under way: wait for it, then ask again.
  if (_profilesProcessing.contains(titlePlayerID)) {
    StartRoutine(WaitForAvatarProcessing(titlePlayerID, onSuccess, onFailure));
    return false;
  }
  if (auto it = _cache.find(titlePlayerID); it != _cache.end()) {
    if (onSuccess) onSuccess(it->second);
    return true;
  }
  // Marked before the post, so a second lookup made meanwhile waits instead of posting again.
  _profilesProcessing.insert(titlePlayerID);
  Log::Info("Getting profile model from server, titlePlayerID = '" + titlePlayerID + "'");
  engine::Ref<ProfileCache> self(this);
  GetEntityProfileRemote(
      titlePlayerID,
      [self, titlePlayerID, onSuccess](const EntityProfileBody& body) {
        if (!self) return;
        auto profile = std::make_shared<QuenzoProfile>(body);
        self->_cache[profile->TitlePlayerID()] = profile;
        // The profile is stored under the id in the reply, but the mark is cleared under the id
        // that was asked for. Both happen before onSuccess, so the callback can look the player up
        // again without waiting.
        self->_profilesProcessing.erase(titlePlayerID);
        if (onSuccess) onSuccess(profile);
      },
      [self, titlePlayerID, onFailure](const ErrorCodes::QuenzoError& error) {
        if (!self) return;
        Log::Error("Error Getting Players Account '" + titlePlayerID + "', error = " + error.ToString());
        // Without this the waiting routines for the id would loop forever.
        self->_profilesProcessing.erase(titlePlayerID);
        if (onFailure) onFailure(error);
      });
  return false;
}

// Takes its arguments by value because it outlives the call that started it. Once the mark is gone
// it asks again from the start: after a success it finds the cached profile, after a failure it
// begins a fetch of its own.
engine::Routine ProfileCache::WaitForAvatarProcessing(std::string titlePlayerID, ProfileCallback onSuccess,
                                                      FailureCallback onFailure) {
  while (_profilesProcessing.contains(titlePlayerID)) co_await engine::NextFrame();
  GetPlayerFromCache(titlePlayerID, onSuccess, onFailure);
}

void ProfileCache::GetEntityProfileRemote(const std::string& titlePlayerID,
                                          const std::function<void(const EntityProfileBody&)>& onSuccess,
                                          const FailureCallback& onFailure) {
  // This method touches no member of the cache, so its callbacks need no check that the component
  // still exists.
  nlohmann::ordered_json body{{"Entity", {{"Id", titlePlayerID}, {"Type", "title_player_account"}}}};
  platform::backend::BackendClient::Post(
      "/Profile/GetProfile", std::move(body), false,
      [onSuccess, onFailure](const nlohmann::ordered_json& data) {
        if (!data.is_object() || !data.contains("Profile") || !data["Profile"].is_object()) {
          Log::Error("[ProfileCache] A profile reply without its profile");
          if (onFailure) onFailure(ErrorCodes::QuenzoError(PlayFabErrorCode::JsonParseError, "no profile in reply"));
          return;
        }
        if (onSuccess) onSuccess(EntityProfileBody::FromJson(data["Profile"]));
      },
      [onFailure](const platform::backend::BackendError& e) {
        Log::Error(e.GenerateErrorReport());
        if (onFailure) onFailure(PlayfabUtils::ToQuenzoError(e));
      });
}

void ProfileCache::CacheProfilesRemote(const std::vector<std::string>& titlePlayerIDs,
                                       const ProfilesCallback& onSuccess, const BatchFailureCallback& onFailure) {
  nlohmann::ordered_json entities = nlohmann::ordered_json::array();
  for (const auto& id : titlePlayerIDs) {
    entities.push_back({{"Id", id}, {"Type", "title_player_account"}});
    _profilesProcessing.insert(id);
  }
  engine::Ref<ProfileCache> self(this);
  // Used by both outcomes. Erasing an id that is no longer in the set does nothing, so ids already
  // released in the loop below may be released again.
  const auto release = [self, titlePlayerIDs] {
    if (!self) return;
    for (const auto& id : titlePlayerIDs) self->_profilesProcessing.erase(id);
  };
  platform::backend::BackendClient::Post(
      "/Profile/GetProfiles", nlohmann::ordered_json{{"Entities", std::move(entities)}}, false,
      [self, release, onSuccess](const nlohmann::ordered_json& data) {
        if (!self) return;
        std::vector<std::shared_ptr<QuenzoProfile>> profiles;
        // A reply that is no object or has no "Profiles" key counts as an empty list: onSuccess
        // then gets an empty vector.
        const auto list = data.is_object() ? data.value("Profiles", nlohmann::ordered_json::array())
                                           : nlohmann::ordered_json::array();
        for (const auto& item : list) {
          if (!item.is_object()) continue;
          auto profile = std::make_shared<QuenzoProfile>(EntityProfileBody::FromJson(item));
          // A profile without a title id has no key to be cached under. If A, B and C were asked
          // for and A and C come back, the vector holds two profiles and release() frees B.
          if (profile->TitlePlayerID().empty()) continue;
          self->_profilesProcessing.erase(profile->TitlePlayerID());
          self->_cache[profile->TitlePlayerID()] = profile;
          profiles.push_back(std::move(profile));
        }
        // Players the service did not return are released too; a later request fetches them.
        release();
        if (onSuccess) onSuccess(profiles);
      },
      [release, onFailure](const platform::backend::BackendError& e) {
        Log::Error(e.GenerateErrorReport());
        release();
        if (onFailure) onFailure(static_cast<PlayFabErrorCode>(e.Error));
      });
}

// Refreshes an existing entry in place, so holders of the shared pointer and subscribers to its
// event see the update. The fetch paths above put a new object in the map instead.
std::shared_ptr<QuenzoProfile> ProfileCache::AddEntityProfileToCache(const EntityProfileBody& body) {
  const std::string& id = body.Lineage.TitlePlayerAccountId;
  auto it = _cache.find(id);
  if (it != _cache.end() && it->second) {
    it->second->Refresh(body);
  } else {
    // Covers both a missing entry and one whose pointer is null.
    it = _cache.insert_or_assign(id, std::make_shared<QuenzoProfile>(body)).first;
  }
  Log::Info("Added EntityProfile '" + it->second->DisplayName() + "'(" + it->second->TitlePlayerID() +
            ") to profile cache");
  return it->second;
}

}  // namespace Quenzo
