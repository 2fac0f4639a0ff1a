#pragma once
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Quenzo {

// Earned currency flying into its counter as a handful of icons: one leaves per frame, each
// drifts for a second where it was thrown, then closes on the counter; every landing pays
// its share into the count.
class CurrencyVFX : public engine::Component {
 public:
  using Callback = std::function<void(int)>;
  static constexpr float cDriftSeconds = 1, cLandDistance = 0.05f, cIconSize = 56;

  // A new effect over `layer`; it removes itself when its last icon has landed.
  static CurrencyVFX* Create(engine::Transform& layer, const std::string& sprite);

  // At least one icon per unit up to 10, one per ten units up to 20.
  static int ParticleCount(int gained);
  static int GainedPerParticle(int gained);

  // Starts the flight in the layer's units; returns the number of icons.
  int PlayVFXEearningCurrency(int newValue, int gained, engine::Vector2 start, engine::Vector2 target,
                              Callback onParticleComplete, Callback onComplete);
  void Update() override;

  int LiveParticles() const { return static_cast<int>(_particles.size()); }

 private:
  struct Particle {
    engine::Ref<engine::Image> icon;
    engine::Vector2 position, drift;
    float age = 0;
    bool whooshed = false;
  };
  void Emit();

  std::string _sprite;
  std::vector<Particle> _particles;
  engine::Vector2 _start, _target;
  int _count = 0, _emitted = 0;
  int _gained = 0, _gainedPerParticle = 0, _newValue = 0;
  bool _playing = false;
  std::minstd_rand _random{7};
  Callback OnParticleComplete, OnComplete;
};

}  // namespace Quenzo
