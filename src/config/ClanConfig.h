#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

// The range of the player level a new clan may ask of its members.
class ClanConfig : public ConfigAsset {
 public:
  int MaximumClanRequiredLevel = 10;
  int DefaultClanLevel = 0;

  static std::shared_ptr<ClanConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(Field("MaximumClanRequiredLevel", &ClanConfig::MaximumClanRequiredLevel),
                       Field("DefaultClanLevel", &ClanConfig::DefaultClanLevel));
  }
};

}  // namespace Quenzo
