#pragma once
#include <string>

#include "config/ItemConfig.h"

namespace Quenzo {

// A stackable battle power fired from the battle bar.
class AbilityConfig : public ItemConfig {
 public:
  int HardCurrencyCost = 1;
  bool HasCooldown = false;
  float CoolDownTime = 3;  // seconds
  std::string AbilityVideoClip;

  void Read(const nlohmann::json& j) override;
};

}  // namespace Quenzo
