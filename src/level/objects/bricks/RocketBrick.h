#pragma once
#include <vector>

#include "level/objects/Brick.h"

namespace Quenzo {

class Rocket;

// A brick carrying rockets: one hit while its section is in play destroys it and launches
// them all, and the turn waits until the last has exploded.
class RocketBrick : public Brick {
 public:
  // Template fields.
  std::vector<engine::Ref<Rocket>> _rockets;
  engine::Ref<engine::ParticleSystem> _hitParticles;

  bool Fired() const { return _fired; }
  bool RocketsFlying() const;

  void Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) override;
  void SetOutsideLevelSection() override;
  void SpawnIntoLevelSection(SpawnMode spawnMode, engine::Vector3Int cell, bool hasSpawnEffect) override;
  // Any hit while its section is in play destroys it.
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void Kill() override;
  void FinishAttackPlayerSequence() override;
  void DressModel(engine::GameObject& model) override;

 private:
  engine::Routine FireRocketRoutine();
  void ToggleActiveRocketModels(bool active);

  bool _fired = false;
};

}  // namespace Quenzo
