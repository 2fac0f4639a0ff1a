#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "config/ConfigAsset.h"

namespace Quenzo {

// One clan badge: a background and an icon (sprite names), both shining when `Shiny`.
class ClanBadgeConfig : public ConfigAsset {
 public:
  std::string BadgeID;
  std::string ClanBackground;
  std::string ClanIcon;
  bool Shiny = false;

  static std::shared_ptr<ClanBadgeConfig> FromJson(const nlohmann::json& j);
};

}  // namespace Quenzo
