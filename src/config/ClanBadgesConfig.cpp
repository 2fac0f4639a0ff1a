/*
 * Finds a clan's badge by scanning the list in order, skipping null entries, and builds the badge
 * catalogue from JSON through the shared record reader.
 */
#include "config/ClanBadgesConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

std::shared_ptr<ClanBadgeConfig> ClanBadgesConfig::GetClanBadgeFromID(const std::string& badgeID) const {
  for (const auto& badge : ClanBadges)
    if (badge && badge->BadgeID == badgeID) return badge;
  return DefaultBadgeConfig;
}

std::shared_ptr<ClanBadgesConfig> ClanBadgesConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<ClanBadgesConfig>(j);
}

}  // namespace Quenzo
