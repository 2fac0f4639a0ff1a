/*
 * Imitates a scrolling reel with a single cell whose skill changes each time the position passes a
 * whole number. PopulateItemData fills the list, ShouldSpinScroller starts a routine that only
 * raises the speed, and Update turns speed into position. A swap may be requested while the reel
 * still spins: its routine waits until the speed has dropped, then replaces the list with the one
 * final skill. Velocity is what ties these parts together.
 */
#include "screens/skills/SkillScrollAreaController.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "screens/skills/SkillSelectionOptionCellView.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void SkillScrollAreaController::Build(const std::string& cellName) {
  if (_cell) return;
  _borderImage = UiKit::Panel(transform(), "Border", {0.5f, 0.5f}, {0, 0}, {340, 480}, Color{1, 0.85f, 0.3f, 0});
  _borderImage->raycastTarget = false;
  auto* cell = UiKit::Rect(transform(), cellName, {0.5f, 0.5f}, {0, 0}, {320, 460});
  _cell = cell->gameObject().AddComponent<SkillSelectionOptionCellView>();
}

void SkillScrollAreaController::PopulateItemData(const std::vector<std::shared_ptr<SkillConfig>>& items) {
  if (auto* border = _borderImage.Get()) border->color.a = 0;
  _skillOptionsConfigs = items;
  // Nulls go out first, so the cell count and the indices cover real skills only.
  std::erase(_skillOptionsConfigs, nullptr);
  // The unseeded engine source: the reel's order is only for show.
  for (std::size_t i = _skillOptionsConfigs.size(); i > 1; --i)
    std::swap(_skillOptionsConfigs[i - 1], _skillOptionsConfigs[Random::Range(0, static_cast<int>(i))]);
  _position = 0;
  // No index matches -1, so the next ShowCellAt fills the cell even if it lands on the same index
  // as before.
  _shownIndex = -1;
  _dragEnabled = true;
  ShowCellAt(0);
}

void SkillScrollAreaController::ShowCellAt(int index) {
  if (!_cell) return;
  if (_skillOptionsConfigs.empty()) {
    _cell->gameObject().SetActive(false);
    return;
  }
  _cell->gameObject().SetActive(true);
  const int n = static_cast<int>(_skillOptionsConfigs.size());
  // Wraps negative indices too: with 5 skills, -1 gives (-1 + 5) % 5 = 4, where a plain % would
  // leave -1.
  const int wrapped = ((index % n) + n) % n;
  // Update calls this every frame, so the cell is filled again only when the index changes.
  if (wrapped == _shownIndex) return;
  _shownIndex = wrapped;
  _cell->Init(_skillOptionsConfigs[wrapped], false, nullptr);
}

void SkillScrollAreaController::ShouldSpinScroller(bool shouldSpin) {
  if (_spinRoutine.IsRunning()) StopRoutine(_spinRoutine);
  _spinRoutine.Reset();
  if (!shouldSpin) {
    StopScroller();
    return;
  }
  _spinRoutine = StartRoutine(SpinRoutine());
}

Routine SkillScrollAreaController::SpinRoutine() {
  _dragEnabled = true;
  // Negative velocity moves the reel forward, because Update subtracts it from the position.
  _velocity = -Random::Range(1.0f, 2.0f) * _initialSpinVelocity;
  // It never ends by itself: the reel runs ever faster until it is stopped.
  while (true) {
    co_await NextFrame();
    _velocity -= _spinAccelerationRate * Random::Range(1.0f, 2.0f) * Time::unscaledDeltaTime();
  }
}

void SkillScrollAreaController::Update() {
  if (_velocity == 0 || GetNumberOfCells() == 0) return;
  // Velocity is in layout units per second and position in cells: at -1000 with a 0.02 s frame and
  // 250 per cell, the reel advances 20 / 250 = 0.08 cells. Unscaled time keeps it turning while
  // the game is paused.
  _position += -_velocity * Time::unscaledDeltaTime() / GetCellViewSize();
  ShowCellAt(static_cast<int>(std::floor(_position)));
}

void SkillScrollAreaController::StopScroller() {
  _velocity = 0;
  // Settles on a whole cell, so no scroll offset is left over.
  _position = std::round(_position);
  ShowCellAt(static_cast<int>(_position));
  if (auto* border = _borderImage.Get()) {
    border->color.a = 0;
    UiKit::FadeImage(*border, 1, 0.25f);
  }
}

void SkillScrollAreaController::SwapCellsToData(const std::shared_ptr<SkillConfig>& skill) {
  SwapCellsToDataAndSetPressedAction(skill, nullptr);
}

void SkillScrollAreaController::SwapCellsToDataAndSetPressedAction(const std::shared_ptr<SkillConfig>& skill,
                                                                   Selected onPressed) {
  // A newer request replaces one still waiting, so an older skill can't appear after it.
  if (_swapRoutine.IsRunning()) StopRoutine(_swapRoutine);
  _swapRoutine = StartRoutine(SwapDataInCellsOnceSlowedRoutine(skill, std::move(onPressed)));
}

// The skill and callback are taken by value because the routine outlives the call that started it.
Routine SkillScrollAreaController::SwapDataInCellsOnceSlowedRoutine(std::shared_ptr<SkillConfig> skill,
                                                                    Selected onPressed) {
  while (std::abs(_velocity) > 1) co_await NextFrame();
  if (!skill) {
    Log::Error("Final item is null");
    co_return;
  }
  // With one skill in the list every index wraps to 0, which equals the shown index set below, so
  // a later ShowCellAt leaves the cell as it is.
  _skillOptionsConfigs = {skill};
  _shownIndex = -1;
  _position = 0;
  if (_cell) {
    _cell->gameObject().SetActive(true);
    _cell->Init(skill, false, std::move(onPressed));
    _shownIndex = 0;
  }
}

void SkillScrollAreaController::OnDisable() {
  if (_spinRoutine.IsRunning()) StopRoutine(_spinRoutine);
  _spinRoutine.Reset();
  _velocity = 0;
}

float SkillOptionScrollAreaController::GetCellViewSize() const {
  const GameConfig* game = ConfigFinder::Game();
  return game && game->SkillProgressionMode() ? 240 : 351;
}

}  // namespace Quenzo
