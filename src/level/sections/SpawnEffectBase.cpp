/*
 * Default entry effects, which ignore the given duration and end after waiting for one frame.
 */
#include "level/sections/SpawnEffectBase.h"

namespace Quenzo {

engine::Routine SpawnEffectBase::SpawnEnemyEffect(float /*spawnSpeed*/) { co_await engine::NextFrame{}; }

engine::Routine SpawnEffectBase::SpawnBrickEffect(float /*spawnSpeed*/) { co_await engine::NextFrame{}; }

}  // namespace Quenzo
