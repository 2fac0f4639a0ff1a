#pragma once
#include <string>

#include "combat/ComboAttack.h"
#include "engine/core/Math.h"

namespace Quenzo {

// The combo's strike: a bolt hits the damageable nearest a random point of the board for a
// share of its starting health.
class LightningComboAttack : public ComboAttack {
 public:
  // ---------------------------------------------------------------- set on the character
  // The bolt's particle template.
  std::string _lightningEffect;
  float _zDistance = 10;

  void Attack() override;
  // The bolt from start to end, back to the pool after 5 s.
  void Strike(engine::Vector3 start, engine::Vector3 end);

 private:
  engine::Vector3 BoltEnd() const;
};

}  // namespace Quenzo
