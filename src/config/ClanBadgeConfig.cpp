/*
 * Reads a clan badge leniently: a field that is missing or has the wrong type gets its empty or
 * false default.
 */
#include "config/ClanBadgeConfig.h"

#include <nlohmann/json.hpp>

namespace Quenzo {

std::shared_ptr<ClanBadgeConfig> ClanBadgeConfig::FromJson(const nlohmann::json& j) {
  auto badge = std::make_shared<ClanBadgeConfig>();
  if (!j.is_object()) return badge;
  auto text = [&j](const char* key) {
    // contains comes first because operator[] on a const object requires the key to exist.
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
  };
  badge->BadgeID = text("BadgeID");
  badge->ClanBackground = text("ClanBackground");
  badge->ClanIcon = text("ClanIcon");
  badge->Shiny = j.contains("Shiny") && j["Shiny"].is_boolean() && j["Shiny"].get<bool>();
  return badge;
}

}  // namespace Quenzo
