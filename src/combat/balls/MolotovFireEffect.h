#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace Quenzo {

class GasAreaParticles;

// The molotov's burning puddle: it fades in, its fire shrinks from 130 % to its size, burns
// for the given time, then fades, shrinks away and tells its user it has ended.
class MolotovFireEffect : public engine::Component {
 public:
  // ---------------------------------------------------------------- set on the object template
  std::vector<engine::Ref<GasAreaParticles>> _particles;
  engine::Ref<engine::Renderer> _puddleRenderer;

  float TimeBeforeIgnitingPuddle() const { return _timeBeforeIgnitingPuddle; }
  float CurrentRadius() const { return _currentRadius; }

  void OnDisable() override;

  void PlayParticles(float radius, float duration, std::function<void()> particlesEndedAction);
  void FadePuddle(float targetAlpha, float fadeTime);
  void FadeFireParticles(float startRadius, float targetRadius, float duration, float startDelay,
                         std::function<void()> onComplete);
  void StopFireEffect();
  void ShrinkParticleObject();
  void StopParticles();
  void SetParticlesRadius(float radius);

 private:
  engine::Routine BurnRoutine(float duration);

  float _timeBeforeIgnitingPuddle = 0.1f;
  float _currentRadius = 0;
  std::function<void()> _particlesEndedAction;
  engine::RoutineHandle _burn;
};

}  // namespace Quenzo
