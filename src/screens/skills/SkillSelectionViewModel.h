#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace Quenzo {

class SelectedSkillsContainer;
class SkillConfig;
class SkillOptionScrollAreaController;

// The skill choice: three reels spin through the skills and stop one after the other, each
// on one offered skill; a press on a stopped reel takes its skill. Above them the row of
// held skills; one respin for a rewarded ad per opening.
class SkillSelectionViewModel : public ViewModel {
 public:
  using Selected = std::function<void(std::shared_ptr<SkillConfig>)>;
  static constexpr int cScrollerCount = 3;

  float _initialScrollerSpinStopDelay = 1;  // seconds
  float _delayBetweenScrollStops = 0.5f;    // seconds

  // The screen on the main view stack, built there on first use and brought to the front;
  // none without a stack.
  static SkillSelectionViewModel* PushToTop();

  void Awake() override;
  void Show() override;
  // Opens the choice for the game's earned offer. A chest gives its own skills and its own
  // pick (`chestPick`), which then takes the place of `onSelected`.
  void Show(std::vector<std::shared_ptr<SkillConfig>> chestSkills, Selected chestPick, Selected onSelected);
  void Hide() override;
  void OnPressedRewardedAd();

  const std::vector<std::shared_ptr<SkillConfig>>& FinalWeightedSkillBundlesToOffer() const {
    return _finalWeightedSkillBundlesToOffer;
  }
  SkillOptionScrollAreaController& Scroller(int index) const { return *_scrollers[index]; }
  SelectedSkillsContainer& SkillContentContainer() const { return *_skillContentContainer; }
  bool Blocked() const;
  bool Spinning() const { return _spinScrollersObservable.IsRunning(); }
  bool RespinShown() const;
  // The pool the reels were dealt from (after doubling), for the layout's checks.
  int DealtPoolSize() const { return _dealtPoolSize; }

 private:
  void SetFinalWeightedBundles(const std::vector<std::shared_ptr<SkillConfig>>* chestSkills);
  void PopulateScrollers();
  void SetBlocked(bool blocked);
  engine::Routine SpinScrollers(Selected onSelected);
  engine::Routine HideRoutine();

  std::vector<engine::Ref<SkillOptionScrollAreaController>> _scrollers;
  engine::Ref<SelectedSkillsContainer> _skillContentContainer;
  engine::Ref<engine::Image> _blockingPanel;
  engine::Ref<engine::Button> _respinButton;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  std::vector<std::shared_ptr<SkillConfig>> _finalWeightedSkillBundlesToOffer;
  engine::RoutineHandle _spinScrollersObservable, _hideRoutine;
  Selected _lastSelected;
  bool _respun = false;
  bool _blocked = false;
  int _dealtPoolSize = 0;
};

}  // namespace Quenzo
