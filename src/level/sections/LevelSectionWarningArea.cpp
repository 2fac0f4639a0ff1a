/*
 * Fades a warning overlay in and out according to which bricks stand at the front of the playable
 * area. Init hands the area's box to the material, RefreshWarning decides whether to show or hide,
 * and both of those run one shared fade routine. The showing flag flips at once, while the alpha
 * follows over the fade time.
 */
#include "level/sections/LevelSectionWarningArea.h"

#include <algorithm>

#include "config/BrickConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"

namespace Quenzo {

void LevelSectionWarningArea::Init(LevelSection& section) {
  _levelSection = &section;
  if (!_meshRenderer) _meshRenderer = GetComponent<engine::MeshRenderer>();
  if (!section._isPlaying) return;
  auto* renderer = _meshRenderer.Get();
  auto* bounds = section.Bounds();
  if (!renderer || !bounds) return;
  const engine::Bounds box = bounds->GetWorldBoundsForArea(LevelSectionBounds::BoundsArea::PlayableArea);
  const engine::Vector3 size = box.Size();
  renderer->material()->SetVector("_PlayableCenter", {box.center.x, box.center.y, box.center.z, 0});
  renderer->material()->SetVector("_PlayableSize", {size.x, size.y, size.z, 0});
}

void LevelSectionWarningArea::RefreshWarning() {
  LevelSection* section = _levelSection.Get();
  if (!section) return;
  if (section->BattleComplete() && _isShowing) {
    HideWarning();
    return;
  }
  const auto* bounds = section->Bounds();
  const auto* generator = bounds ? bounds->GetBoundsGenerator() : nullptr;
  // Without a generator the front row falls back to 0.
  const int frontRow = generator ? generator->PlayableAreaBoundsIntLocal().position.z : 0;
  if (auto* bricks = section->Bricks())
    for (const auto& ref : bricks->BricksInsideSection()) {
      Brick* brick = ref.Get();
      if (!brick || !brick->Alive() || !brick->BrickConfig() || !brick->BrickConfig()->CanTakeDamage) continue;
      // Rows before the front count too: with frontRow 3, a brick at z 4 is passed over, while one
      // at z 3 or 2 triggers the warning. One such brick is enough, so the search ends there.
      if (brick->GridPosition().z > frontRow) continue;
      if (!_isShowing) ShowWarning();
      return;
    }
  if (_isShowing) HideWarning();
}

void LevelSectionWarningArea::SetAlpha(float alpha) {
  if (auto* renderer = _meshRenderer.Get()) renderer->material()->SetFloat("_Alpha", alpha);
}

float LevelSectionWarningArea::Alpha() const {
  auto* renderer = _meshRenderer.Get();
  return renderer ? renderer->material()->GetFloat("_Alpha") : 0;
}

void LevelSectionWarningArea::ShowWarning() {
  // Zeroed before the object becomes active, so an old alpha is not shown and the fade starts from
  // 0.
  SetAlpha(0);
  _isShowing = true;
  gameObject().SetActive(true);
  // Stops a running fade-out, which would otherwise deactivate the object at its end.
  StopRoutine(_fade);
  _fade = StartRoutine(Fade(1, false));
}

void LevelSectionWarningArea::HideWarning() {
  _isShowing = false;
  StopRoutine(_fade);
  if (!gameObject().activeInHierarchy()) return;
  _fade = StartRoutine(Fade(0, true));
}

engine::Routine LevelSectionWarningArea::Fade(float to, bool deactivateAtEnd) {
  const float from = Alpha();
  for (float t = 0; t < cFadeSeconds;) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    // The factor is capped at 1, so a long frame still ends exactly on the target. Hiding at alpha
    // 0.6 gives 0.3 after 0.25 seconds.
    SetAlpha(from + (to - from) * std::min(1.0f, t / cFadeSeconds));
  }
  if (deactivateAtEnd) gameObject().SetActive(false);
}

}  // namespace Quenzo
