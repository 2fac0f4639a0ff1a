/*
 * Declares the classic level complete screen, the banner it shares with other screens, and the
 * request for an advert at a level's end. The screen owns the timing: its public durations and
 * positions are read by the reset and by the sequence, so changing one shifts everything after it.
 * The banner keeps its crown state and the name of the last clip, which can be read back through
 * accessors.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "screens/menu/LevelProgressIcons.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

// Naming the type is enough for the ref and for Stars(); a caller that uses the result needs the
// full type.
class ProgressStarUIManager;

// Asks for an interstitial at a level's end unless the player is still on the first levels;
// only an advert that really ran is counted as shown.
void RequestLevelCompleteInterstitial(int questNumber, int levelInQuest);

// The banner with its crown, shared by the level complete screens.
class LevelCompleteBannerAnimationController : public engine::Component {
 public:
  void Awake() override;
  void SetCrownImage(bool withGems);
  void SetCrownImageAndAnimate(bool withGems);
  // Records the clip name and moves nothing; the screen's sequence slides the banner itself.
  void AnimateLevelCompleteBanner() { _lastClip = "LevelCompleteBanner"; }
  void AnimateQuestCompleteBanner();
  engine::RectTransform& Rect() const { return *_rect; }
  engine::CanvasGroup& Group() const { return *_canvasGroup; }
  bool CrownWithGems() const { return _withGems; }
  const std::string& CrownSprite() const { return _crownImage->spriteName; }
  const std::string& LastClip() const { return _lastClip; }

 private:
  engine::Ref<engine::RectTransform> _rect;
  engine::Ref<engine::Image> _crownImage;
  // SetCrownImage picks between these two names, and the gems version is used when all three stars
  // were earned.
  std::string _crownWithoutGemsSprite = "crown";
  std::string _crownWithGemsSprite = "crown-gems";
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  bool _withGems = false;
  std::string _lastClip;
};

// The classic end of a quest level: stars, score and the level row counted up, then Continue
// records the level and moves on to the next level or back to the overworld.
class LevelCompleteViewModel : public ViewModel {
 public:
  void Awake() override;
  void Show() override;
  void OnContinuePressed();
  void ShowLevelCompleteInterstitial();
  void ResetLevelCompleteSequence();

  // The durations are in seconds. This first one is a plain pause before the banner moves.
  float _bannerAnimationInDuration = 1;
  // Used both for the banner's tween and for the wait after it, so the next step starts as the
  // banner arrives. The star move and the score counter share their values in the same way.
  float _bannerMoveDuration = 0.3f;
  // Waited once for each star, so three stars take 0.75 seconds.
  float _starAnimationInDuration = 0.25f;
  float _starsMoveDuration = 0.3f;
  float _totalScoreCounterDuration = 1;
  float _levelProgressIconsMoveDuration = 0.3f;
  // Added to the move duration above to make a single wait of 0.8 seconds before the ending steps.
  float _levelProgressIconAnimationInDuration = 0.5f;
  float _questCompleteBannerAnimationInDuration = 0.4f;
  float _questCompleteDrapeAnimationInDuration = 0.4f;
  // Positions are measured from the top centre of the screen, so a less negative y is higher: the
  // banner rises 480 units to -260, and the stars rise 140 to -600.
  engine::Vector2 _levelCompleteBannerRectStartPosition{0, -740};
  engine::Vector2 _starsStartPosition{0, -740};
  // This container is anchored lower down the screen and moves the other way, sinking 125 units
  // from 115 to -10.
  engine::Vector2 _levelProgressIconsContainerStartPosition{0, 115};
  float _levelCompleteBannerRectEndYPosition = -260;
  float _starsEndYPosition = -600;
  float _levelProgressIconsContainerEndYPosition = -10;

  engine::Button& ContinueButton() const { return *_continueButton; }
  bool ContinueShowing() const { return _continueButton->gameObject().activeSelf(); }
  const std::string& TotalScoreText() const { return _totalScoreText->text; }
  ProgressStarUIManager& Stars() const { return *_progressStarUIManager; }
  LevelCompleteBannerAnimationController& Banner() const { return *_levelCompleteBannerAnimationController; }
  LevelProgressIcons& Icons() const { return *_levelProgressIcons; }
  bool DrapesShowing() const;
  bool SequenceRunning() const { return _sequence.IsRunning(); }

 private:
  engine::Routine LevelCompleteSequence();
  engine::Routine AnimateLevelProgressIcons();

  engine::Ref<LevelProgressIcons> _levelProgressIcons;
  engine::Ref<engine::RectTransform> _levelProgressIconsContainer;
  engine::Ref<LevelCompleteBannerAnimationController> _levelCompleteBannerAnimationController;
  engine::Ref<ProgressStarUIManager> _progressStarUIManager;
  engine::Ref<engine::RectTransform> _starburstTransform;
  engine::Ref<engine::Text> _totalScoreText;
  engine::Ref<engine::RectTransform> _totalScoreContainer;
  engine::Ref<engine::Button> _continueButton;
  std::vector<engine::Ref<engine::RectTransform>> _bannerDrapeTransforms;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::RoutineHandle _sequence;
  // Copied from the flow by Show and used until the screen closes, so the icons still refer to the
  // level just played after it has been recorded.
  int _currentLevelNumber = 1;
  int _totalLevelsInQuest = 1;
  bool _continueButtonPressed = false;
};

}  // namespace Quenzo
