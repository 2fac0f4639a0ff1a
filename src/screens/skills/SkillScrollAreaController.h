#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

namespace Quenzo {

class SkillConfig;
class SkillSelectionOptionCellView;

// One reel of the skill choice: it cycles through its skills ever faster while spinning,
// and once stopped shows the offered skill, which a press on it picks.
class SkillScrollAreaController : public engine::Component {
 public:
  using Selected = std::function<void(std::shared_ptr<SkillConfig>)>;

  float _initialSpinVelocity = 1;
  float _spinAccelerationRate = 5000;

  // Lays the reel out with its option cell named `cellName`.
  void Build(const std::string& cellName);
  // The skills the reel cycles through (a shuffled copy).
  void PopulateItemData(const std::vector<std::shared_ptr<SkillConfig>>& items);
  void ShouldSpinScroller(bool shouldSpin);
  // Once the reel has slowed down it shows only `skill`; with a callback a press picks it.
  void SwapCellsToData(const std::shared_ptr<SkillConfig>& skill);
  void SwapCellsToDataAndSetPressedAction(const std::shared_ptr<SkillConfig>& skill, Selected onPressed);
  void StopVerticalScrollInput() { _dragEnabled = false; }

  int GetNumberOfCells() const { return static_cast<int>(_skillOptionsConfigs.size()); }
  virtual float GetCellViewSize() const { return 250; }
  const std::vector<std::shared_ptr<SkillConfig>>& SkillOptions() const { return _skillOptionsConfigs; }
  SkillSelectionOptionCellView& Cell() const { return *_cell; }
  bool Spinning() const { return _spinRoutine.IsRunning(); }
  float Velocity() const { return _velocity; }
  // Where the reel stands, in cells (its fractional part is the scroll between two).
  float Position() const { return _position; }

  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine SpinRoutine();
  engine::Routine SwapDataInCellsOnceSlowedRoutine(std::shared_ptr<SkillConfig> skill, Selected onPressed);
  void StopScroller();
  void ShowCellAt(int index);

  engine::Ref<SkillSelectionOptionCellView> _cell;
  engine::Ref<engine::Image> _borderImage;
  std::vector<std::shared_ptr<SkillConfig>> _skillOptionsConfigs;
  engine::RoutineHandle _spinRoutine, _swapRoutine;
  float _velocity = 0, _position = 0;
  int _shownIndex = -1;
  bool _dragEnabled = true;
};

// The reel of the classic layout: taller cells.
class SkillOptionScrollAreaController : public SkillScrollAreaController {
 public:
  float GetCellViewSize() const override;
};

}  // namespace Quenzo
