/*
 * Lets the player's character take an object once by touching it, and gives it back when GameFlow
 * raises its reset event. The touch handler checks one flag, which Collect sets and OnReset
 * clears; the gem's overrides call the base first and then change what is shown. Taking a gem
 * swaps its model for glass fragments that are pushed apart while a tween fades the material they
 * share. Start prepares this by creating that material and recording where the fragments rest.
 */
#include "level/objects/Collectable.h"

#include "combat/Character.h"
#include "combat/GameFlow.h"
#include "combat/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"

namespace Quenzo {

// ---------------------------------------------------------------- Collectable

void Collectable::Start() {
  // The lambda calls the virtual OnReset, so this one subscription also reaches a subclass's
  // override.
  if (auto* flow = Service<GameFlow>::Get()) flow->OnResetGame.Subscribe(*this, [this] { OnReset(); });
  gameObject().SetTag(cTag);
}

void Collectable::OnTriggerEnter(engine::Collider& other) {
  if (_collected) return;
  const Character* character = other.GetComponentInParent<Character>();
  if (!character || !character->IsPlayer()) return;
  Collect();
  // Reset leaves this flag set, so taking the object again after a reset is not logged.
  if (!_takenLogged) {
    _takenLogged = true;
    engine::Log::Info("[Collectable] the hero takes '" + gameObject().name() + "'");
  }
}

// ---------------------------------------------------------------- CollectableGem

void CollectableGem::Start() {
  Collectable::Start();
  if (auto* fragments = _glassFragments.Get()) fragments->SetActive(false);
  // Each gem fades its own copy, so other gems built from the same original keep their alpha.
  _fragmentMat = _fragmentMatOriginal ? std::make_shared<engine::Material>(*_fragmentMatOriginal)
                                      : std::make_shared<engine::Material>(nullptr, "GemFragments");
  _initalFragmentPositions.clear();
  for (const auto& ref : _fragments) {
    engine::Rigidbody* body = ref.Get();
    // An empty reference still gets an entry, because SetFragments pairs the two lists by index.
    _initalFragmentPositions.push_back(body ? body->transform().localPosition() : engine::Vector3::zero);
    if (!body) continue;
    if (auto* r = body->GetComponent<engine::MeshRenderer>()) r->SetMaterial(_fragmentMat);
  }
}

void CollectableGem::Update() {
  if (_collected) return;
  // The angle comes from the clock and is not accumulated: at 1.8 seconds it is 180 degrees, and
  // after a reset it continues wherever the clock stands.
  transform().SetLocalRotation(engine::Quaternion::Euler(0, cDegreesPerSecond * engine::Time::time(), 0));
}

float CollectableGem::FragmentAlpha() const { return _fragmentMat ? _fragmentMat->GetFloat("_Alpha") : 1.0f; }

void CollectableGem::SetFragments() {
  for (size_t i = 0; i < _fragments.size() && i < _initalFragmentPositions.size(); ++i)
    if (engine::Rigidbody* body = _fragments[i].Get()) {
      body->transform().SetLocalPosition(_initalFragmentPositions[i]);
      body->transform().SetLocalRotation(engine::Quaternion::identity);
      body->SetVelocity(engine::Vector3::zero);
      body->SetAngularVelocity(engine::Vector3::zero);
    }
}

void CollectableGem::OnReset() {
  Collectable::OnReset();
  if (auto* model = _model.Get()) model->SetActive(true);
  if (auto* fragments = _glassFragments.Get()) fragments->SetActive(false);
  SetFragments();
  if (_fragmentMat) _fragmentMat->SetFloat("_Alpha", 1);
  // A fade still pending from the last burst would otherwise keep lowering the alpha and then hide
  // the fragments of a gem that was taken again.
  engine::Tween::KillTweensOf(&gameObject());
  if (auto* glow = _glowVFX.Get()) glow->Play();
}

void CollectableGem::Collect() {
  Collectable::Collect();
  if (auto* model = _model.Get()) model->SetActive(false);
  if (auto* vfx = _collectedVFX.Get()) vfx->Play();
  if (auto* glow = _glowVFX.Get()) glow->Stop();
  ExplodeFragments();
}

void CollectableGem::ExplodeFragments() {
  if (auto* fragments = _glassFragments.Get()) fragments->SetActive(true);
  if (_fragmentMat) _fragmentMat->SetFloat("_Alpha", 1);
  std::weak_ptr<engine::Material> material = _fragmentMat;
  engine::Ref<engine::GameObject> fragments(_glassFragments.Get());
  engine::Tween::Float(1, 0, 1,
                       [material](float a) {
                         if (auto m = material.lock()) m->SetFloat("_Alpha", a);
                       })
      .SetDelay(1)
      .SetTarget(&gameObject())
      .OnComplete([fragments] {
        if (fragments) fragments->SetActive(false);
      });
  const auto* players = Service<PlayerController>::Get();
  const Character* hero = players ? players->Character() : nullptr;
  engine::Vector3 run = hero ? hero->Velocity() : engine::Vector3::zero;
  // Only the direction of the run counts, not its speed; a standing or missing hero adds no push.
  // A fragment flying straight ahead gets 200 + 50 = 250, one flying straight back 200 - 50 = 150.
  run = run.Magnitude() < 1e-5f ? engine::Vector3::zero : run.Normalized();
  const engine::Vector3 centre = transform().position();
  for (const auto& ref : _fragments) {
    engine::Rigidbody* body = ref.Get();
    if (!body) continue;
    const engine::Vector3 out = body->transform().position() - centre;
    const engine::Vector3 outward = out.Magnitude() < 1e-5f ? engine::Vector3::zero : out.Normalized();
    body->AddForce(outward * cOutwardAcceleration, engine::ForceMode::Acceleration);
    body->AddForce(run * cAlongRunAcceleration, engine::ForceMode::Acceleration);
  }
}

}  // namespace Quenzo
