#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Quenzo {

// The limp half of a figure's body. Its bodies have no joints in this engine, so the pelvis
// falls over as a stiff body about its feet, like a pole let go, away from the way the enemy
// faced, until it lies on the floor; gravity and the floor do the rest. It does nothing while
// its body is kinematic (the ragdoll off).
class EnemyRagdollTopple : public engine::Component {
 public:
  // A fall that starts this far from upright (degrees) gathers speed as a pole would.
  static constexpr float cStartTiltDegrees = 6.0f;
  // Lying: the fall stops turning here.
  static constexpr float cLyingDegrees = 84.0f;

  // The height of the figure's centre above its feet: the pole's length.
  float _centreHeight = 0.5f;

  void FixedUpdate() override;
  // Forgets a finished fall, for a body set upright again.
  void ResetFall() { _falling = false; }
  // How far the body leans from upright, in degrees.
  float TiltDegrees() const;

 private:
  bool _falling = false;
  engine::Vector3 _axis;
  float _spin = 0;
};

// Gives a figure's model its ragdoll: a kinematic body on the figure's "Body" joint on the
// "CharacterRagdoll" layer, a capsule round its drawn parts and the fall above. Returns the
// body (the enemy's pelvis), or none when the model has no such joint.
engine::Rigidbody* BuildEnemyRagdoll(engine::GameObject& model);

}  // namespace Quenzo
