#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "config/ClanBadgeConfig.h"
#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

// The badges a clan can carry, and the one a clan without a known badge shows.
class ClanBadgesConfig : public ConfigAsset {
 public:
  std::shared_ptr<ClanBadgeConfig> DefaultBadgeConfig = std::make_shared<ClanBadgeConfig>();
  std::vector<std::shared_ptr<ClanBadgeConfig>> ClanBadges;

  // The first badge with that id (ordinal comparison), else the default one.
  std::shared_ptr<ClanBadgeConfig> GetClanBadgeFromID(const std::string& badgeID) const;

  static std::shared_ptr<ClanBadgesConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    using R = ClanBadgesConfig;
    return MemberTable(Field("DefaultBadgeConfig", &R::DefaultBadgeConfig), Field("ClanBadges", &R::ClanBadges));
  }
};

}  // namespace Quenzo
