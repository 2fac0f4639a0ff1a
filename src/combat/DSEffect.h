#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

class Damageable;

// A pooled status-effect visual bound to its sufferer while a status state lasts. The
// burning and frozen looks derive from it; the base shows nothing.
class DSEffect : public engine::Component {
 public:
  virtual void Init(Damageable& sufferer) { (void)sufferer; }
  // The state ended; the visual goes back to the pool right after.
  virtual void Despawned() {}
};

}  // namespace Quenzo
