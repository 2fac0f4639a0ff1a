#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace Quenzo {

// A timer shown in authoring scenes: it takes itself away as soon as the game runs (the
// game's flow exists).
class LevelTimer : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine WaitForGameRoutine();
};

// The finish line's effect; its template plays it.
class FinishLine : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> _vfx;
  void PlayVFX();
};

// Marks a gate's key in a template; no behaviour of its own.
class GateKey : public engine::Component {};

}  // namespace Quenzo
