#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Quenzo {

struct PinataConfig;

// One pinata hanging from its rope: its body falls and swings, its model shakes when hit,
// and it bursts when its health runs out. The rope keeps the body within its length of the
// anchor until the burst cuts it.
class PinataObject : public engine::Component {
 public:
  static constexpr float cRopeLength = 3.5f;

  engine::Ref<engine::Transform> _body;
  engine::Ref<engine::Transform> _model;
  engine::Ref<engine::Rigidbody> _rigidBody;
  engine::Ref<engine::Rigidbody> _ropeAnchor;
  engine::Ref<engine::ParticleSystem> _hitVFX, _explodeVFX, _upgradeVFX, _upgradeRaysVFX, _upgradeExplodeVFX;

  // A pinata of that configuration under `parent`, at `localPosition`, with its health.
  static PinataObject* Create(engine::Transform& parent, const PinataConfig& config, engine::Vector3 localPosition);

  void FixedUpdate() override;
  void Init(float health) { _health = health; }
  void Shake();
  void Hit();
  void Explode();
  void CutRope() { _ropeAttached = false; }

  float Health() const { return _health; }
  bool Exploded() const { return _exploded; }
  bool RopeAttached() const { return _ropeAttached; }

 private:
  float _health = 1;
  bool _exploded = false;
  bool _ropeAttached = true;
};

}  // namespace Quenzo
