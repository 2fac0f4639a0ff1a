/*
 * Runs particle effects on the CPU. Play resets the clock and fires the burst, then Update passes
 * each later frame's time to Simulate, which ages and moves particles, removes the dead and emits
 * new ones. Births from bursts, the emission rate and Emit all go through Spawn, which enforces
 * the particle cap. Positions and velocities are in world space, so live particles do not follow
 * the object when it moves.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
  if (!withChildren) return {const_cast<ParticleSystem*>(this)};
  auto all = gameObject().GetComponentsInChildren<ParticleSystem>(false);
  // The search covers active objects only, so this system is put back when its own object is
  // inactive.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), const_cast<ParticleSystem*>(this));
  return all;
}

void ParticleSystem::OnEnable() {
  // Children are left out because each system's own OnEnable and playOnAwake decide for it.
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  _playing = _emitting = _paused = false;
  _particles.clear();
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) {
    // Resuming keeps the clock, the emission debt and the live particles, and fires no second
    // burst.
    if (p->_paused) {
      p->_paused = false;
      continue;
    }
    // Repeated calls do not restart a running effect. One past its duration, with particles still
    // dying, does start again and keeps those particles.
    if (p->_playing && p->_emitting) continue;
    p->_playing = true;
    p->_emitting = true;
    p->_time = 0.0f;
    p->_emitDebt = 0.0f;
    // Update skips this frame, so a fresh burst is not aged by time that passed before it was
    // born.
    p->_startFrame = World::Current().clock().frameCount;
    p->_timesPlayed++;
    if (p->emission.enabled && p->emission.burstCount > 0) p->Spawn(p->emission.burstCount);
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
  // A stopped system ignores the pause, so its leftover particles go on ageing.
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

Vector3 ParticleSystem::Direction(Vector3 forward) {
  if (!shape.enabled) return forward;
  // Golden-angle steps: the same directions each run, evenly spread whatever the count.
  const float k = float(_spawned++);
  const float around = k * 2.39996323f;
  switch (shape.shapeType) {
    case ParticleSystemShapeType::Sphere:
    case ParticleSystemShapeType::Hemisphere: {
      // Equal steps in height cover a sphere evenly. For k = 1, y is about -0.24 and r about 0.97.
      const float y = 1.0f - 2.0f * std::fmod(k * 0.618034f, 1.0f);
      const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
      Vector3 d{r * std::cos(around), y, r * std::sin(around)};
      // Folds the lower half up about world y; `forward` plays no part in either shape.
      if (shape.shapeType == ParticleSystemShapeType::Hemisphere) d.y = std::abs(d.y);
      return d;
    }
    case ParticleSystemShapeType::Cone: {
      // Within about 25 degrees of forward.
      const float spread = 0.45f * std::sqrt(std::fmod(k * 0.618034f, 1.0f));
      // Crossing with up would give nearly zero when forward is almost vertical, so right takes
      // over there.
      const Vector3 side = Cross(forward, std::abs(forward.y) > 0.9f ? Vector3::right : Vector3::up).Normalized();
      const Vector3 up = Cross(side, forward);
      return (forward + (side * std::cos(around) + up * std::sin(around)) * spread).Normalized();
    }
    default:
      return forward;
  }
}

const Renderer* ParticleSystem::EmittingSurface() const {
  if (!shape.enabled) return nullptr;
  if (shape.shapeType == ParticleSystemShapeType::MeshRenderer) return shape.meshRenderer.Get();
  if (shape.shapeType == ParticleSystemShapeType::SkinnedMeshRenderer) return shape.skinnedMeshRenderer.Get();
  return nullptr;
}

void ParticleSystem::SurfacePoint(const Bounds& box, Vector3& position, Vector3& outward) {
  // The mesh stands in by its box: a point on its top or one of its sides, spread evenly by
  // the same steps each run, leaving along that face.
  const float k = float(_spawned++);
  // u and v run from -1 to 1 across a face and use different steps so that they do not move
  // together. For k = 1 they are about 0.24 and 0.51, on the right face.
  const float u = 2.0f * std::fmod(k * 0.618034f, 1.0f) - 1.0f;
  const float v = 2.0f * std::fmod(k * 0.754878f, 1.0f) - 1.0f;
  const Vector3 e = box.extents;
  switch (static_cast<int>(k) % 5) {
    case 0:
      outward = Vector3::up;
      position = box.center + Vector3{u * e.x, e.y, v * e.z};
      break;
    case 1:
      outward = Vector3::right;
      position = box.center + Vector3{e.x, v * e.y, u * e.z};
      break;
    case 2:
      outward = Vector3::left;
      position = box.center + Vector3{-e.x, v * e.y, u * e.z};
      break;
    case 3:
      outward = Vector3::forward;
      position = box.center + Vector3{u * e.x, v * e.y, e.z};
      break;
    default:
      outward = Vector3::back;
      position = box.center + Vector3{u * e.x, v * e.y, -e.z};
      break;
  }
}

void ParticleSystem::Spawn(int count) {
  if (count <= 0 || static_cast<int>(_particles.size()) >= main.maxParticles) return;
  // Where they leave from is the same for the whole batch: the world box and the pose are
  // read once, not once a particle (each read walks the object's parents).
  const Renderer* surface = EmittingSurface();
  const Bounds box = surface ? surface->bounds() : Bounds{};
  const Vector3 at = surface ? Vector3::zero : transform().position();
  const Vector3 forward = surface ? Vector3::forward : transform().forward();
  // The cap is checked again for each birth: with 995 alive and a cap of 1000, a count of 20 adds
  // 5.
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < main.maxParticles; ++i) {
    Particle p;
    if (surface) {
      Vector3 outward;
      SurfacePoint(box, p.position, outward);
      p.velocity = outward * main.startSpeed;
    } else {
      p.position = at;
      p.velocity = Direction(forward) * main.startSpeed;
    }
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
    // Velocity changes before position, so gravity already counts in this step's move.
    p.velocity.y -= 9.81f * main.gravityModifier * dt;
    p.position += p.velocity * dt;
  }
  // Removing the dead before emitting frees their room under the cap.
  std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
  // Particles left by Stop or added by Emit have aged by now; only the clock and emission need a
  // playing system.
  if (!_playing) return;
  _time += dt;
  if (_emitting && emission.enabled) {
    _emitDebt += emission.rateOverTime * dt;
    int n = static_cast<int>(std::floor(_emitDebt));
    // The fraction carries over: at 10 per second and 0.016 s steps, the debt reaches 1.12 on the
    // seventh step, one particle is born and 0.12 stays. Births refused by the cap are not owed
    // later.
    _emitDebt -= static_cast<float>(n);
    Spawn(n);
  }
  if (!main.loop && _time >= main.duration) _emitting = false;
  if (!_emitting && _particles.empty()) _playing = false;
}

}  // namespace engine
