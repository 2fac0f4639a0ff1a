#pragma once
// One suggested clan of the service's reply; the field names are the JSON keys.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Quenzo::ClientServerShared::DTO {

struct ClanResultDTO {
  std::string ID;
  std::string ClanId;
  std::string Name;
  std::string Description;
  std::string BadgeID;
  std::string MemberCount;

  static ClanResultDTO FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Quenzo::ClientServerShared::DTO
