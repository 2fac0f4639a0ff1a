#pragma once
#include <string>

#include "config/ConfigRecord.h"

namespace Quenzo {

// One clan badge: a background and an icon (sprite names), both shining when `Shiny`. Kept
// inline in the badge catalogue.
class ClanBadgeConfig {
 public:
  std::string BadgeID;
  std::string ClanBackground;
  std::string ClanIcon;
  bool Shiny = false;

  static constexpr auto Members() {
    using R = ClanBadgeConfig;
    return MemberTable(Field("BadgeID", &R::BadgeID), Field("ClanBackground", &R::ClanBackground),
                       Field("ClanIcon", &R::ClanIcon), Field("Shiny", &R::Shiny));
  }
};

}  // namespace Quenzo
