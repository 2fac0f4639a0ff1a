#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace Quenzo {

// A beam drawn between two points of the world: a line whose scrolling textures tile with
// its length, its child effects playing while it is on, and a hit effect at its start. It
// draws only; it hurts nothing. Its user switches its object on, gives it its points and
// ends it with DisablePrepare.
class WorldLaser : public engine::Component {
 public:
  // Texture scales: x, y of "_MainTex", z, w of "_Noise".
  struct Scales {
    float x = 1, y = 1, z = 1, w = 1;
  };
  engine::Ref<engine::GameObject> _hitEffect;
  float _mainTextureLength = 1;
  float _noiseTextureLength = 1;

  void Start() override;
  void Update() override;
  void SetLaser(engine::Vector3 startPosition, engine::Vector3 endPosition);
  // Hides the beam for good and stops its effects (its texture scales are still written).
  void DisablePrepare();

  Scales Length() const { return _length; }
  engine::LineRenderer* Line() const { return _laser.Get(); }
  bool Ended() const { return _updateSaver; }

 private:
  bool _updateSaver = false;
  Scales _length;
  std::vector<engine::Ref<engine::ParticleSystem>> _effects, _hit;
  engine::Ref<engine::LineRenderer> _laser;
  engine::Vector3 _startPosition, _endPosition;
};

}  // namespace Quenzo
