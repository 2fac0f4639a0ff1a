#pragma once
#include <memory>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

class AnalyticsConfig : public ConfigAsset {
 public:
  // The game's id on the event stream platform.
  int GameID = 0;

  static std::shared_ptr<AnalyticsConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() { return MemberTable(Field("GameID", &AnalyticsConfig::GameID)); }
};

}  // namespace Quenzo
