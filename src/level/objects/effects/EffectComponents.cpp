/*
 * Holds small, mostly independent components that dress up the level: flying coins, turning and
 * bobbing objects, particle players, and helpers that reset or repool their object. Most cache
 * what they need in Awake or Start and then work from Update, a tween or a routine. The random
 * ones share one private number stream, and components that listen or use the pool tidy up in
 * OnDisable.
 */
#include "level/objects/effects/EffectComponents.h"

#include <algorithm>
#include <limits>
#include <random>

#include "combat/Character.h"
#include "combat/GameFlow.h"
#include "combat/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {

// Effects draw from a stream of their own: the engine's source also decides battles, and a
// coin or a puff of smoke must not change how a seed plays.
std::minstd_rand& EffectRandom() {
  // The fixed seed makes the stream the same in each run, and the static keeps one position in it
  // for all callers.
  static std::minstd_rand random{20};
  return random;
}

// An empty or reversed range returns its start without drawing, because the standard distribution
// requires its lower bound not to exceed the upper. (2, 2) gives 2.
float EffectRange(float from, float to) {
  if (to <= from) return from;
  return std::uniform_real_distribution<float>(from, to)(EffectRandom());
}

// Draws points in a cube until one falls within the sphere, which keeps the spread even. (0.9,
// 0.9, 0) has a squared length of 1.62 and is drawn again, so the number of values taken from the
// stream varies.
engine::Vector3 EffectInsideUnitSphere() {
  for (;;) {
    const engine::Vector3 p(EffectRange(-1, 1), EffectRange(-1, 1), EffectRange(-1, 1));
    if (p.SqrMagnitude() <= 1) return p;
  }
}

}  // namespace

// ---- DooberCoin

// A coin on the interface moves over its canvas (its anchored place); one in the world moves
// its transform.
engine::Tween DooberCoin::MoveTo(engine::Vector3 to, float duration) {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return engine::Tween::Move(transform(), to, duration);
  engine::Ref<engine::RectTransform> ref(rect);
  // Both lambdas test the reference on each call, so a tween that outlives the rect reads zero and
  // writes nothing.
  return engine::Tween::To(
             [ref] {
               return ref ? engine::Vector3(ref->anchoredPosition.x, ref->anchoredPosition.y, 0) : engine::Vector3();
             },
             [ref](engine::Vector3 v) {
               if (ref) ref->anchoredPosition = {v.x, v.y};
             },
             to, duration)
      .SetTarget(rect);
}

// Reads the position in the same space that MoveTo writes, so the two must choose between rect and
// transform alike.
engine::Vector3 DooberCoin::Place() const {
  if (auto* rect = GetComponent<engine::RectTransform>())
    return {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
  return transform().position();
}

void DooberCoin::Doober(engine::Vector3 start, engine::Vector3 end, float canvasScale,
                        std::function<void()> onComplete) {
  if (auto* rect = GetComponent<engine::RectTransform>())
    rect->anchoredPosition = {start.x, start.y};
  else
    transform().SetPosition(start);
  _doobering = true;
  gameObject().SetActive(true);
  _onComplete = std::move(onComplete);
  engine::Ref<DooberCoin> self(this);
  // The burst reaches at most 150 units times the canvas scale, so a scale of 2 allows 300.
  const engine::Vector3 spread = Place() + EffectInsideUnitSphere() * 150.0f * canvasScale;
  MoveTo(spread, EffectRange(0.5f, 1.2f)).SetEase(engine::Ease::OutCubic).OnComplete([self, end] {
    auto* coin = self.Get();
    if (!coin) return;
    coin->MoveTo(end, 0.6f).SetEase(engine::Ease::InQuad).SetDelay(0.25f).OnComplete([self] {
      auto* arrived = self.Get();
      if (!arrived) return;
      // The flag is cleared before the callback, so Doobering() already reads false there, while
      // the coin is hidden only after it.
      arrived->_doobering = false;
      if (arrived->_onComplete) arrived->_onComplete();
      arrived->gameObject().SetActive(false);
    });
  });
}

// ---- Crown

void Crown::PopIn() {
  transform().SetLocalScale(engine::Vector3::one * 0.5f);
  engine::Tween::Scale(transform(), 1.0f, 0.6f).SetEase(engine::Ease::OutElastic);
}

// ---- EyeLookAtPlayer

void EyeLookAtPlayer::Start() { _playerController = Service<PlayerController>::Get(); }

void EyeLookAtPlayer::Update() {
  auto* model = _model.Get();
  auto* player = _playerController.Get();
  auto* character = player ? player->Character() : nullptr;
  if (!model || !character) return;
  engine::Vector3 toThis = transform().position() - character->transform().position();
  const float length = toThis.Magnitude();
  // When both positions coincide there is no direction to normalise. The zero vector avoids a
  // division by zero and fails the test below, which leaves the object's own forward as the
  // target.
  toThis = length < 0.00001f ? engine::Vector3::zero : toThis / length;
  const engine::Vector3 ownForward = transform().forward();
  engine::Vector3 target = ownForward;
  // Both vectors have unit length, so 0.4 admits angles up to about 66 degrees. The clamp keeps
  // the target tilted upward: a y of -0.5 becomes 0.2.
  if (engine::Dot(toThis, ownForward) > 0.4f) target = {toThis.x, std::clamp(toThis.y, 0.2f, 1.0f), toThis.z};
  const engine::Vector3 forward = model->transform().forward();
  // Covers a fifth of the remaining gap per frame, so a gap of 1 shrinks to 0.8 and then 0.64. The
  // easing speed therefore follows the frame rate.
  model->transform().SetForward(forward + (target - forward) / 5.0f);
}

// ---- Resetter

void Resetter::Awake() {
  _rigidbody = GetComponent<engine::Rigidbody>();
  _initalPosition = transform().position();
  _initalRotation = transform().eulerAngles();
}

void Resetter::Listen() {
  // OnEnable and Start both come here, and this check keeps the second call from subscribing
  // twice.
  if (_onResetGame.Connected()) return;
  if (auto* flow = Service<GameFlow>::Get()) _onResetGame = flow->OnResetGame.Subscribe([this] { OnReset(); });
}

void Resetter::OnEnable() { Listen(); }

// Made before the game's flow was up: it listens from its first frame.
void Resetter::Start() { Listen(); }

// The subscription captures this, so it is dropped on disable and made anew by the next OnEnable.
void Resetter::OnDisable() { _onResetGame.Disconnect(); }

void Resetter::OnReset() {
  if (!isActiveAndEnabled()) return;
  transform().SetPosition(_initalPosition);
  transform().SetEulerAngles(_initalRotation);
  // Without clearing both velocities the body would carry its old motion on from the restored
  // place.
  if (auto* body = _rigidbody.Get()) {
    body->SetVelocity(engine::Vector3::zero);
    body->SetAngularVelocity(engine::Vector3::zero);
  }
}

// ---- SinRotate

void SinRotate::Start() {
  _initalPosition = transform().localPosition();
  _initalRotation = transform().localEulerAngles();
}

// Each frame is computed from the stored starting pose, so no error builds up. The rocking
// replaces the x angle and leaves y and z as they were; its phase of 2 radians keeps it out of
// step with the bobbing.
void SinRotate::LateUpdate() {
  const float t = engine::Time::time();
  transform().SetLocalEulerAngles(
      {_rotationMultiplier * std::sin(t * _waveSpeed + 2), _initalRotation.y, _initalRotation.z});
  transform().SetLocalPosition(_initalPosition + engine::Vector3(0, std::sin(t * _waveSpeed) * _waveHeight, 0));
}

// ---- SimpleRotate

void SimpleRotate::Update() {
  // Scaling by the frame time makes the speed independent of frame rate: 90 degrees per second
  // over 0.02 seconds turns 1.8 degrees.
  transform().Rotate(rotateVector * engine::Time::deltaTime(),
                     rotateSpace == spaceEnum::Local ? engine::Space::Self : engine::Space::World);
}

// ---- OrganiseFracturesByHeight

void OrganiseFracturesByHeight::OrganiseFractures() {
  struct Piece {
    engine::Transform* transform;
    float bottom;
  };
  // The children are copied out first because setting sibling indices reorders the very list being
  // walked.
  std::vector<Piece> pieces;
  for (auto* child : transform().children()) {
    auto* mesh = child->gameObject().GetComponent<engine::MeshRenderer>();
    // A child with no mesh counts as infinitely high and sorts last. Bottoms of 2, none and 0 end
    // up as 0, 2, none, and the stable sort keeps ties in their present order.
    pieces.push_back({child, mesh ? mesh->bounds().Min().y : std::numeric_limits<float>::infinity()});
  }
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.bottom < b.bottom; });
  for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i].transform->SetSiblingIndex(static_cast<int>(i));
}

// ---- ParticleSystemWrapper

void ParticleSystemWrapper::Awake() { _particleSystem = GetComponent<engine::ParticleSystem>(); }

bool ParticleSystemWrapper::CanPlay() const { return gameObject().activeInHierarchy() && _particleSystem; }

void ParticleSystemWrapper::Play() {
  if (CanPlay()) _particleSystem->Play();
}

void ParticleSystemWrapper::Play(const std::shared_ptr<engine::Material>& sharedMaterial) {
  if (!CanPlay()) return;
  for (const auto& ref : _renderersForMatSwap)
    if (auto* renderer = ref.Get()) renderer->SetSharedMaterial(sharedMaterial);
  _particleSystem->Play();
}

void ParticleSystemWrapper::Play(engine::Color color) {
  if (!CanPlay()) return;
  for (const auto& ref : _renderersForMatSwap) {
    auto* renderer = ref.Get();
    if (!renderer) continue;
    engine::MaterialPropertyBlock block;
    // The block is filled with the renderer's present overrides first, so setting the tint does
    // not discard the others.
    renderer->GetPropertyBlock(block);
    auto material = renderer->sharedMaterial();
    if (material && material->HasProperty("_Color")) {
      block.SetColor("_Color", color);
    } else if (material && material->HasProperty("_BaseColor")) {
      block.SetColor("_BaseColor", color);
    } else {
      engine::Log::Error("[ParticleSystemWrapper] Renderer '" + renderer->gameObject().name() +
                         "' has no _Color or _BaseColor to tint");
      // Only this renderer goes untinted; the rest are still handled and the particles still play.
      continue;
    }
    renderer->SetPropertyBlock(block);
  }
  _particleSystem->Play();
}

// ---- PlayPSOnDelay

void PlayPSOnDelay::Awake() { _particleSystem = GetComponent<engine::ParticleSystem>(); }

void PlayPSOnDelay::OnEnable() { StartRoutine(PlayAfterDelays()); }

// The wait comes before each play, including the first, and a new length is drawn every round.
// With looping off it plays once and ends.
engine::Routine PlayPSOnDelay::PlayAfterDelays() {
  do {
    co_await engine::WaitForSeconds{EffectRange(_delayMin, _delayMax)};
    if (auto* system = _particleSystem.Get()) system->Play();
  } while (_looping);
}

// ---- RePooler

void RePooler::RePool(float time) { StartRoutine(ShrinkAfter(time)); }

engine::Routine RePooler::ShrinkAfter(float time) {
  co_await engine::WaitForSeconds{time};
  auto shrink = engine::Tween::Scale(transform(), 0.0f, 0.5f).SetEase(engine::Ease::InQuad);
  co_await shrink;
  // Deactivating is what triggers OnDisable below, and that hands the object back to the pool.
  // RePool(2) gets there after about 2.5 seconds, counting the half-second shrink.
  gameObject().SetActive(false);
}

void RePooler::OnDisable() {
  // Objects placed in a scene (not taken from the pool) are left alone.
  auto& pool = engine::ObjectPool::Instance();
  if (pool.IsSpawned(&gameObject())) pool.Despawn(&gameObject());
}

// ---- MaterialTilingOffset

void MaterialTilingOffset::Awake() {
  // A renderer assigned to r wins; otherwise one on the same object is used.
  auto* renderer = r.Get();
  if (!renderer) renderer = GetComponent<engine::Renderer>();
  if (!renderer) return;
  if (auto material = renderer->material()) {
    material->SetMainTextureOffset({xOffset, yOffset});
    material->SetColor(color);
  }
}

}  // namespace Quenzo
