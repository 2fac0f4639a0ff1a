/*
 * Builds a pinata out of plain shapes, a kinematic anchor and a dynamic body, then keeps it on its
 * rope and lets hits wear it down. Create wires the whole hierarchy and sets the health last. From
 * then on FixedUpdate corrects the body's position and velocity at each physics step while the
 * rope is attached. Hit lowers the health and, once it reaches zero, goes through Explode, which
 * hides the model and cuts the rope. Shake moves the model alone, so it doesn't disturb the body
 * that the rope and physics act on.
 */
#include "screens/rewards/PinataObject.h"

#include "economy/PinatasConfig.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Figure.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

using namespace engine;

namespace {

// A one-shot effect: it neither loops nor starts by itself, and with a rate of zero its particles
// come from the burst on Play or from an explicit Emit.
ParticleSystem* PinataBurst(Transform& parent, const char* name, Color colour, int count, float speed) {
  auto* go = GameObject::Create(name, &parent);
  auto* burst = go->AddComponent<ParticleSystem>();
  burst->main.loop = false;
  burst->main.playOnAwake = false;
  burst->main.duration = 0.5f;
  burst->main.startLifetime = 0.8f;
  burst->main.startSpeed = speed;
  burst->main.startSize = 0.2f;
  burst->main.startColor = colour;
  burst->emission.rateOverTime = 0;
  burst->emission.burstCount = count;
  burst->shape.shapeType = ParticleSystemShapeType::Sphere;
  burst->shape.radius = 0.4f;
  return burst;
}

// Sizes and offsets are in the model's own units, which Create scales by 2.5. The stripes are the
// body colour at 70 percent, so a red of 0.8 becomes 0.56, and they are opaque whatever the body's
// alpha.
void BuildPinataModel(Transform& model, Color body) {
  const Color stripe{body.r * 0.7f, body.g * 0.7f, body.b * 0.7f, 1}, dark{0.12f, 0.1f, 0.16f, 1};
  Figure::Part(model, "Belly", PrimitiveType::Sphere, {0, 0, 0}, {1.6f, 1.3f, 1.1f}, body);
  Figure::Part(model, "StripeTop", PrimitiveType::Cylinder, {0, 0.25f, 0}, {1.5f, 0.08f, 1.05f}, stripe);
  Figure::Part(model, "StripeLow", PrimitiveType::Cylinder, {0, -0.25f, 0}, {1.5f, 0.08f, 1.05f}, stripe);
  Figure::Part(model, "Neck", PrimitiveType::Box, {0.75f, 0.55f, 0}, {0.35f, 0.7f, 0.4f}, body);
  Figure::Part(model, "Head", PrimitiveType::Box, {0.95f, 0.95f, 0}, {0.6f, 0.4f, 0.45f}, body);
  Figure::Part(model, "Eye", PrimitiveType::Sphere, {1.1f, 1.02f, 0.23f}, {0.1f, 0.1f, 0.05f}, dark);
  for (float x : {-0.45f, 0.35f})
    for (float z : {-0.3f, 0.3f})
      Figure::Part(model, "Leg", PrimitiveType::Box, {x, -0.75f, z}, {0.2f, 0.5f, 0.2f}, stripe);
  Figure::Part(model, "Tail", PrimitiveType::Box, {-0.85f, 0.2f, 0}, {0.3f, 0.15f, 0.15f}, stripe, {0, 0, 30});
}

}  // namespace

PinataObject* PinataObject::Create(Transform& parent, const PinataConfig& config, Vector3 localPosition) {
  auto* root = GameObject::Create(config.Template.empty() ? "Pinata" : config.Template, &parent);
  root->transform().SetLocalPosition(localPosition);
  auto* anchor = GameObject::Create("RopeAnchor", &root->transform());
  anchor->transform().SetLocalPosition({0, cRopeLength, 0});
  auto* anchorBody = anchor->AddComponent<Rigidbody>();
  // Kinematic, so gravity doesn't pull the anchor down and the rope has a fixed point to hang
  // from.
  anchorBody->SetIsKinematic(true);
  auto* body = GameObject::Create("PinataBody", &root->transform());
  auto* rigidBody = body->AddComponent<Rigidbody>();
  rigidBody->SetMass(8);
  // Air slows the swing and the spin, so the pinata settles where it hangs.
  rigidBody->SetDrag(0.6f);
  rigidBody->SetAngularDrag(1.5f);
  // The collider sits on the body, not on the scaled model, so shaking the model leaves the shape
  // that taps test unchanged.
  auto* collider = body->AddComponent<SphereCollider>();
  collider->SetRadius(2.2f);
  auto* model = GameObject::Create("Model", &body->transform());
  model->transform().SetLocalScale({2.5f, 2.5f, 2.5f});
  const auto& c = config.BodyColor;
  BuildPinataModel(model->transform(), Color{c[0], c[1], c[2], c[3]});
  auto* pinata = root->AddComponent<PinataObject>();
  pinata->_body = &body->transform();
  pinata->_model = &model->transform();
  pinata->_rigidBody = rigidBody;
  pinata->_ropeAnchor = anchorBody;
  // The bursts hang under the body rather than the model, so they stay visible when Explode
  // switches the model off.
  pinata->_hitVFX = PinataBurst(body->transform(), "HitVFX", Color{1, 0.9f, 0.5f, 1}, 12, 3);
  pinata->_explodeVFX = PinataBurst(body->transform(), "ExplodeVFX", Color{1, 0.4f, 0.7f, 1}, 60, 6);
  pinata->_upgradeVFX = PinataBurst(body->transform(), "UpgradeVFX", Color{1, 1, 0.6f, 1}, 30, 2);
  // A burst count of zero: Play alone emits nothing here, and the upgrade screen feeds the rays in
  // with Emit.
  pinata->_upgradeRaysVFX = PinataBurst(body->transform(), "UpgradeRaysVFX", Color{1, 0.95f, 0.4f, 1}, 0, 8);
  pinata->_upgradeExplodeVFX = PinataBurst(body->transform(), "UpgradeExplodeVFX", Color{1, 0.85f, 0.2f, 1}, 80, 7);
  pinata->Init(config.Health);
  return pinata;
}

void PinataObject::FixedUpdate() {
  // The rope: the body stays within its length of the anchor, and loses the speed that
  // would stretch it.
  if (!_ropeAttached || !_rigidBody || !_ropeAnchor || !_body) return;
  const Vector3 anchor = _ropeAnchor->transform().position();
  const Vector3 offset = _body->position() - anchor;
  const float length = offset.Magnitude();
  // A slack rope does nothing; the correction starts beyond 3.5 units.
  if (length <= cRopeLength || length <= 1e-5f) return;
  const Vector3 along = offset / length;
  _body->SetPosition(anchor + along * cRopeLength);
  const Vector3 v = _rigidBody->velocity();
  const float outward = Dot(v, along);
  // Removes just the part of the velocity that points away from the anchor, so the swing survives.
  // Hanging straight down with a velocity of (3, -4, 0), outward is 4 and (3, 0, 0) remains.
  // Motion back towards the anchor is left alone.
  if (outward > 0) _rigidBody->SetVelocity(v - along * outward);
}

void PinataObject::Shake() {
  if (!_model) return;
  // Quick hits would otherwise stack shakes and start from a pose that is already displaced. The
  // scale restored here has to match the one Create gives the model.
  Tween::KillTweensOf(_model.Get());
  _model->SetLocalScale({2.5f, 2.5f, 2.5f});
  _model->SetLocalRotation(Quaternion::identity);
  Tween::ShakeRotation(*_model, 0.5f, {15, 15, 15}, 10, 90, true).SetTarget(_model.Get());
  Tween::ShakeScale(*_model, 0.5f, {0.2f, 0.2f, 0.2f}, 10, 90, true).SetTarget(_model.Get());
}

void PinataObject::Hit() {
  if (_hitVFX) _hitVFX->Play();
  _health -= 1;
  // A health of 2.5 takes three hits: 1.5, 0.5, -0.5. The flag keeps the burst and its sound to a
  // single time.
  if (_health <= 0 && !_exploded) {
    Explode();
    SoundManager::PlaySound("PinataExplode");
  }
  SoundManager::PlaySound("PinataHitVariation", 1, Random::Range(0.9f, 1.1f));
}

void PinataObject::Explode() {
  _exploded = true;
  if (_explodeVFX) _explodeVFX->Play();
  if (_model) _model->gameObject().SetActive(false);
  // With the rope cut FixedUpdate returns early, and the body falls freely.
  CutRope();
}

}  // namespace Quenzo
