#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
  if (!withChildren) return {const_cast<ParticleSystem*>(this)};
  auto all = gameObject().GetComponentsInChildren<ParticleSystem>(false);
  if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), const_cast<ParticleSystem*>(this));
  return all;
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  _playing = _emitting = _paused = false;
  _particles.clear();
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) {
    if (p->_paused) {
      p->_paused = false;
      continue;
    }
    if (p->_playing && p->_emitting) continue;
    p->_playing = true;
    p->_emitting = true;
    p->_time = 0.0f;
    p->_emitDebt = 0.0f;
    p->_startFrame = World::Current().clock().frameCount;
    p->_timesPlayed++;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* p : Family(withChildren)) {
    p->_emitting = false;
    p->_paused = false;
    p->_playing = false;
    // Without the clear, live particles fade out over what is left of their lifetime.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->_particles.clear();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren))
    if (p->_playing) p->_paused = true;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) p->_particles.clear();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

bool ParticleSystem::IsAlive(bool withChildren) const {
  for (ParticleSystem* p : Family(withChildren))
    if (p->_playing || !p->_particles.empty()) return true;
  return false;
}

void ParticleSystem::Spawn(int count) {
  const Vector3 at = transform().position();
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < main.maxParticles; ++i) {
    Particle p;
    p.position = at;
    p.velocity = transform().forward() * main.startSpeed;
    p.remainingLifetime = p.startLifetime = main.startLifetime;
    p.startColor = main.startColor;
    p.startSize = main.startSize;
    _particles.push_back(p);
  }
}

void ParticleSystem::Update() {
  if (_startFrame == World::Current().clock().frameCount) return;
  Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
  if (_paused || dt <= 0.0f) return;
  for (auto& p : _particles) {
    p.remainingLifetime -= dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
  if (!_playing) return;
  _time += dt;
  if (_emitting && emission.enabled) {
    _emitDebt += emission.rateOverTime * dt;
    int n = static_cast<int>(std::floor(_emitDebt));
    _emitDebt -= static_cast<float>(n);
    Spawn(n);
  }
  if (!main.loop && _time >= main.duration) _emitting = false;
  if (!_emitting && _particles.empty()) _playing = false;
}

}  // namespace engine
