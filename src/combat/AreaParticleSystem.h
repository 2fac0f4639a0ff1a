#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

// A particle area that shows an area effect (the gas cloud is one kind).
class AreaParticleSystem : public engine::Component {
 public:
  virtual void SetRadius(float radius) = 0;
  virtual void EmitParticles() = 0;
  virtual void StopEmittingParticles() = 0;
};

}  // namespace Quenzo
