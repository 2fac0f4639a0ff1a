#include "config/SplitterBallV2SkillElementConfig.h"

#include "config/ConfigAssets.h"
#include "config/CustomProjectileConfigs.h"

namespace Quenzo {

void SplitterBallV2SkillElementConfig::Read(const nlohmann::json& j) {
  SkillElement::Read(j);
  using namespace ConfigJson;
  Get(j, "BasePercentageChanceToSplit", _basePercentageChanceToSplit);
  Get(j, "PercentToIncreasePerLevel", _percentToIncreasePerLevel);
  Get(j, "NumberOfClonesToSpawn", _numberOfClonesToSpawn);
  Get(j, "ScaleReductionPerSplit", _scaleReductionPerSplit);
  Get(j, "AngleArcSizeToAddOnSplit", _angleArcSizeToAddOnSplit);
  GetRef(j, "SplitterBallCustomProjectilesConfig", _splitterBallCustomProjectileConfig);
  Get(j, "UseRandomChanceToSplit", _useRandomChanceTosplit);
  Get(j, "NumberOfBouncesUntilSplit", _numberOfBouncesUntilSplit);
}

}  // namespace Quenzo
