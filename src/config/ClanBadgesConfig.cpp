#include "config/ClanBadgesConfig.h"

#include <nlohmann/json.hpp>

namespace Quenzo {

std::shared_ptr<ClanBadgeConfig> ClanBadgesConfig::GetClanBadgeFromID(const std::string& badgeID) const {
  for (const auto& badge : ClanBadges)
    if (badge && badge->BadgeID == badgeID) return badge;
  return DefaultBadgeConfig;
}

std::shared_ptr<ClanBadgesConfig> ClanBadgesConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<ClanBadgesConfig>();
  if (!j.is_object()) return config;
  if (j.contains("DefaultBadgeConfig")) config->DefaultBadgeConfig = ClanBadgeConfig::FromJson(j["DefaultBadgeConfig"]);
  if (j.contains("ClanBadges") && j["ClanBadges"].is_array())
    for (const auto& badge : j["ClanBadges"]) config->ClanBadges.push_back(ClanBadgeConfig::FromJson(badge));
  return config;
}

}  // namespace Quenzo
