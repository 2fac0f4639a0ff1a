#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace Quenzo {

// A healer's glow while it casts its heal.
class EnemyHealSpellHelper : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> _healEffect;

  void PlayHealEffect();
  int TimesPlayed() const { return _timesPlayed; }

 private:
  int _timesPlayed = 0;
};

}  // namespace Quenzo
