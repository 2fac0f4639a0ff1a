/*
 * Builds profile, friend and entity records from backend JSON without rejecting bad input. Each
 * FromJson checks a key's presence and type before reading it, so a missing or mistyped value
 * leaves its field empty or at its default. FriendInfo hands its nested profile to
 * PlayerProfileModel.
 */
#include "data/SocialRecords.h"

#include <nlohmann/json.hpp>

namespace Quenzo {

namespace {

std::optional<std::string> OptText(const nlohmann::ordered_json& j, const char* key) {
  // The order matters: operator[] on a const object requires the key to exist, so contains has to
  // come first.
  if (!j.is_object() || !j.contains(key) || !j[key].is_string()) return std::nullopt;
  return j[key].get<std::string>();
}

// Merges missing, mistyped and empty into ""; use OptText where absence must stay visible.
std::string Text(const nlohmann::ordered_json& j, const char* key) { return OptText(j, key).value_or(""); }

}  // namespace

PlayerProfileModel PlayerProfileModel::FromJson(const nlohmann::ordered_json& json) {
  PlayerProfileModel p;
  p.PlayerId = Text(json, "PlayerId");
  p.TitleId = Text(json, "TitleId");
  p.DisplayName = OptText(json, "DisplayName");
  p.AvatarUrl = OptText(json, "AvatarUrl");
  if (json.is_object() && json.contains("LastLogin") && json["LastLogin"].is_number_integer())
    p.LastLogin = json["LastLogin"].get<int64_t>();
  if (json.is_object() && json.contains("Tags") && json["Tags"].is_array()) {
    // Set before the loop, so an empty array gives an empty list while a missing key leaves Tags
    // unset.
    p.Tags.emplace();
    for (const auto& tag : json["Tags"])
      if (tag.is_object()) p.Tags->push_back(TagModel{Text(tag, "TagValue")});
  }
  return p;
}

FriendInfo FriendInfo::FromJson(const nlohmann::ordered_json& json) {
  FriendInfo f;
  f.FriendPlayFabId = Text(json, "FriendPlayFabId");
  if (json.is_object() && json.contains("Tags") && json["Tags"].is_array()) {
    f.Tags.emplace();
    // Tags are plain strings here, not objects as in the profile; other elements are skipped.
    for (const auto& tag : json["Tags"])
      if (tag.is_string()) f.Tags->push_back(tag.get<std::string>());
  }
  if (json.is_object() && json.contains("Profile") && json["Profile"].is_object())
    f.Profile = PlayerProfileModel::FromJson(json["Profile"]);
  return f;
}

EntityProfileBody EntityProfileBody::FromJson(const nlohmann::ordered_json& json) {
  EntityProfileBody b;
  if (json.is_object() && json.contains("Lineage") && json["Lineage"].is_object()) {
    b.Lineage.MasterPlayerAccountId = Text(json["Lineage"], "MasterPlayerAccountId");
    b.Lineage.TitlePlayerAccountId = Text(json["Lineage"], "TitlePlayerAccountId");
  }
  b.AvatarUrl = Text(json, "AvatarUrl");
  if (json.is_object() && json.contains("Objects") && json["Objects"].is_object()) {
    b.Objects.emplace();
    // An entry without a text EscapedDataObject still keeps its name, mapped to "".
    for (const auto& [name, object] : json["Objects"].items()) (*b.Objects)[name] = Text(object, "EscapedDataObject");
  }
  return b;
}

}  // namespace Quenzo
