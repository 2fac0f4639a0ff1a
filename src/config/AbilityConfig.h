/*
 * Describes one ability as an item with a price, a cooldown and a video clip, loaded and saved
 * through its member table.
 */
#pragma once
#include <string>

#include "config/ConfigRecord.h"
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
  void Write(nlohmann::ordered_json& j) const override;

  // Read and Write both work from this table: a new field must be listed here or it is neither
  // loaded nor saved.
  static constexpr auto Members() {
    return Extend(ItemConfig::Members(), Field("HardCurrencyCost", &AbilityConfig::HardCurrencyCost),
                  Field("HasCooldown", &AbilityConfig::HasCooldown),
                  Field("CoolDownTime", &AbilityConfig::CoolDownTime),
                  Field("AbilityVideoClip", &AbilityConfig::AbilityVideoClip));
  }
};

}  // namespace Quenzo
