#pragma once
// Public views of players and the one cache they are shared through.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/EntityRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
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

  void Init(ProfileService* service);
  ProfileService* Service() const { return _profileService.Get(); }

  void AddQuenzoProfileToCache(std::shared_ptr<QuenzoProfile> profile);
  // True only when the profile was cached and `onSuccess` ran before the return. An empty
  // id is an error line and no callback.
  bool GetPlayerFromCache(const std::string& titlePlayerID, const ProfileCallback& onSuccess,
                          const FailureCallback& onFailure);

 private:
  engine::Ref<ProfileService> _profileService;
  std::map<std::string, std::shared_ptr<QuenzoProfile>> _cache;
  std::set<std::string> _profilesProcessing;
};

}  // namespace Quenzo
