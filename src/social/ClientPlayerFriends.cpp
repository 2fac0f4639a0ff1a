/*
 * Holds the player's friends, the open requests in both directions and the blocked ids. Refresh
 * fetches the friends list, ProcessFriendsList empties the lists and sorts the profiles back in by
 * status once the profile cache has delivered them, and then the channels are refreshed and
 * listeners told. Single actions go through RunFriendFunction, which changes the lists after the
 * cloud function has succeeded. Late replies are held off in two ways: `_alive` covers a destroyed
 * model and `_generation` a batch overtaken by a newer one. The blocked ids come separately, from
 * the player's read-only data.
 */
#include "social/ClientPlayerFriends.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/ClientPlayerInfo.h"
#include "data/PlayerFriend.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/ServerResponse.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "platform/backend/BackendClient.h"
#include "social/MessagingService.h"

namespace Quenzo {

using engine::Log;
using ErrorCodes::QuenzoError;
using Code = ClientServerShared::ErrorHandling::QuenzoErrorCode;

void ClientPlayerFriends::Init(ProfileService* profileService) { _profileService = profileService; }

void ClientPlayerFriends::Refresh(bool /*checkReferrals*/, const Success& onSuccess, const RefreshFailure& onFailure) {
  Log::Info("[Network] PlayfabRequest: GetFriendsListRequest");
  std::weak_ptr<bool> alive = _alive;
  platform::backend::BackendClient::Post(
      "/Client/GetFriendsList",
      nlohmann::ordered_json{{"IncludeSteamFriends", true},
                             {"IncludeFacebookFriends", false},
                             {"ProfileConstraints",
                              {{"ShowAvatarUrl", true},
                               {"ShowCreated", true},
                               {"ShowDisplayName", true},
                               {"ShowLastLogin", true},
                               {"ShowLocations", true},
                               {"ShowTags", true}}}},
      false,
      [this, alive, onSuccess, onFailure](const nlohmann::ordered_json& data) {
        if (alive.expired()) return;
        std::vector<FriendInfo> list;
        // A reply without a Friends array yields an empty list, which is then processed as a
        // player with no friends.
        if (data.is_object() && data.contains("Friends") && data["Friends"].is_array())
          for (const auto& entry : data["Friends"]) list.push_back(FriendInfo::FromJson(entry));
        ProcessFriendsList(list, [this, alive, onSuccess, onFailure](bool ok) {
          if (alive.expired()) return;
          // A batch that failed still ends the refresh, as a failure the screens can show.
          if (!ok) {
            if (onFailure) onFailure(PlayFabErrorCode::ConnectionError);
            return;
          }
          // By now the lists are filled, so the channels, the event's listeners and the caller, in
          // that order, see the new state.
          if (auto* messaging = Service<Messaging::MessagingService>::Get()) messaging->RefreshChannels();
          OnFriendsRefreshed.Invoke();
          if (onSuccess) onSuccess();
          // Set after the event and the callback, so during the first refresh both still read
          // GotInitialRequest() as false. A failed refresh does not change it.
          _gotInitialRequest = true;
        });
      },
      [onFailure](const platform::backend::BackendError& e) {
        Log::Error(e.GenerateErrorReport());
        if (onFailure) onFailure(static_cast<PlayFabErrorCode>(e.Error));
      });
}

engine::Routine ClientPlayerFriends::RefreshAndWait(bool checkReferrals, Success onSuccess, RefreshFailure onFailure) {
  // The flag is shared with the callbacks because they can outlive this routine's frame. The two
  // callbacks are taken by value for a similar reason: a reference could dangle once the routine
  // has been suspended.
  auto waiting = std::make_shared<bool>(true);
  auto* service = _profileService.Get();
  // The profile service's own model is preferred, so the refresh fills the lists CurrentFriends()
  // hands out even when called on another instance. Without a service or its model, this object is
  // refreshed.
  ClientPlayerFriends* model = service && service->ClientPlayerFriends() ? service->ClientPlayerFriends() : this;
  model->Refresh(
      checkReferrals,
      [waiting, onSuccess] {
        *waiting = false;
        if (onSuccess) onSuccess();
      },
      [waiting, onFailure](PlayFabErrorCode code) {
        *waiting = false;
        if (onFailure) onFailure(code);
      });
  while (*waiting) co_await engine::NextFrame();
}

void ClientPlayerFriends::ProcessReadOnlyData(const platform::backend::UserDataMap* data) {
  // Missing data or a missing key leaves the blocked ids as they are; a key that is present
  // replaces the whole list, even with an empty one.
  if (!data) return;
  auto it = data->find(std::string(cBlockedPlayersKey));
  if (it == data->end()) return;
  // Blank pieces (",," or a trailing comma) name nobody and are dropped.
  std::vector<std::string> ids;
  const std::string& value = it->second.Value;
  size_t start = 0;
  // For "a,,b" the pieces are "a" (0 to 1), a blank one at 2 that is dropped, and "b" (3 to 4),
  // where no comma is left and the loop ends. After a trailing comma `start` equals the size,
  // which `substr` still accepts and answers with an empty piece.
  while (start <= value.size()) {
    const size_t comma = value.find(',', start);
    const size_t end = comma == std::string::npos ? value.size() : comma;
    std::string piece = value.substr(start, end - start);
    if (piece.find_first_not_of(" \t") != std::string::npos) ids.push_back(std::move(piece));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  _blockedPlayerIDs = std::move(ids);
}

void ClientPlayerFriends::ProcessFriendsList(const std::vector<FriendInfo>& list,
                                             const std::function<void(bool)>& onComplete) {
  std::vector<std::string> ids;
  for (const auto& entry : list) {
    // The profile cache is asked by title account id, so a friend whose profile lacks that tag
    // cannot be looked up and is left out.
    if (entry.Profile && ProfileUtils::HasTitleIDTag(*entry.Profile))
      ids.push_back(ProfileUtils::GetTitleAccountID(*entry.Profile));
    else
      Log::Error("No TitleAccountID found for friend");
  }
  // Clearing comes before the early returns, so a player whose last friend is gone ends up with
  // empty lists.
  _friends.clear();
  _unconfirmedFriends.clear();
  _pendingFriends.clear();
  const int generation = ++_generation;
  if (ids.empty()) {
    if (onComplete) onComplete(true);
    return;
  }
  auto* cache = _profileService ? _profileService->ProfileCache() : nullptr;
  if (!cache) {
    Log::Error("[ClientPlayerFriends] No profile cache to build the friends' profiles with");
    if (onComplete) onComplete(false);
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  cache->CacheProfilesRemote(
      ids,
      [this, alive, generation, list, onComplete](const std::vector<ProfilePtr>& profiles) {
        if (alive.expired()) return;
        // Example: two refreshes overlap and their batches are numbered 1 and 2. When batch 1
        // answers, `_generation` is already 2, so it files nothing and cannot add its profiles a
        // second time. It still reports completion, so its caller is not left waiting.
        if (generation == _generation) {
          for (const auto& profile : profiles) {
            // The request went out by title id, but the friend records carry the master id, so
            // each profile is paired with its record by that id and not by position.
            auto entry = std::find_if(list.begin(), list.end(), [&](const FriendInfo& f) {
              return f.FriendPlayFabId == profile->MasterPlayerID();
            });
            if (entry == list.end()) {
              Log::Error("FriendInfo not found for cached profile, this should never happen!");
              continue;
            }
            // The record is attached before filing because RemoveBlockedUserFromLists and
            // OnlineFriends later read the relation from the profile.
            profile->SetFriendData(*entry);
            switch (ProfileUtils::GetFriendStatus(*entry)) {
              case FriendStatus::Unconfirmed:
                _unconfirmedFriends.push_back(profile);
                break;
              case FriendStatus::Pending:
                _pendingFriends.push_back(profile);
                break;
              case FriendStatus::Friend:
                // Accepted friends are keyed by master id, so a repeated profile replaces its
                // entry, while the two request lists keep arrival order.
                _friends[profile->MasterPlayerID()] = profile;
                break;
            }
          }
        }
        if (onComplete) onComplete(true);
      },
      [alive, onComplete](PlayFabErrorCode) {
        if (alive.expired()) return;
        // The cache's error code is dropped, as completion carries just a flag; Refresh reports
        // ConnectionError in its place. The lists were emptied before the batch began and are not
        // restored here.
        if (onComplete) onComplete(false);
      });
}

// Pending requests are the ones this player sent. Comparing ids and not pointers also matches
// another profile object of the same player.
bool ClientPlayerFriends::IsPendingFriend(const QuenzoProfile& profile) const {
  return std::any_of(_pendingFriends.begin(), _pendingFriends.end(),
                     [&](const ProfilePtr& p) { return p->MasterPlayerID() == profile.MasterPlayerID(); });
}

// Unconfirmed requests are the ones received, which AcceptFriendInvite turns into friends.
bool ClientPlayerFriends::IsUnconfirmedFriend(const QuenzoProfile& profile) const {
  return std::any_of(_unconfirmedFriends.begin(), _unconfirmedFriends.end(),
                     [&](const ProfilePtr& p) { return p->MasterPlayerID() == profile.MasterPlayerID(); });
}

bool ClientPlayerFriends::IsBlocked(const std::string& playerID) const {
  return std::find(_blockedPlayerIDs.begin(), _blockedPlayerIDs.end(), playerID) != _blockedPlayerIDs.end();
}

int ClientPlayerFriends::TotalRelations() const {
  // Open requests in both directions take up room beside the accepted friends.
  return static_cast<int>(_friends.size() + _unconfirmedFriends.size() + _pendingFriends.size());
}

void ClientPlayerFriends::SendFriendRequest(const std::string& playerID, const Success& onSuccess,
                                            const Failure& onFailure) {
  // With the limit at 25, 24 relations still pass (24 > 24 is false) and 25 are refused, for
  // example 20 friends, 3 received and 2 sent. This test comes first, so a full list reports the
  // limit even for the player's own id or a blocked one.
  if (TotalRelations() > MAX_FRIENDS - 1) {
    if (onFailure) onFailure(QuenzoError(Code::FriendLimitReached));
    return;
  }
  if (playerID == ClientPlayerInfo::MasterPlayerID()) {
    if (onFailure) onFailure(QuenzoError(Code::CannotAddYourselfAsFriend));
    return;
  }
  if (IsBlocked(playerID)) {
    if (onFailure) onFailure(QuenzoError(Code::PlayerOnBlockedList));
    return;
  }
  // No local effect: the new request shows up among the pending ones after the next refresh.
  RunFriendFunction("SendFriendRequest", "SendFriendRequest", playerID, LocalEffect::None, onSuccess, onFailure);
}

void ClientPlayerFriends::AddRefereeAsFriend(const std::string& playerID, const Success& onSuccess,
                                             const Failure& onFailure) {
  if (TotalRelations() > MAX_FRIENDS - 1) {
    if (onFailure) onFailure(QuenzoError(Code::FriendLimitReached));
    return;
  }
  // The log line and the cloud function carry different names here, so search the log for the
  // shorter one.
  RunFriendFunction("AddTwoFriends", "AddTwoFriendsOnReferral", playerID, LocalEffect::None, onSuccess, onFailure);
}

void ClientPlayerFriends::AcceptFriendInvite(const std::string& playerID, const Success& onSuccess,
                                             const Failure& onFailure) {
  // No limit test is needed: the received request already counts as a relation, and accepting
  // moves it between lists without changing the total.
  RunFriendFunction("AcceptFriendRequest", "AcceptFriendRequest", playerID, LocalEffect::Accept, onSuccess, onFailure);
}

void ClientPlayerFriends::RejectFriendRequest(const std::string& playerID, const Success& onSuccess,
                                              const Failure& onFailure) {
  // The lists are not touched here, so the request stays among the unconfirmed ones until a
  // refresh rebuilds them.
  RunFriendFunction("RejectFriendRequest", "RejectFriendRequest", playerID, LocalEffect::None, onSuccess, onFailure);
}

void ClientPlayerFriends::RemoveFriend(const std::string& playerID, const Success& onSuccess,
                                       const Failure& onFailure) {
  RunFriendFunction("RemoveFriend", "RemoveFriend", playerID, LocalEffect::Remove, onSuccess, onFailure);
}

void ClientPlayerFriends::RetractFriendInvite(const std::string& playerID, const Success& onSuccess,
                                              const Failure& onFailure) {
  RunFriendFunction("RetractFriendRequest", "RetractFriendRequest", playerID, LocalEffect::Retract, onSuccess,
                    onFailure);
}

void ClientPlayerFriends::RunFriendFunction(const char* logName, const char* functionName, const std::string& playerID,
                                            LocalEffect effect, const Success& onSuccess, const Failure& onFailure) {
  Log::Info(std::string("[Network] PlayfabRequest: ExecuteCloudScriptRequest(") + logName + ")");
  std::weak_ptr<bool> alive = _alive;
  CloudFunctions::Call(
      functionName, functionName, nlohmann::ordered_json{{"friendPlayFabId", playerID}},
      [this, alive, effect, playerID, onSuccess](const QuenzoServerResponse&) {
        if (alive.expired()) return;
        // The lists change only now, after the cloud function succeeded, so a failed call has
        // nothing to undo.
        switch (effect) {
          case LocalEffect::Accept: {
            auto found = std::find_if(_unconfirmedFriends.begin(), _unconfirmedFriends.end(),
                                      [&](const ProfilePtr& p) { return p->MasterPlayerID() == playerID; });
            // A refresh may have rebuilt the lists while the call ran. If the request is no longer
            // there, nothing moves, but the event is still raised.
            if (found != _unconfirmedFriends.end()) {
              // The pointer is copied first because erasing invalidates `found` and could release
              // the last owner of the profile.
              ProfilePtr profile = *found;
              std::erase_if(_unconfirmedFriends, [&](const ProfilePtr& p) { return p->MasterPlayerID() == playerID; });
              // The status must match the list the profile sits in, since
              // RemoveBlockedUserFromLists picks the list by status.
              if (profile->PlayerFriend()) profile->PlayerFriend()->UpdateFriendStatus(FriendStatus::Friend);
              _friends[profile->MasterPlayerID()] = profile;
            }
            OnFriendsRefreshed.Invoke();
            break;
          }
          case LocalEffect::Remove:
            _friends.erase(playerID);
            OnFriendsRefreshed.Invoke();
            break;
          case LocalEffect::Retract:
            // The match uses the id in the friend record, the same one ProcessFriendsList pairs
            // with the profile's master id.
            std::erase_if(_pendingFriends, [&](const ProfilePtr& p) {
              return p->PlayerFriend() && p->PlayerFriend()->Info().FriendPlayFabId == playerID;
            });
            // No event is raised for a retracted request; the caller learns of it through
            // `onSuccess`.
            break;
          case LocalEffect::None:
            break;
        }
        if (onSuccess) onSuccess();
      },
      [onFailure](const QuenzoError& error) {
        // The failure callback touches no member, so it runs even when the model is gone.
        if (onFailure) onFailure(error);
      });
}

void ClientPlayerFriends::RemoveBlockedUserFromLists(const ProfilePtr& profile) {
  if (!profile) return;
  const std::string id = profile->MasterPlayerID();
  // The id is added once however often the same player is blocked. This changes the local list
  // only and sends nothing.
  if (!IsBlocked(id)) _blockedPlayerIDs.push_back(id);
  if (const auto& relation = profile->PlayerFriend()) {
    switch (relation->Status()) {
      case FriendStatus::Pending:
        // Both request lists are searched by pointer, so the profile has to be the very object
        // they hold; an accepted friend is removed by id.
        std::erase(_pendingFriends, profile);
        break;
      case FriendStatus::Unconfirmed:
        std::erase(_unconfirmedFriends, profile);
        break;
      case FriendStatus::Friend:
        _friends.erase(id);
        break;
    }
  }
  // Raised even for a player without any relation, because the blocked ids may have changed.
  OnFriendsRefreshed.Invoke();
}

ClientPlayerFriends* CurrentFriends() {
  auto* profiles = Service<ProfileService>::Get();
  return profiles ? profiles->ClientPlayerFriends() : nullptr;
}

int ClientPlayerFriends::OnlineFriends() const {
  return static_cast<int>(std::count_if(_friends.begin(), _friends.end(), [](const auto& entry) {
    // An entry without a profile or a friend record counts as offline.
    return entry.second && entry.second->PlayerFriend() && entry.second->PlayerFriend()->OnlineNow();
  }));
}

}  // namespace Quenzo
