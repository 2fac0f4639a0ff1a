/*
 * Answers clan lookups from a map held in memory and fills its gaps with a group request. A hit
 * runs the callback inside the call, while a miss runs it later from the reply, after the new clan
 * was stored under its own id. Clans the caller already holds can be put in directly with Add.
 */
#include "social/ClanCache.h"

#include <nlohmann/json.hpp>

#include "data/ServerResponse.h"
#include "engine/core/Log.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo {

using engine::Log;

bool ClanCache::GetClanFromCache(const std::string& clanID, const ClanCallback& onSuccess, const Failure& onFailure) {
  if (auto it = _cache.find(clanID); it != _cache.end()) {
    if (onSuccess) onSuccess(it->second);
    return true;
  }
  std::weak_ptr<bool> alive = _alive;
  GetClanFromServer(
      clanID,
      [this, alive, onSuccess](const GetGroupResponse& reply) {
        auto clan = std::make_shared<QuenzoClan>(reply);
        // The cache may be destroyed while the request runs, so `_cache` is touched only while it
        // lives. The caller gets the clan either way.
        if (!alive.expired()) _cache[clan->ClanID()] = clan;
        if (onSuccess) onSuccess(clan);
      },
      onFailure);
  return false;
}

void ClanCache::GetClanFromServer(const std::string& clanID,
                                  const std::function<void(const GetGroupResponse&)>& onComplete,
                                  const Failure& onFailure) {
  platform::backend::BackendClient::Post(
      "/Group/GetGroup", nlohmann::ordered_json{{"Group", {{"Id", clanID}, {"Type", "group"}}}}, false,
      [onComplete](const nlohmann::ordered_json& reply) {
        GetGroupResponse group;
        // `value` throws on anything but an object, so the type is tested first.
        if (reply.contains("Group") && reply["Group"].is_object()) group.GroupId = reply["Group"].value("Id", "");
        group.GroupName = reply.value("GroupName", "");
        if (onComplete) onComplete(group);
      },
      [onFailure](const platform::backend::BackendError& error) {
        Log::Error(error.GenerateErrorReport());
        if (onFailure) onFailure(PlayfabUtils::ToQuenzoError(error));
      });
}

void ClanCache::Add(const std::shared_ptr<QuenzoClan>& clan) {
  // A second clan with the same id replaces the first; holders of the old pointer keep the old
  // object.
  if (clan) _cache[clan->ClanID()] = clan;
}

}  // namespace Quenzo
