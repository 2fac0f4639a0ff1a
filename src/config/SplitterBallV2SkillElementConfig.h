#pragma once
#include <memory>

#include "config/SkillElement.h"

namespace Quenzo {

class SplitterBallCustomProjectilesConfig;

// Settings of the chance-based splitter ball. The split chance itself comes from the skill
// card; the base chance and its growth are offered beside it.
class SplitterBallV2SkillElementConfig : public SkillElement {
 public:
  float BasePercentageChanceToSplit() const { return _basePercentageChanceToSplit; }
  float PercentToIncreasePerLevel() const { return _percentToIncreasePerLevel; }
  int NumberOfClonesToSpawn() const { return _numberOfClonesToSpawn; }
  float ScaleReductionPerSplit() const { return _scaleReductionPerSplit; }
  float AngleArcSizeToAddOnSplit() const { return _angleArcSizeToAddOnSplit; }  // degrees
  const std::shared_ptr<Quenzo::SplitterBallCustomProjectilesConfig>& SplitterBallCustomProjectilesConfig() const {
    return _splitterBallCustomProjectileConfig;
  }
  bool UseRandomChanceToSplit() const { return _useRandomChanceTosplit; }
  int NumberOfBouncesUntilSplit() const { return _numberOfBouncesUntilSplit; }

  void Read(const nlohmann::json& j) override;

 private:
  float _basePercentageChanceToSplit = 0;
  float _percentToIncreasePerLevel = 0.01f;
  int _numberOfClonesToSpawn = 2;
  float _scaleReductionPerSplit = 0.75f;
  float _angleArcSizeToAddOnSplit = 80;
  std::shared_ptr<Quenzo::SplitterBallCustomProjectilesConfig> _splitterBallCustomProjectileConfig;
  bool _useRandomChanceTosplit = true;
  int _numberOfBouncesUntilSplit = 2;
};

}  // namespace Quenzo
