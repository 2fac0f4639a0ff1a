#include "config/CharacterAttributeDetailsConfig.h"

namespace Quenzo {

std::shared_ptr<CharacterAttributeDetailsConfig> CharacterAttributeDetailsConfig::FromJson(const nlohmann::json& j) {
  auto c = std::make_shared<CharacterAttributeDetailsConfig>();
  using ConfigJson::Get;
#define QUENZO_READ(field) Get(j, #field, c->field)
  QUENZO_READ(HealthAttributeSprite);
  QUENZO_READ(HealthAttributeTitleText);
  QUENZO_READ(AttackAttributeSprite);
  QUENZO_READ(AttackAttributeTitleText);
  QUENZO_READ(CritialChanceAttributeSprite);
  QUENZO_READ(CritialChanceAttributeTitle);
  QUENZO_READ(CritialChanceMultiplierAttributeSprite);
  QUENZO_READ(CritialChanceMultiplierAttributeTitle);
  QUENZO_READ(InkDamageableStateBoostAttributeSprite);
  QUENZO_READ(InkDamageableBoostAttributeTitle);
  QUENZO_READ(FireDamageableStateBoostAttributeSprite);
  QUENZO_READ(FireDamageableBoostAttributeTitle);
  QUENZO_READ(FreezeDamageableStateBoostAttributeSprite);
  QUENZO_READ(FreezeDamageableBoostAttributeTitle);
  QUENZO_READ(PoisonDamageableStateBoostAttributeSprite);
  QUENZO_READ(PoisonDamageableBoostAttributeTitle);
  QUENZO_READ(WaterDamageableStateBoostAttributeSprite);
  QUENZO_READ(WaterDamageableBoostAttributeTitle);
#undef QUENZO_READ
  return c;
}

}  // namespace Quenzo
