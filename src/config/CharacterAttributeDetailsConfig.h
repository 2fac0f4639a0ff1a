#pragma once
#include <memory>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigJson.h"

namespace Quenzo {

// Icons and titles of the character attributes on the equipment and stats screens.
class CharacterAttributeDetailsConfig : public ConfigAsset {
 public:
  std::string HealthAttributeSprite, HealthAttributeTitleText;
  std::string AttackAttributeSprite, AttackAttributeTitleText;
  std::string CritialChanceAttributeSprite, CritialChanceAttributeTitle;
  std::string CritialChanceMultiplierAttributeSprite, CritialChanceMultiplierAttributeTitle;
  std::string InkDamageableStateBoostAttributeSprite, InkDamageableBoostAttributeTitle;
  std::string FireDamageableStateBoostAttributeSprite, FireDamageableBoostAttributeTitle;
  std::string FreezeDamageableStateBoostAttributeSprite, FreezeDamageableBoostAttributeTitle;
  std::string PoisonDamageableStateBoostAttributeSprite, PoisonDamageableBoostAttributeTitle;
  std::string WaterDamageableStateBoostAttributeSprite, WaterDamageableBoostAttributeTitle;

  static std::shared_ptr<CharacterAttributeDetailsConfig> FromJson(const nlohmann::json& j);
};

}  // namespace Quenzo
