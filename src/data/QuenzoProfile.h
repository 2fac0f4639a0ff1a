#pragma once
// Public views of players and the one cache they are shared through.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/EntityRecords.h"
#include "data/PlayerFriend.h"
#include "data/SocialRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/PlayFabError.h"
#include "foundation/QuenzoError.h"

namespace Quenzo {

class ProfileService;

// What the social screens show of one player. The local player's own profile is built from
// the stored entity records.
class QuenzoProfile {
 public:
  QuenzoProfile(std::string masterPlayerID, std::string titlePlayerID,
                const ClientServerShared::ProfileEntityData& profile,
                const ClientServerShared::ReadOnlyEntityData& readOnly);
  // Another player's profile from a fetched entity profile.
  explicit QuenzoProfile(const EntityProfileBody& body);

  // Re-reads a fetched entity profile: ids, avatar, then the "data" and "readonly" objects.
  void Refresh(const EntityProfileBody& body);
  void SetFriendData(const FriendInfo& info) { _playerFriend = std::make_shared<Quenzo::PlayerFriend>(info); }
  void RefreshProfileEntityData(const ClientServerShared::ProfileEntityData& data);
  void RefreshReadOnlyEntityData(const ClientServerShared::ReadOnlyEntityData& data);
  void UpdateAvatarURL(std::string url) { _avatarURL = std::move(url); }
  void SetClan(std::string clanID);
  void LeftClan();

  const std::string& MasterPlayerID() const { return _masterPlayerID; }
  const std::string& TitlePlayerID() const { return _titlePlayerID; }
  const std::string& DisplayName() const { return _displayName; }
  const std::string& AvatarURL() const { return _avatarURL; }
  int Level() const { return _playerLevel; }
  const std::string& EquipedCharacter() const { return _equipedCharacter; }
  const std::vector<std::string>& EquipedItems() const { return _equipedItems; }
  // The friend relation; null for a player who is no friend, invitee or inviter.
  const std::shared_ptr<Quenzo::PlayerFriend>& PlayerFriend() const { return _playerFriend; }
  bool HasFriendData() const { return _playerFriend != nullptr; }
  bool InClan() const { return _inClan; }
  const std::string& ClanID() const { return _clanID; }
  bool ReferralRewardClaimable() const { return _referalRewardClaimable; }
  const std::string& CountryCode() const { return _countryCode; }
  const std::string& ContinentCode() const { return _continentCode; }
  // The local player's own profile: same master id as the stored one.
  bool IsOurProfile() const;

  engine::Event<> OnProfileUpdated;

 private:
  std::string _masterPlayerID;
  std::string _titlePlayerID;
  std::string _displayName;
  std::string _avatarURL;
  int _playerLevel = 0;
  std::string _equipedCharacter;
  std::vector<std::string> _equipedItems;
  std::shared_ptr<Quenzo::PlayerFriend> _playerFriend;
  bool _inClan = false;
  std::string _clanID;
  bool _referalRewardClaimable = false;
  std::string _countryCode = "US";
  std::string _continentCode = "NA";
};

// Profiles by title player id, shared by every screen. Entries are added or replaced, never
// removed. A profile that is not cached is fetched from the backend, which offline always
// fails with a clear error.
class ProfileCache : public engine::Component {
 public:
  using ProfileCallback = std::function<void(const std::shared_ptr<QuenzoProfile>&)>;
  using FailureCallback = std::function<void(const ErrorCodes::QuenzoError&)>;
  using ProfilesCallback = std::function<void(const std::vector<std::shared_ptr<QuenzoProfile>>&)>;
  using BatchFailureCallback = std::function<void(PlayFabErrorCode)>;

  void Init(ProfileService* service);
  ProfileService* Service() const { return _profileService.Get(); }

  void AddQuenzoProfileToCache(std::shared_ptr<QuenzoProfile> profile);
  // True only when the profile was cached and `onSuccess` ran before the return. An empty
  // id is an error line and no callback.
  bool GetPlayerFromCache(const std::string& titlePlayerID, const ProfileCallback& onSuccess,
                          const FailureCallback& onFailure);
  // One fetch of a player's entity profile by title player id, not cached.
  void GetEntityProfileRemote(const std::string& titlePlayerID,
                              const std::function<void(const EntityProfileBody&)>& onSuccess,
                              const FailureCallback& onFailure);
  // One batch fetch; the profiles found replace any cached ones. Every requested id leaves
  // the processing set when the batch answers, found or not, and a failed batch says so
  // through `onFailure`, so nobody waits for it without end.
  void CacheProfilesRemote(const std::vector<std::string>& titlePlayerIDs, const ProfilesCallback& onSuccess,
                           const BatchFailureCallback& onFailure = nullptr);
  std::shared_ptr<QuenzoProfile> AddEntityProfileToCache(const EntityProfileBody& body);
  bool IsProcessing(const std::string& titlePlayerID) const { return _profilesProcessing.contains(titlePlayerID); }
  bool IsCached(const std::string& titlePlayerID) const { return _cache.contains(titlePlayerID); }

 private:
  engine::Routine WaitForAvatarProcessing(std::string titlePlayerID, ProfileCallback onSuccess,
                                          FailureCallback onFailure);

  engine::Ref<ProfileService> _profileService;
  std::map<std::string, std::shared_ptr<QuenzoProfile>> _cache;
  std::set<std::string> _profilesProcessing;
};

}  // namespace Quenzo
