#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

// A floating hit number over a damageable.
class HitPointUI : public engine::Component {
 public:
  // Fades the number out and gives it back to the pool.
  virtual void FadeHitPointAndDespawn();
};

}  // namespace Quenzo
