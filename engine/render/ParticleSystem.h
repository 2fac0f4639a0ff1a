#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemShapeType {
  Sphere,
  Hemisphere,
  Cone,
  Box,
  Circle,
  Edge,
  Rectangle,
  Mesh,
  MeshRenderer,
  SkinnedMeshRenderer
};
enum class ParticleSystemMeshShapeType { Vertex, Edge, Triangle };
enum class ParticleSystemShapeMultiModeValue { Random, Loop, PingPong, BurstSpread };

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float remainingLifetime = 0.0f;
  float startLifetime = 0.0f;
  Color startColor = Color::white;
  float startSize = 1.0f;
};

// A particle effect. Headless it keeps its settings and a simple count of live particles
// (born at the emission rate at the object's position, dying at the end of their
// lifetime), which is what the game asks of it: playing, emitting, alive, how many.
// Stop ends playing at once; without the clear the live particles keep dying off (IsAlive).
// A system that does not loop stops emitting after its duration and stops playing when its
// last particle dies. A mesh shape bound to a renderer emits from that renderer's box (its
// top and sides), each particle leaving along its face; any other shape from the object.
class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    // Pulls the particles down (units per second squared per unit).
    float gravityModifier = 0.0f;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    int burstCount = 0;          // particles all at once when played
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float radiusThickness = 1.0f;
    Ref<MeshRenderer> meshRenderer;
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    ParticleSystemMeshShapeType meshShapeType = ParticleSystemMeshShapeType::Vertex;
    ParticleSystemShapeMultiModeValue meshSpawnMode = ParticleSystemShapeMultiModeValue::Random;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;

  void OnEnable() override;
  // An inactive effect shows nothing: it stops and clears.
  void OnDisable() override;
  void Update() override;

  // `withChildren` also reaches the particle systems of active children.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Adds `count` particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return _playing && !_paused; }
  bool isEmitting() const { return _playing && _emitting; }
  bool isPaused() const { return _paused; }
  bool isStopped() const { return !_playing; }
  // Playing, or with live particles (children included when asked).
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(_particles.size()); }
  // Seconds since it was played.
  float time() const { return _time; }
  const std::vector<Particle>& particles() const { return _particles; }
  void SetParticles(std::vector<Particle> ps) { _particles = std::move(ps); }
  int timesPlayed() const { return _timesPlayed; }

  void Simulate(float dt);

 private:
  std::vector<ParticleSystem*> Family(bool withChildren) const;
  void Spawn(int count);
  Vector3 Direction(Vector3 forward);
  // The renderer a mesh shape emits from, while it is there.
  const Renderer* EmittingSurface() const;
  // A point on the emitting renderer's surface and the way out of it; false without one.
  void SurfacePoint(const Bounds& box, Vector3& position, Vector3& outward);

  bool _playing = false;
  bool _emitting = false;
  bool _paused = false;
  float _time = 0.0f;
  float _emitDebt = 0.0f;
  int _startFrame = -1;
  int _timesPlayed = 0;
  std::vector<Particle> _particles;
  unsigned _spawned = 0;  // spreads the directions of a sphere or cone evenly
};

}  // namespace engine
