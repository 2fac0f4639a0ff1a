#include "config/AllAbilitiesConfig.h"

#include "config/AbilityConfig.h"
#include "config/ConfigAssets.h"

namespace Quenzo {

std::shared_ptr<AbilityConfig> AllAbilitiesConfig::GetAbilityConfigFromID(const std::string& id) const {
  for (const auto& ability : AllAbilityConfigs)
    if (ability && ability->UniqueID == id) return ability;
  return nullptr;
}

std::shared_ptr<AllAbilitiesConfig> AllAbilitiesConfig::FromJson(const nlohmann::json& j) {
  auto c = std::make_shared<AllAbilitiesConfig>();
  using namespace ConfigJson;
  GetRefs(j, "AllAbilityConfigs", c->AllAbilityConfigs);
  Get(j, "RowsOfRocketsToGive", c->RowsOfRocketsToGive);
  Get(j, "ShieldCharacterHealthDiminisher", c->ShieldCharacterHealthDiminisher);
  Get(j, "MagicAttackCharacterAttackMultiplier", c->MagicAttackCharacterAttackMultiplier);
  Get(j, "LineGuideSegmentAmountToAdd", c->LineGuideSegmentAmountToAdd);
  Get(j, "LineGuideMaxSegments", c->LineGuideMaxSegments);
  Get(j, "DamageNeededForFullCharge", c->DamageNeededForFullCharge);
  Get(j, "ChargedProjectileDamageType", c->ChargedProjectileDamageType);
  Get(j, "ChargedDamageRadius", c->ChargedDamageRadius);
  Get(j, "ChargedDamageAmount", c->ChargedDamageAmount);
  return c;
}

}  // namespace Quenzo
