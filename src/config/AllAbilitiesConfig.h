#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/DamageKinds.h"

namespace Quenzo {

class AbilityConfig;

// The ability catalogue and the tuning values of the abilities. The game's code names
// "ability-bomb", "ability-rocket-clear-row", "ability-shield" and
// "ability-enemy-magic-attack".
class AllAbilitiesConfig : public ConfigAsset {
 public:
  std::vector<std::shared_ptr<AbilityConfig>> AllAbilityConfigs;
  int RowsOfRocketsToGive = 1;
  // Divisor of the character's maximum health giving one shield piece's health.
  int ShieldCharacterHealthDiminisher = 5;
  int MagicAttackCharacterAttackMultiplier = 10;
  int LineGuideSegmentAmountToAdd = 1;
  int LineGuideMaxSegments = 4;
  int DamageNeededForFullCharge = 50;
  AreaDamageType ChargedProjectileDamageType = AreaDamageType::Onetime;
  int ChargedDamageRadius = 5;
  int ChargedDamageAmount = 50;

  // First ability with that UniqueID, or null (no log).
  std::shared_ptr<AbilityConfig> GetAbilityConfigFromID(const std::string& id) const;

  static std::shared_ptr<AllAbilitiesConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(
        Field("AllAbilityConfigs", &AllAbilitiesConfig::AllAbilityConfigs),
        Field("RowsOfRocketsToGive", &AllAbilitiesConfig::RowsOfRocketsToGive),
        Field("ShieldCharacterHealthDiminisher", &AllAbilitiesConfig::ShieldCharacterHealthDiminisher),
        Field("MagicAttackCharacterAttackMultiplier", &AllAbilitiesConfig::MagicAttackCharacterAttackMultiplier),
        Field("LineGuideSegmentAmountToAdd", &AllAbilitiesConfig::LineGuideSegmentAmountToAdd),
        Field("LineGuideMaxSegments", &AllAbilitiesConfig::LineGuideMaxSegments),
        Field("DamageNeededForFullCharge", &AllAbilitiesConfig::DamageNeededForFullCharge),
        Field("ChargedProjectileDamageType", &AllAbilitiesConfig::ChargedProjectileDamageType),
        Field("ChargedDamageRadius", &AllAbilitiesConfig::ChargedDamageRadius),
        Field("ChargedDamageAmount", &AllAbilitiesConfig::ChargedDamageAmount));
  }
};

}  // namespace Quenzo
