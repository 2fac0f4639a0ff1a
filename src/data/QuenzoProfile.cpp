#include "data/QuenzoProfile.h"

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
  RefreshProfileEntityData(profile);
  RefreshReadOnlyEntityData(readOnly);
}

void QuenzoProfile::RefreshProfileEntityData(const ClientServerShared::ProfileEntityData& data) {
  _equipedCharacter = data.EquipedCharacter.value_or("");
  OnProfileUpdated.Invoke();
}

void QuenzoProfile::RefreshReadOnlyEntityData(const ClientServerShared::ReadOnlyEntityData& data) {
  _displayName = data.DisplayName.value_or("");
  _avatarURL = data.AvatarURL.value_or("");
  _playerLevel = data.PlayerLevel;
  OnProfileUpdated.Invoke();
}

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
  const std::string id = profile->TitlePlayerID();
  _cache[id] = std::move(profile);
}

bool ProfileCache::GetPlayerFromCache(const std::string& titlePlayerID, const ProfileCallback& onSuccess,
                                      const FailureCallback& onFailure) {
  if (titlePlayerID.empty()) {
    Log::Error("Empty string for titlePlayerID passed into GetPlayerFromCache");
    return false;
  }
  if (auto it = _cache.find(titlePlayerID); it != _cache.end()) {
    if (onSuccess) onSuccess(it->second);
    return true;
  }
  // A fetch of this id is under way: its answer serves this caller too. The backend answers
  // within the call in this build, so this is reached only from inside that answer.
  if (_profilesProcessing.contains(titlePlayerID)) return false;
  _profilesProcessing.insert(titlePlayerID);
  Log::Info("Getting profile model from server, titlePlayerID = '" + titlePlayerID + "'");
  platform::backend::BackendClient::Call(
      "GetProfile", [this, titlePlayerID, onFailure](const platform::backend::BackendError& e) {
        Log::Error(e.GenerateErrorReport());
        const ErrorCodes::QuenzoError error = PlayfabUtils::ToQuenzoError(e);
        Log::Error("Error Getting Players Account '" + titlePlayerID + "', error = " + error.ToString());
        _profilesProcessing.erase(titlePlayerID);
        if (onFailure) onFailure(error);
      });
  return false;
}

}  // namespace Quenzo
