#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

class Damageable;

// The entry effect the section spawner places with a newcomer. The effects themselves
// belong to the presentation, which derives its effects from this.
class SpawnEffectBase : public engine::Component {
 public:
  virtual void AssignDamageable(Quenzo::Damageable& damageable) = 0;
};

}  // namespace Quenzo
