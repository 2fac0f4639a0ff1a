#pragma once
#include "level/objects/Brick.h"

namespace Quenzo {

// A skull that bumps at every hit it survives and shakes after every roll.
class BrickSkeletonHead : public Brick {
 public:
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void PostRoll() override;
  void DressModel(engine::GameObject& model) override;
};

}  // namespace Quenzo
