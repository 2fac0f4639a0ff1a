#include "level/objects/LevelMarkers.h"

#include "combat/GameFlow.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Service.h"

namespace Quenzo {

void LevelTimer::Start() { StartRoutine(WaitForGameRoutine()); }

engine::Routine LevelTimer::WaitForGameRoutine() {
  // Looked at once at once, then every frame.
  while (!Service<GameFlow>::Exists()) co_await engine::NextFrame();
  gameObject().SetActive(false);
}

void FinishLine::PlayVFX() {
  if (auto* vfx = _vfx.Get()) vfx->Play();
}

}  // namespace Quenzo
