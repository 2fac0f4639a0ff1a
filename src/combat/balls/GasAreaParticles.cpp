/*
 * Scales a particle system to an area's radius and starts or stops it.
 */
#include "combat/balls/GasAreaParticles.h"

#include "engine/render/ParticleSystem.h"

namespace Quenzo {

void GasAreaParticles::SetRadius(float radius) {
  auto* ps = _particles.Get();
  if (!ps) return;
  // Read once, before the first write, so that calls do not compound: from a base of 1, radius 2
  // and then 3 gives 3, not 6.
  if (!_initialised) {
    _initialised = true;
    _initialRadius = ps->shape.radius;
    _initialRateOverTime = ps->emission.rateOverTime;
  }
  ps->shape.radius = _initialRadius * radius;
  ps->shape.radiusThickness = 1;
  ps->emission.rateOverTime = _initialRateOverTime * radius;
}

void GasAreaParticles::EmitParticles() {
  if (auto* ps = _particles.Get()) ps->Play();
}

void GasAreaParticles::StopEmittingParticles() {
  if (auto* ps = _particles.Get()) ps->Stop();
}

}  // namespace Quenzo
