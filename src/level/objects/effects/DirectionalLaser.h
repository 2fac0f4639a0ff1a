#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ShaderProperties.h"

namespace engine {
class GameObject;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace Quenzo {

// A laser beam along the object's forward that stops where it meets the level's bounds,
// with a hit effect at its end; its textures repeat with its length.
class DirectionalLaser : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  // The beam stays where it is from now on and its particles stop.
  void DisablePrepare();

  engine::Ref<engine::GameObject> _hitEffect;
  float _hitOffset = 0;
  bool _useLaserRotation = false;
  float _maxLength = 10;
  float _mainTextureLength = 1;
  float _noiseTextureLength = 1;
  bool _laserSaver = false;
  bool _updateSaver = false;
  engine::Vector4 _length{1, 1, 1, 1};
  std::vector<engine::Ref<engine::ParticleSystem>> _effects;
  std::vector<engine::Ref<engine::ParticleSystem>> _hit;
  engine::Ref<engine::LineRenderer> _laser;
};

}  // namespace Quenzo
