#include "screens/hud/CurrencyVFX.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "screens/rewards/FlyingIcon.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
// How far a thrown icon drifts before it turns for the counter, in canvas units per second.
constexpr float cCurrencyDriftSpeed = 260;
constexpr float cCurrencyGoldenAngle = 2.39996323f;

// The effect's own draws: the game's random source decides battles and levels, and a coin's
// flight must not move what comes after it.
float CurrencyVfxRange(std::minstd_rand& random, float from, float to) {
  return std::uniform_real_distribution<float>(from, to)(random);
}
}  // namespace

CurrencyVFX* CurrencyVFX::Create(Transform& layer, const std::string& sprite) {
  auto* rt = UiKit::Fill(layer, "CurrencyVFX");
  auto* vfx = rt->gameObject().AddComponent<CurrencyVFX>();
  vfx->_sprite = sprite;
  return vfx;
}

int CurrencyVFX::ParticleCount(int gained) {
  if (gained <= 0) return 0;
  return std::max(std::min(gained, 10), std::min(gained / 10, 20));
}

int CurrencyVFX::GainedPerParticle(int gained) {
  const int count = ParticleCount(gained);
  return count == 0 ? 0 : gained / count;
}

int CurrencyVFX::PlayVFXEearningCurrency(int newValue, int gained, Vector2 start, Vector2 target,
                                         Callback onParticleComplete, Callback onComplete) {
  _count = ParticleCount(gained);
  _gainedPerParticle = GainedPerParticle(gained);
  _start = start;
  _target = target;
  _newValue = newValue;
  _gained = gained;
  OnParticleComplete = std::move(onParticleComplete);
  OnComplete = std::move(onComplete);
  _emitted = 0;
  _particles.clear();
  _playing = true;
  return _count;
}

void CurrencyVFX::Emit() {
  Particle particle;
  particle.position = _start;
  // Spread round the start on a spiral, each icon its own way.
  const float angle = cCurrencyGoldenAngle * static_cast<float>(_emitted);
  const float reach = CurrencyVfxRange(_random, 0.4f, 1.0f);
  particle.drift = Vector2{std::cos(angle), std::sin(angle)} * (cCurrencyDriftSpeed * reach);
  particle.icon = FlyingIcon::Spawn(transform(), _sprite, _start, cIconSize);
  _particles.push_back(std::move(particle));
  ++_emitted;
}

void CurrencyVFX::Update() {
  if (!_playing) return;
  const float dt = Time::deltaTime();
  for (Particle& particle : _particles) particle.age += dt;
  if (_emitted < _count) {
    // One icon leaves per frame; the others drift where they were thrown meanwhile.
    Emit();
  } else {
    std::vector<Particle> alive;
    alive.reserve(_particles.size());
    std::vector<int> landed;
    for (Particle& particle : _particles) {
      if (particle.age < cDriftSeconds) {
        alive.push_back(std::move(particle));
        continue;
      }
      const float t = std::clamp(particle.age - cDriftSeconds, 0.0f, 1.0f);
      particle.position = particle.position + (_target - particle.position) * t;
      if ((_target - particle.position).Magnitude() >= cLandDistance) {
        if (!particle.whooshed)
          SoundManager::PlaySound("GenericWhoosh", 1, CurrencyVfxRange(_random, 1.0f, 1.7f),
                                  CurrencyVfxRange(_random, 0.0f, 0.3f));
        particle.whooshed = true;
        alive.push_back(std::move(particle));
        continue;
      }
      if (Image* icon = particle.icon.Get()) Destroy(&icon->gameObject());
      landed.push_back(_gainedPerParticle);
    }
    _particles = std::move(alive);
    // The landings may start another effect: they run once this one's own state is settled.
    Callback perParticle = OnParticleComplete;
    for (int share : landed)
      if (perParticle) perParticle(share);
    if (_particles.empty()) {
      _playing = false;
      Callback done = OnComplete;
      Destroy(&gameObject());
      if (done) done(_newValue);
      return;
    }
  }
  for (Particle& particle : _particles) {
    if (particle.age < cDriftSeconds) {
      // Thrown icons slow down as they near the end of their drift.
      particle.position = particle.position + particle.drift * (dt * (1 - particle.age / cDriftSeconds));
    }
    if (Image* icon = particle.icon.Get()) icon->GetComponent<RectTransform>()->anchoredPosition = particle.position;
  }
}

}  // namespace Quenzo
