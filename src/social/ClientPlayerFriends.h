#pragma once
// The local player's friends: accepted friends, requests sent and received, and the ids
// the player has blocked, refreshed from the backend's friends list.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/SocialRecords.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/PlayFabError.h"
#include "foundation/QuenzoError.h"
#include "platform/backend/BackendRecords.h"

namespace Quenzo {

class ProfileService;
class QuenzoProfile;

class ClientPlayerFriends {
 public:
  using ProfilePtr = std::shared_ptr<QuenzoProfile>;
  using Success = std::function<void()>;
  using Failure = std::function<void(const ErrorCodes::QuenzoError&)>;
  using RefreshFailure = std::function<void(PlayFabErrorCode)>;

  static constexpr int MAX_FRIENDS = 25;
  static constexpr std::string_view cBlockedPlayersKey = "blocked-players";

  void Init(ProfileService* profileService);

  void Refresh(bool checkReferrals, const Success& onSuccess, const RefreshFailure& onFailure);
  engine::Routine RefreshAndWait(bool checkReferrals, Success onSuccess, RefreshFailure onFailure);
  void ProcessReadOnlyData(const platform::backend::UserDataMap* data);
  void ProcessFriendsList(const std::vector<FriendInfo>& list, const std::function<void(bool ok)>& onComplete);
  bool IsPendingFriend(const QuenzoProfile& profile) const;
  bool IsUnconfirmedFriend(const QuenzoProfile& profile) const;

  void SendFriendRequest(const std::string& playerID, const Success& onSuccess, const Failure& onFailure);
  void AddRefereeAsFriend(const std::string& playerID, const Success& onSuccess, const Failure& onFailure);
  void AcceptFriendInvite(const std::string& playerID, const Success& onSuccess, const Failure& onFailure);
  void RejectFriendRequest(const std::string& playerID, const Success& onSuccess, const Failure& onFailure);
  void RemoveFriend(const std::string& playerID, const Success& onSuccess, const Failure& onFailure);
  void RetractFriendInvite(const std::string& playerID, const Success& onSuccess, const Failure& onFailure);
  void RemoveBlockedUserFromLists(const ProfilePtr& profile);
  // Whole-id test: an id that only contains the asked one is another player.
  bool IsBlocked(const std::string& playerID) const;

  const std::map<std::string, ProfilePtr>& Friends() const { return _friends; }
  const std::vector<ProfilePtr>& UnconfirmedFriends() const { return _unconfirmedFriends; }
  const std::vector<ProfilePtr>& PendingFriends() const { return _pendingFriends; }
  const std::vector<std::string>& BlockedPlayerIDs() const { return _blockedPlayerIDs; }
  bool GotInitialRequest() const { return _gotInitialRequest; }
  bool HasFriends() const { return !_friends.empty(); }
  bool HasUnconfirmedFriends() const { return !_unconfirmedFriends.empty(); }
  bool HasPendingFriends() const { return !_pendingFriends.empty(); }
  int UnconfirmedFriendCount() const { return static_cast<int>(_unconfirmedFriends.size()); }
  int PendingFriendCount() const { return static_cast<int>(_pendingFriends.size()); }
  int TotalFriends() const { return static_cast<int>(_friends.size()); }
  // Friends online by the rows' own rule, so the count line and the rows agree.
  int OnlineFriends() const;

  engine::Event<> OnFriendsRefreshed;

 private:
  enum class LocalEffect { None, Accept, Remove, Retract };
  void RunFriendFunction(const char* logName, const char* functionName, const std::string& playerID, LocalEffect effect,
                         const Success& onSuccess, const Failure& onFailure);
  int TotalRelations() const;

  std::map<std::string, ProfilePtr> _friends;
  std::vector<ProfilePtr> _unconfirmedFriends;
  std::vector<ProfilePtr> _pendingFriends;
  std::vector<std::string> _blockedPlayerIDs;
  bool _gotInitialRequest = false;
  engine::Ref<ProfileService> _profileService;
  // Bumped by every rebuild, so a batch that answers after a newer rebuild files nothing.
  int _generation = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

 public:
  ~ClientPlayerFriends() { *_alive = false; }
};

// The signed-in player's friends model: null before the profile service or the model is there.
ClientPlayerFriends* CurrentFriends();

}  // namespace Quenzo
