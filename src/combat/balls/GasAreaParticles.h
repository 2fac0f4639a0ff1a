#pragma once
#include "combat/AreaParticleSystem.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Quenzo {

// Fire or gas particles over an area: their shape's radius and their emission grow with
// the area's radius, from what the template first had at radius 1.
class GasAreaParticles : public AreaParticleSystem {
 public:
  // Set on the object template.
  engine::Ref<engine::ParticleSystem> _particles;

  void SetRadius(float radius) override;
  void EmitParticles() override;
  void StopEmittingParticles() override;

 private:
  bool _initialised = false;
  float _initialRateOverTime = 0;
  float _initialRadius = 1;
};

}  // namespace Quenzo
