#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class LevelRewardBox;

// The level reward track: the claimable rewards first, then a few upcoming ones, locked. The
// top box is claimed, or every claimable one in a row; the others move up.
class LevelRewardsViewModel : public ViewModel {
 public:
  static constexpr int cBoxes = 5;

  // Brings the track to the front and shows it; false without a view stack.
  static bool Open();

  void Awake() override;
  void Show() override;
  void Hide() override;
  void OnClaimPressed();
  void OnClaimAllPressed();
  void InitRewardBoxes(bool fromAutoClaim);
  void Refresh();

  const std::vector<engine::Ref<LevelRewardBox>>& RewardBoxes() const { return _rewardBoxes; }
  LevelRewardBox* TopRewardBox() const { return _rewardBoxes.empty() ? nullptr : _rewardBoxes.front().Get(); }
  bool ClaimButtonShown() const;
  bool ClaimAllButtonShown() const;
  bool NothingToClaimShown() const;
  const std::string& NothingToClaimText() const { return _nothingToClaimText->text; }
  bool Busy() const { return _busy; }

 private:
  bool CheckpointMode() const;
  void SetButtonsEnabled(bool enabled);
  void ClaimLevelRewardBox(bool autoClaim, LevelRewardBox* rewardBox, const std::function<void()>& onComplete);
  void ShiftBoxesUpAndAddNew(bool fromAutoClaim);
  engine::Routine ClaimAllRoutine();
  engine::Routine ShakeRoutine(engine::Ref<engine::Button> button, float duration, int vibrato, float randomness,
                               float pause);

  engine::Ref<engine::CanvasGroup> _canvasGroup, _buttonArea;
  engine::Ref<engine::RectTransform> _rewardBoxContainer;
  std::vector<engine::Ref<LevelRewardBox>> _rewardBoxes;
  std::vector<engine::Vector2> _initalBoxPositions;
  engine::Ref<engine::Button> _claimButton, _claimAllButton, _backButton;
  engine::Ref<engine::Text> _nothingToClaimText;
  engine::Ref<engine::GameObject> _claimButtonsObject;
  bool _busy = false;
  int _boxSerial = 0;
};

}  // namespace Quenzo
