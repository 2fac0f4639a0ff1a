#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quenzo {

class Damageable;

// A pooled status-effect visual bound to its sufferer while a status state lasts. The
// burning and frozen looks derive from it; the base shows nothing.
class DSEffect : public engine::Component {
 public:
  virtual void Init(Damageable& sufferer);
  // The look starts to die away (particles stop emitting); the sufferer keeps its materials.
  virtual void EndVFX() {}
  // The state ended; the visual goes back to the pool right after.
  virtual void Despawned() { _running = false; }

  Damageable* Sufferer() const { return _damageable.Get(); }
  bool Running() const { return _running; }

 protected:
  engine::Ref<Damageable> _damageable;
  bool _running = false;
};

}  // namespace Quenzo
