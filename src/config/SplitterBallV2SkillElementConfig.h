/*
 * Holds the settings of one splitter ball level as private fields with getters. They are filled
 * through the member table, which Read and Write pass over in the source file, and there are no
 * setters.
 */
#pragma once
#include <memory>

#include "config/ConfigRecord.h"
#include "config/SkillElement.h"

namespace Quenzo {

// A declaration is enough here because the class is held and returned through shared_ptr; code
// that looks inside it must include its full header.
class SplitterBallCustomProjectilesConfig;

// Settings of the chance-based splitter ball. The split chance itself comes from the skill
// card; the base chance and its growth are offered beside it.
class SplitterBallV2SkillElementConfig : public SkillElement {
 public:
  SkillGrantKind GrantKind() const override { return SkillGrantKind::SplitterBall; }
  float BasePercentageChanceToSplit() const { return _basePercentageChanceToSplit; }
  float PercentToIncreasePerLevel() const { return _percentToIncreasePerLevel; }
  int NumberOfClonesToSpawn() const { return _numberOfClonesToSpawn; }
  float ScaleReductionPerSplit() const { return _scaleReductionPerSplit; }
  float AngleArcSizeToAddOnSplit() const { return _angleArcSizeToAddOnSplit; }  // degrees
  // The getter has the same name as the class it returns, which hides the class name inside this
  // scope. The Quenzo:: prefix here and on the field is what still reaches the type.
  const std::shared_ptr<Quenzo::SplitterBallCustomProjectilesConfig>& SplitterBallCustomProjectilesConfig() const {
    return _splitterBallCustomProjectileConfig;
  }
  bool UseRandomChanceToSplit() const { return _useRandomChanceTosplit; }
  int NumberOfBouncesUntilSplit() const { return _numberOfBouncesUntilSplit; }

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

 private:
  // Values from here down are those of a newly made element, before Read has run.
  float _basePercentageChanceToSplit = 0;
  float _percentToIncreasePerLevel = 0.01f;
  int _numberOfClonesToSpawn = 2;
  float _scaleReductionPerSplit = 0.75f;
  float _angleArcSizeToAddOnSplit = 80;
  std::shared_ptr<Quenzo::SplitterBallCustomProjectilesConfig> _splitterBallCustomProjectileConfig;
  bool _useRandomChanceTosplit = true;
  int _numberOfBouncesUntilSplit = 2;

 public:
  static constexpr auto Members() {
    // Starts from the base table so that ItemLevel and the other shared fields stay in the file.
    // The quoted names are the JSON keys and need not match the members: _useRandomChanceTosplit
    // is stored as "UseRandomChanceToSplit". Renaming a member is harmless, while renaming a key
    // changes the file format. The table also gives its users access to the private fields.
    return Extend(SkillElement::Members(),
                  Field("BasePercentageChanceToSplit", &SplitterBallV2SkillElementConfig::_basePercentageChanceToSplit),
                  Field("PercentToIncreasePerLevel", &SplitterBallV2SkillElementConfig::_percentToIncreasePerLevel),
                  Field("NumberOfClonesToSpawn", &SplitterBallV2SkillElementConfig::_numberOfClonesToSpawn),
                  Field("ScaleReductionPerSplit", &SplitterBallV2SkillElementConfig::_scaleReductionPerSplit),
                  Field("AngleArcSizeToAddOnSplit", &SplitterBallV2SkillElementConfig::_angleArcSizeToAddOnSplit),
                  Field("SplitterBallCustomProjectilesConfig",
                        &SplitterBallV2SkillElementConfig::_splitterBallCustomProjectileConfig),
                  Field("UseRandomChanceToSplit", &SplitterBallV2SkillElementConfig::_useRandomChanceTosplit),
                  Field("NumberOfBouncesUntilSplit", &SplitterBallV2SkillElementConfig::_numberOfBouncesUntilSplit));
  }
};

}  // namespace Quenzo
