#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

class BoardEnemy;
class Brick;

// The entry effect the section spawner places with a newcomer. The effects themselves
// belong to the presentation, which derives its effects from this. A brick and an enemy
// enter each in their own way; the spawner knows which it made.
class SpawnEffectBase : public engine::Component {
 public:
  virtual void AssignDamageable(Brick& brick) = 0;
  virtual void AssignDamageable(BoardEnemy& enemy) = 0;
};

}  // namespace Quenzo
