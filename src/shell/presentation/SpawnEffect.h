#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/sections/SpawnEffectBase.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Quenzo {

class Damageable;
class BoardEnemy;
class Brick;
class Hittable;

// The staging that brings a newcomer (brick or enemy) into a running battle. The spawner
// places the newcomer at its cell, hides its model and puts it in its being-spawned state;
// a spell then starts a routine here and waits for `IsFinished`. The effect removes
// itself 2 s (game time) after finishing; the newcomer is not touched by that.
class SpawnEffect : public SpawnEffectBase {
 public:
  Quenzo::Hittable* Damageable() const { return _assignedDamageable.Get(); }
  Brick* AssignedBrick() const override { return _assignedBrick.Get(); }
  bool IsFinished() const override { return _isFinished; }

  void AssignDamageable(Brick& brick) override;
  void AssignDamageable(BoardEnemy& enemy) override;
  // The spell speed is the entry tweens' duration in seconds.
  engine::Routine SpawnEnemyEffect(float spawnSpeed) override;
  engine::Routine SpawnBrickEffect(float spawnSpeed) override;
  virtual engine::Routine CleanUpSpawnEffect();
  virtual void SpawnEffectFinished();

  // What a newcomer shows: the model it names as its own, else its child named "Model",
  // else itself.
  static engine::GameObject* ModelOf(Hittable& newcomer);

 protected:
  engine::Ref<Hittable> _assignedDamageable;
  // The same newcomer as the kind it enters as; one of them is set.
  engine::Ref<Brick> _assignedBrick;
  engine::Ref<BoardEnemy> _assignedEnemy;
  bool _isFinished = false;
};

// The shared part of both kinds: a ground burst sized to the newcomer's footprint.
class BurstSpawnEffect : public SpawnEffect {
 public:
  engine::Routine CleanUpSpawnEffect() override;

  engine::Ref<engine::ParticleSystem> _summonFromGroundVFXOneWide;
  engine::Ref<engine::ParticleSystem> _summonFromGroundVFXTwoWide;
  engine::Ref<engine::ParticleSystem> _summonFromGroundVFXThreeWide;
  engine::Ref<engine::ParticleSystem> _summonFromGroundVFXFourWide;

  // The burst for a footprint of `x` by `z` cells.
  engine::ParticleSystem* BurstFor(int x, int z) const;
  engine::ParticleSystem* ActiveBurst() const { return _activeSummonParticleVFX.Get(); }

 protected:
  void PlayBurst(Quenzo::Damageable& newcomer);
  void StopBurst();
  // An enemy's entry after its burst: moved back to its cell over the spell speed, then
  // out of its being-spawned state, then the effect finishes.
  // `dropIn`: from above with an ease-in, an animated model growing from nothing.
  engine::Routine StageEnemy(engine::Ref<Hittable> enemy, float spawnSpeed, engine::Vector3 entryOffset, bool dropIn);

  engine::Ref<engine::ParticleSystem> _activeSummonParticleVFX;
};

// Falls in from above.
class DropInSpawnEffect : public BurstSpawnEffect {
 public:
  Entry EntryKind() const override { return Entry::DropIn; }
  engine::Routine SpawnEnemyEffect(float spawnSpeed) override;
  engine::Routine SpawnBrickEffect(float spawnSpeed) override;
};

// Rises out of the ground, lifting the bricks above it.
class SummonFromGroundSpawnEffect : public BurstSpawnEffect {
 public:
  Entry EntryKind() const override { return Entry::FromGround; }
  engine::Routine SpawnEnemyEffect(float spawnSpeed) override;
  engine::Routine SpawnBrickEffect(float spawnSpeed) override;
};

// The effects' object templates, for the spells that bring newcomers into a battle.
inline constexpr const char* cDropInSpawnEffectTemplate = "DropInSpawnEffect";
inline constexpr const char* cSummonFromGroundSpawnEffectTemplate = "SummonFromGroundSpawnEffect";
void RegisterSpawnEffectTemplates();

}  // namespace Quenzo
