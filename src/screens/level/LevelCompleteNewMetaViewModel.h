/*
 * Declares two end-of-level screens and the pieces they are built from. One holds a coin reward, a
 * possible card pack and a choice between doubling and declining; the other holds level icons
 * joined by trails. Each screen keeps the handle of the routine that plays its sequence, and refs
 * to its parts that the accessors dereference. Those accessors make no check of their own, so the
 * parts must be in place before they are called.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

// Named without its full type because a ref member is all this header needs; code that calls into
// the banner must include the banner's own header.
class LevelCompleteBannerAnimationController;

// A bar filling toward a card reward marker.
class LevelCardProgress : public engine::Component {
 public:
  void Awake() override;
  void Init(int maxPointsInBar, float rewardPercent);
  void PlaceCardReward(float percent);
  engine::Routine AnimateProgressRoutine(int pointsReached, float duration);
  // The comparison is strict: with the mark at its default of 0.5, a fill of exactly 0.5 has not
  // reached the card, while 0.51 has. Until points are set the fill is 0, so the answer is then
  // false.
  bool ReachedCard() const { return _pointsPercent > _cardRewardPercent; }
  void Reset() {}

  int _maxPointsInBar = 100;
  // ReachedCard compares this directly with _pointsPercent, so the two must stay on the same
  // scale.
  float _cardRewardPercent = 0.5f;

 private:
  engine::Ref<engine::Image> _barFill;
  engine::Ref<engine::RectTransform> _cardReward;
  // The two points lie 600 units apart and are centred on 0, so halfway along the bar is x = 0.
  engine::Vector3 _barStart{-300, 0, 0}, _barEnd{300, 0, 0};
  float _pointsPercent = 0;
};

// The new meta's end of a level: the coins earned, whether a card pack was earned, and an
// offer to double both for a rewarded video.
class LevelCompleteNewMetaViewModel : public ViewModel {
 public:
  void Awake() override;
  void Show() override;
  void OnDoublePressed();
  void OnNoThanksPressed();
  void Continue(bool isDouble);
  void AnimateBar() {}

  bool CardRewardEarned() const { return _cardRewardEarned; }
  int CoinReward() const { return _coinReward; }
  // This is a reference to the label's own string, so a caller that needs the old text after the
  // label changes must copy it.
  const std::string& CoinText() const { return _rewardCoinCountText->text; }
  const std::string& DoubleCountText() const { return _doubleButtonCountText->text; }
  engine::Button& DoubleButton() const { return *_doubleButtonButton; }
  engine::Button& NoThanksButton() const { return *_nothanksButtonButton; }
  bool PackShowing() const { return _packReward->gameObject().activeSelf(); }
  bool ButtonsShown() const { return _nothanksButton->gameObject().activeSelf(); }

 private:
  engine::Routine ButtonSequence();
  engine::Tween ScaleIn(engine::Transform& t, float from);

  engine::Ref<engine::CanvasGroup> _rewardsContainer;
  engine::Ref<engine::Text> _rewardCoinCountText;
  engine::Ref<engine::RectTransform> _packReward;
  engine::Ref<engine::CanvasGroup> _continueButton, _doubleButton, _nothanksButton;
  engine::Ref<engine::Button> _doubleButtonButton, _nothanksButtonButton;
  engine::Ref<engine::Text> _doubleButtonCountText;
  engine::Ref<LevelCardProgress> _levelCardProgress;
  engine::RoutineHandle _sequence;
  int _coinReward = 0;
  bool _cardRewardEarned = false;
  bool _continueButtonPressed = false;
  bool _doubleButtonPressed = false;
};

class LevelProgressIconV2 : public engine::Component {
 public:
  void Awake() override;
  void Init(int levelInQuest, bool bossLevel);
  void SetLevelProgressDefault(int levelInQuest);
  void SetLevelProgressBossLevelIcon();
  void SetLevelProgressAsComplete();
  void SetAsActiveProgressIcon();
  void AnimateAsActiveProgressIcon();
  void AnimateFromActiveProgressIcon();
  void AnimateLevelProgressIconAsComplete(bool isFinalLevel);
  engine::RectTransform& Rect() const { return *_rectTransform; }
  const std::string& LevelNumberText() const { return _levelNumberText->text; }
  bool TickShowing() const { return _tickImageRect->gameObject().activeSelf(); }
  // The outline is read from its group's alpha, whereas the tick is read from its object's active
  // flag. A change to how either one is shown has to keep to the same property, or the accessor
  // stops matching the screen.
  float GoldOutline() const { return _goldOutlineCanvasGroup->alpha; }

 private:
  engine::Ref<engine::Text> _levelNumberText;
  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::RectTransform> _tickImageRect, _levelTextRect, _bossVFXContainer, _rectTransform;
  engine::Ref<engine::CanvasGroup> _goldOutlineCanvasGroup;
};

class LevelTrailV2 : public engine::Component {
 public:
  void Awake() override;
  engine::Image& LineFillImage() const { return *_lineFillImage; }

 private:
  engine::Ref<engine::Image> _lineFillImage;
};

// A column of level icons joined by trails that ticks the completed level, fills the trail
// to the next one and moves on by itself.
class LevelCompleteV2ViewModel : public ViewModel {
 public:
  void Awake() override;
  void Show() override;
  void SetupProgressIconsAndTrails();
  void ContinueOrCompleteQuest();
  void ShowLevelCompleteAdvert();

  // The vector still belongs to the screen. References into it do not survive a refill, so callers
  // should not keep them.
  const std::vector<engine::Ref<LevelProgressIconV2>>& Icons() const { return _currentLevelProgressIcons; }
  const std::vector<engine::Ref<LevelTrailV2>>& Trails() const { return _currentLevelTrails; }
  bool SequenceRunning() const { return _sequence.IsRunning(); }

 private:
  engine::Routine LevelCompleteSequence();

  engine::Ref<engine::RectTransform> _levelProgressIconsParent;
  engine::Ref<engine::CanvasGroup> _levelProgressIconsCanvasGroup;
  engine::Ref<LevelCompleteBannerAnimationController> _levelCompleteBannerAnimationController;
  engine::Ref<engine::RectTransform> _starburstTransform;
  std::vector<engine::Ref<LevelProgressIconV2>> _currentLevelProgressIcons;
  std::vector<engine::Ref<LevelTrailV2>> _currentLevelTrails;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::RoutineHandle _sequence;
  // Both numbers start at 1, so a screen that has not been set up reads as the only level of a
  // one-level quest.
  int _currentLevelNumber = 1;
  int _totalLevelsInQuest = 1;
};

}  // namespace Quenzo
