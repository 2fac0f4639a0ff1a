#pragma once
// The player's profile objects on the backend entity, kept on the device too.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "data/JsonValues.h"
#include "data/RecordMembers.h"

namespace Quenzo::ClientServerShared {

struct JsonSerializerSettings;

class ProfileEntityData {
 public:
  static constexpr std::string_view PLAYFAB_KEY = "data";

  RecordDateTime LastUpdated;
  RecordDateTime LastWrittenToDisk;
  Text EquipedCharacter;

  std::string ToJson() const;
  // Throws JsonReadError on text that is not this record.
  static std::shared_ptr<ProfileEntityData> FromJson(std::string_view text);
  static std::shared_ptr<ProfileEntityData> DeepCopy(const ProfileEntityData& data);
  // A new object per call; all share this record's one contract rule.
  static std::shared_ptr<JsonSerializerSettings> GetJsonSerializerSettings();

  static constexpr auto Members() {
    return MemberTable(Field("LastUpdated", &ProfileEntityData::LastUpdated),
                       Field("LastWrittenToDisk", &ProfileEntityData::LastWrittenToDisk),
                       Field("EquipedCharacter", &ProfileEntityData::EquipedCharacter));
  }
};

class ReadOnlyEntityData {
 public:
  static constexpr std::string_view PLAYFAB_KEY = "readonly";

  RecordDateTime LastUpdated;
  Text DisplayName = "Player";
  Text AvatarURL;
  int PlayerLevel = 1;

  std::string ToJson() const;
  static std::shared_ptr<ReadOnlyEntityData> FromJson(std::string_view text);
  static std::shared_ptr<JsonSerializerSettings> GetJsonSerializerSettings();

  static constexpr auto Members() {
    return MemberTable(
        Field("LastUpdated", &ReadOnlyEntityData::LastUpdated), Field("DisplayName", &ReadOnlyEntityData::DisplayName),
        Field("AvatarURL", &ReadOnlyEntityData::AvatarURL), Field("PlayerLevel", &ReadOnlyEntityData::PlayerLevel));
  }
};

}  // namespace Quenzo::ClientServerShared
