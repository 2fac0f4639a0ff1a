/*
 * Throws the pieces of a broken bottle outwards from its centre and shrinks them away. Smash
 * brings each piece to its rest pose through Init, then hands it a velocity through Activate, so
 * the same pieces can be thrown again.
 */
#include "combat/balls/MolotovFracture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

void RigidbodyFractures::Init() {
  if (_initialised) {
    ResetToDefaultPosition();
    return;
  }
  if (auto* body = _rigidbody.Get()) body->SetIsKinematic(true);
  _initialScale = transform().localScale();
  _initialLocalPosition = transform().localPosition();
  _initialLocalRotation = transform().localRotation();
  _initialised = true;
}

void RigidbodyFractures::ResetToDefaultPosition() {
  transform().SetLocalPosition(_initialLocalPosition);
  transform().SetLocalScale(_initialScale);
  transform().SetLocalRotation(_initialLocalRotation);
  if (auto* body = _rigidbody.Get()) body->SetIsKinematic(true);
}

void RigidbodyFractures::Activate(engine::Vector3 velocity) {
  if (auto* body = _rigidbody.Get()) {
    body->SetIsKinematic(false);
    body->SetVelocity(velocity);
  }
}

void MolotovFracture::Smash() {
  const engine::Vector3 centre = transform().position();
  for (const auto& ref : _rigidbodyFractures) {
    auto* piece = ref.Get();
    if (!piece) continue;
    // A shrink still running from the last throw would fight the scale that Init restores.
    engine::Tween::KillTweensOf(&piece->transform());
    piece->Init();
    engine::Vector3 out = piece->transform().position() - centre;
    // Measured after Init, from the rest place. An offset of (0.3, 0, 0.4) becomes (0.6, 0, 0.8);
    // a piece right at the centre gets zero velocity.
    out = out.Magnitude() > 0.00001f ? out.Normalized() : engine::Vector3::zero;
    piece->Activate(out * engine::Random::Range(2.0f, 4.0f));
    engine::Tween::Scale(piece->transform(), 0.0f, 0.5f).SetDelay(engine::Random::Range(0.7f, 1.0f));
  }
  if (auto* smash = _smashParticles.Get()) smash->Play();
}

}  // namespace Quenzo
