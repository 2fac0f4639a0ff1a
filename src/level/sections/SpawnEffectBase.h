#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class BoardEnemy;
class Brick;

// The entry effect the section spawner places with a newcomer. The effects themselves
// belong to the presentation, which derives its effects from this. A brick and an enemy
// enter each in their own way; the spawner knows which it made.
class SpawnEffectBase : public engine::Component {
 public:
  // How the newcomer comes in; a caster picks its summoning pose by it.
  enum class Entry { Other = 0, DropIn = 1, FromGround = 2 };

  virtual void AssignDamageable(Brick& brick) = 0;
  virtual void AssignDamageable(BoardEnemy& enemy) = 0;
  virtual Entry EntryKind() const { return Entry::Other; }
  // The brick it brings in, or none (an enemy, or nothing assigned).
  virtual Brick* AssignedBrick() const { return nullptr; }
  // An effect without staging of its own has nothing to wait for.
  virtual bool IsFinished() const { return true; }
  // The spell speed is the entry's duration in seconds.
  virtual engine::Routine SpawnEnemyEffect(float spawnSpeed);
  virtual engine::Routine SpawnBrickEffect(float spawnSpeed);
};

}  // namespace Quenzo
