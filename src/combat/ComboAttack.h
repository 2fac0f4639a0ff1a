#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace Quenzo {

class ComboAttackConfig;

// Rewards many ball hits in one turn: each time the turn's hits pass a rising threshold the
// combo strikes once. Sits on the character; its count of strikes restarts every turn.
class ComboAttack : public engine::Component {
 public:
  // ---------------------------------------------------------------- set on the character
  std::shared_ptr<ComboAttackConfig> _comboAttackConfig;

  virtual void Init();
  // A ball of the new meta hit something.
  virtual void MadeHit();
  virtual void Attack() {}
  // A new turn: the thresholds start again from the first.
  void Reset() { _timesAttacked = 0; }

  int TimesAttacked() const { return _timesAttacked; }
  // The hits of the turn the next strike needs to pass.
  int NextThreshold() const;

 private:
  int _timesAttacked = 0;
};

}  // namespace Quenzo
