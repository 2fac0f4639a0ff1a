/*
 * Builds a clan from one of two sources and reads the suggested-clan record from JSON. A record
 * passes through ClanResultDTO::FromJson as plain texts first; the clan's constructor then turns
 * the count into a number and looks up the badge. Both constructors derive the chat channel from
 * the clan's id.
 */
#include "social/QuenzoClan.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "config/ClanBadgesConfig.h"
#include "config/ConfigFinder.h"
#include "social/ClanResultDTO.h"
#include "social/SharedMessagingUtils.h"

namespace Quenzo {

namespace {
// The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12" and an
// overflowing value give 0.
int ParseCount(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string ChannelOf(const std::string& clanID) {
  return ClientServerShared::Messaging::SharedMessagingUtils::GetClanChannelID(clanID);
}
}  // namespace

// This source brings no member count or badge, so they stay 0 and null.
QuenzoClan::QuenzoClan(const GetGroupResponse& groupResponse)
    : _groupResponse(std::make_shared<GetGroupResponse>(groupResponse)),
      _clanID(groupResponse.GroupId),
      _clanName(groupResponse.GroupName),
      _clanDescription("nothing.."),
      _channelID(ChannelOf(groupResponse.GroupId)) {}

QuenzoClan::QuenzoClan(const ClientServerShared::DTO::ClanResultDTO& dto)
    : _clanID(dto.ClanId),
      _clanName(dto.Name),
      _clanDescription(dto.Description),
      _channelID(ChannelOf(dto.ClanId)),
      _memberCount(ParseCount(dto.MemberCount)) {
  const auto* finder = ConfigFinder::Instance();
  // Without the configuration the badge stays null and the clan is still usable.
  if (const auto* badges = finder ? finder->ClanBadgesConfig() : nullptr)
    _clanBadgeConfig = badges->GetClanBadgeFromID(dto.BadgeID);
}

}  // namespace Quenzo

namespace Quenzo::ClientServerShared::DTO {

ClanResultDTO ClanResultDTO::FromJson(const nlohmann::ordered_json& json) {
  ClanResultDTO dto;
  if (!json.is_object()) return dto;
  // A missing or non-string value reads as empty text. A MemberCount sent as the number 12 is
  // therefore dropped and later counts as 0.
  auto text = [&json](const char* key) {
    return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : std::string();
  };
  dto.ID = text("ID");
  dto.ClanId = text("ClanId");
  dto.Name = text("Name");
  dto.Description = text("Description");
  dto.BadgeID = text("BadgeID");
  dto.MemberCount = text("MemberCount");
  return dto;
}

}  // namespace Quenzo::ClientServerShared::DTO
