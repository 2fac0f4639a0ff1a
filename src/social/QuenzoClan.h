/*
 * Holds one clan's identity, texts, chat channel and badge, filled in by a constructor and
 * afterwards only read. The accessors return references into the object, so they must not outlive
 * it. Which constructor ran decides which of the optional parts are present.
 */
#pragma once
// A clan as the client knows it: from the groups service's reply, or from a suggested clan.
#include <memory>
#include <string>

#include "foundation/EnumNames.h"

namespace Quenzo {

// A forward declaration is enough, since the class is held only through a shared_ptr.
class ClanBadgeConfig;

namespace ClientServerShared::DTO {
struct ClanResultDTO;
}

enum class ClanType { Open = 0, OnApplication = 1, Private = 2 };
QUENZO_ENUM_NAMES(ClanType, {{ClanType::Open, "Open"},
                             {ClanType::OnApplication, "OnApplication"},
                             {ClanType::Private, "Private"}})

// What the groups service answers for one group.
struct GetGroupResponse {
  std::string GroupId;
  std::string GroupName;
};

class QuenzoClan {
 public:
  explicit QuenzoClan(const GetGroupResponse& groupResponse);
  explicit QuenzoClan(const ClientServerShared::DTO::ClanResultDTO& dto);

  // Null for a clan built from a ClanResultDTO, so test it before use.
  const std::shared_ptr<GetGroupResponse>& GroupResponse() const { return _groupResponse; }
  const std::string& ClanID() const { return _clanID; }
  const std::string& ClanName() const { return _clanName; }
  const std::string& ClanDescription() const { return _clanDescription; }
  const std::string& ChannelID() const { return _channelID; }
  int MemberCount() const { return _memberCount; }
  const std::shared_ptr<Quenzo::ClanBadgeConfig>& ClanBadgeConfig() const { return _clanBadgeConfig; }

 private:
  std::shared_ptr<GetGroupResponse> _groupResponse;
  std::string _clanID;
  std::string _clanName;
  std::string _clanDescription;
  std::string _channelID;
  // Zero also stands for a count that was not given or could not be read.
  int _memberCount = 0;
  // The type is written with its namespace because the accessor of the same name hides it inside
  // the class.
  std::shared_ptr<Quenzo::ClanBadgeConfig> _clanBadgeConfig;
};

}  // namespace Quenzo
