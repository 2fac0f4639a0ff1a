#pragma once
// The backend's records of other players, as the friends list and the profile fetches
// deliver them: plain values, read from the service's JSON in one place.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Quenzo {

struct TagModel {
  std::string TagValue;
};

// A player's public profile as a friends-list entry carries it.
struct PlayerProfileModel {
  std::string PlayerId;
  std::string TitleId;
  std::optional<std::string> DisplayName;
  std::optional<std::string> AvatarUrl;
  // Seconds since 1970; none when the player never signed in.
  std::optional<int64_t> LastLogin;
  // None when the service sent no list at all.
  std::optional<std::vector<TagModel>> Tags;

  static PlayerProfileModel FromJson(const nlohmann::ordered_json& json);
};

// One entry of the friends list. The relation tags are "pending" (sent by us) and
// "unconfirmed" (sent to us); an accepted friend has none.
struct FriendInfo {
  std::string FriendPlayFabId;
  std::optional<std::vector<std::string>> Tags;
  std::optional<PlayerProfileModel> Profile;

  static FriendInfo FromJson(const nlohmann::ordered_json& json);
};

struct EntityLineage {
  std::string MasterPlayerAccountId;
  std::string TitlePlayerAccountId;
};

// A player's entity profile: the ids and the named entity objects as JSON text.
struct EntityProfileBody {
  EntityLineage Lineage;
  std::string AvatarUrl;
  // None when the profile carries no objects map.
  std::optional<std::map<std::string, std::string>> Objects;

  static EntityProfileBody FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Quenzo
