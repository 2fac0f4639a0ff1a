/*
 * Builds the classic level complete screen in code and plays it as one timed routine: banner,
 * stars, score, level row, then the continue button. Show asks for an advert, puts every part back
 * to its start, copies the level numbers from QuestFlow and starts the routine. Pressing continue
 * records the level and, behind a circle transition, moves on to the overworld or the next level.
 * QuestFlow is looked up where it is needed, and where it is absent the screen falls back to one
 * level, no stars and no points.
 */
#include "screens/level/LevelCompleteViewModel.h"

#include <cmath>
#include <cstdlib>

#include "analytics/AnalyticsService.h"
#include "analytics/MonetizationService.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/ScreenLinks.h"
#include "screens/Screens.h"
#include "screens/hud/ComboPointsUI.h"
#include "screens/level/ProgressStars.h"
#include "screens/menu/LevelSelectViewModel.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

// Quest 1 level 1 returns without asking, while quest 1 level 2 and quest 2 level 1 both ask. The
// callback captures nothing, so it does not matter whether the screen still exists when the advert
// ends.
void RequestLevelCompleteInterstitial(int questNumber, int levelInQuest) {
  if (questNumber == 1 && levelInQuest < 2) return;
  auto* ads = Service<MonetizationService>::Get();
  if (!ads) return;
  ads->ShowInterstitialAd([](bool shown) {
    if (shown) AnalyticsService::TrackInterstitialShown("Level Complete");
  });
}

// ------------------------------------------------------------------ banner

void LevelCompleteBannerAnimationController::Awake() {
  // A rect that is already there keeps its own size; the 900 by 260 size is only for one added
  // here.
  _rect = GetComponent<RectTransform>();
  if (!_rect) {
    _rect = gameObject().AddComponent<RectTransform>();
    _rect->sizeDelta = {900, 260};
  }
  _canvasGroup = UiKit::Group(gameObject());
  gameObject().AddComponent<Image>()->color = Color{0.55f, 0.15f, 0.2f, 1};
  _title = UiKit::Label(transform(), "LEVEL COMPLETE", 72, TextAnchor::MiddleCenter, Color{1, 0.9f, 0.5f, 1});
  _crownImage = UiKit::Panel(transform(), "Crown", {0.5f, 1}, {0, 50}, {150, 150}, Color::white);
  // The crown is decoration, so it must not catch touches meant for what lies beneath it.
  _crownImage->raycastTarget = false;
  SetCrownImage(false);
}

void LevelCompleteBannerAnimationController::SetCrownImage(bool withGems) {
  _withGems = withGems;
  _crownImage->spriteName = withGems ? _crownWithGemsSprite : _crownWithoutGemsSprite;
}

// The clip name is only recorded for LastClip; the visible bounce is the punch tween. Its z part
// is 0 because the crown is flat.
void LevelCompleteBannerAnimationController::SetCrownImageAndAnimate(bool withGems) {
  SetCrownImage(withGems);
  _lastClip = "LevelCrownBounceAnimation";
  Tween::PunchScale(_crownImage->transform(), Vector3(0.3f, 0.3f, 0), 0.5f, 2, 1);
}

void LevelCompleteBannerAnimationController::AnimateQuestCompleteBanner() {
  _lastClip = "QuestCompleteBanner";
  _title->text = "QUEST COMPLETE";
}

// ------------------------------------------------------------------ screen

void LevelCompleteViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.08f, 0.08f, 0.14f, 0.92f};
  _canvasGroup = UiKit::Group(gameObject());

  // Without a burst picture a flat square read as a placeholder: the burst is a faint glow
  // the stars' width, behind them.
  _starburstTransform =
      UiKit::Panel(transform(), "Starburst", {0.5f, 1}, {0, -600}, {640, 220}, Color{1, 0.9f, 0.4f, 0.06f})
          ->GetComponent<RectTransform>();
  auto* banner = UiKit::Rect(transform(), "Banner", {0.5f, 1}, {0, 0}, {900, 260});
  _levelCompleteBannerAnimationController = banner->gameObject().AddComponent<LevelCompleteBannerAnimationController>();
  // One drape goes on each side, with its centre 70 units beyond the edge of the 900-wide banner
  // (520 against 450). They are children of the banner, so they travel with it when it moves.
  for (float x : {-520.0f, 520.0f})
    _bannerDrapeTransforms.emplace_back(
        UiKit::Panel(banner->transform(), "Drape", {0.5f, 0.5f}, {x, -60}, {120, 300}, Color{0.45f, 0.1f, 0.15f, 1})
            ->GetComponent<RectTransform>());
  auto* stars = UiKit::Rect(transform(), "Stars", {0.5f, 1}, {0, 0}, {600, 260});
  _progressStarUIManager = stars->gameObject().AddComponent<ProgressStarUIManager>();

  _totalScoreContainer = UiKit::Rect(transform(), "TotalScore", {0.5f, 0.5f}, {0, -40}, {700, 120});
  auto* scoreTitle = UiKit::Rect(_totalScoreContainer->transform(), "Title", {0.5f, 1}, {0, -20}, {700, 50});
  UiKit::Label(scoreTitle->transform(), "LEVEL SCORE", 36);
  auto* score = UiKit::Rect(_totalScoreContainer->transform(), "Score", {0.5f, 0}, {0, 35}, {700, 70});
  _totalScoreText = UiKit::Label(score->transform(), "0", 64, TextAnchor::MiddleCenter, Color{1, 0.9f, 0.4f, 1});

  _levelProgressIconsContainer = UiKit::Rect(transform(), "LevelIcons", {0.5f, 0.3f}, {0, 0}, {900, 140});
  auto* levelsCaption =
      UiKit::Rect(_levelProgressIconsContainer->transform(), "Caption", {0.5f, 1}, {0, 25}, {700, 40});
  UiKit::Label(levelsCaption->transform(), "LEVELS OF THE QUEST", 28, TextAnchor::MiddleCenter,
               Color{0.8f, 0.8f, 0.85f, 1});
  _levelProgressIcons = UiKit::Rect(_levelProgressIconsContainer->transform(), "Row", {0.5f, 0.5f}, {0, 0}, {900, 120})
                            ->gameObject()
                            .AddComponent<LevelProgressIcons>();

  _continueButton = UiKit::MakeButton(transform(), "ContinueButton", "CONTINUE", {0.5f, 0}, {0, 200}, {520, 140},
                                      Color{0.2f, 0.65f, 0.3f, 1});
  // The handler holds a ref and tests it on each click, so a click that arrives after the screen
  // is destroyed does nothing.
  Ref<LevelCompleteViewModel> self(this);
  _continueButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnContinuePressed();
  });
  gameObject().SetActive(false);
}

// The drapes are switched on and off together, so the first one answers for both.
bool LevelCompleteViewModel::DrapesShowing() const {
  return !_bannerDrapeTransforms.empty() && UiKit::IsActive(_bannerDrapeTransforms[0].Get());
}

// The order matters here: the parts are reset before the new routine starts, and the level numbers
// are read before it uses them. Clearing the pressed flag lets the continue button work again each
// time the screen is shown.
void LevelCompleteViewModel::Show() {
  ViewModel::Show();
  ShowLevelCompleteInterstitial();
  ResetLevelCompleteSequence();
  _continueButtonPressed = false;
  // A fade left over from an earlier showing would go on writing alpha and fight the new one.
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  UiKit::Fade(*_canvasGroup, 1, 0.2f);
  auto* flow = Service<QuestFlow>::Get();
  _totalLevelsInQuest = flow ? flow->TotalLevelsInQuest() : 1;
  _currentLevelNumber = flow ? flow->CurrentLevelInQuest() : 1;
  // This switches on only the row itself. Its container was hidden by the reset and stays so until
  // the score appears.
  _levelProgressIcons->gameObject().SetActive(true);
  _levelProgressIcons->Init(_totalLevelsInQuest);
  AnalyticsService::TrackLevelCompleteScreenShown();
  // Without this, a second Show would leave two sequences moving the same parts.
  StopRoutine(_sequence);
  _sequence = StartRoutine(LevelCompleteSequence());
}

void LevelCompleteViewModel::ShowLevelCompleteInterstitial() {
  auto* flow = Service<QuestFlow>::Get();
  if (flow) RequestLevelCompleteInterstitial(flow->QuestNumber(), flow->CurrentLevelInQuest());
}

// Whatever the sequence moves into place or reveals has to be put back here, or a second showing
// would begin with it already in view. The start positions pair with the end positions used by the
// sequence: the banner, for example, goes from y -740 to -260.
void LevelCompleteViewModel::ResetLevelCompleteSequence() {
  _levelCompleteBannerAnimationController->Rect().anchoredPosition = _levelCompleteBannerRectStartPosition;
  _progressStarUIManager->ResetProgressStarUI();
  _progressStarUIManager->Rect().anchoredPosition = _starsStartPosition;
  _progressStarUIManager->ResetStarText();
  _starburstTransform->gameObject().SetActive(false);
  _totalScoreContainer->gameObject().SetActive(false);
  _totalScoreText->text = "0";
  _levelProgressIconsContainer->anchoredPosition = _levelProgressIconsContainerStartPosition;
  _levelProgressIconsContainer->gameObject().SetActive(false);
  _levelCompleteBannerAnimationController->SetCrownImage(false);
  for (auto& drape : _bannerDrapeTransforms) UiKit::SetActive(drape.Get(), false);
  _continueButton->gameObject().SetActive(false);
}

Routine LevelCompleteViewModel::LevelCompleteSequence() {
  co_await WaitForSeconds(_bannerAnimationInDuration);
  UiKit::AnchorMoveY(_levelCompleteBannerAnimationController->Rect(), _levelCompleteBannerRectEndYPosition,
                     _bannerMoveDuration);
  co_await WaitForSeconds(_bannerMoveDuration);

  _progressStarUIManager->EnableProgressStarEmbeds();
  auto* flow = Service<QuestFlow>::Get();
  int stars = flow ? flow->CurrentQuestLevelStars() : 0;
  // With no stars the loop is skipped and the star row moves at once.
  for (int i = 0; i < stars; ++i) {
    _progressStarUIManager->EnableProgressStarUI(i);
    co_await WaitForSeconds(_starAnimationInDuration);
  }
  if (stars == 3) _levelCompleteBannerAnimationController->SetCrownImageAndAnimate(true);

  _starburstTransform->gameObject().SetActive(true);
  UiKit::AnchorMoveY(_progressStarUIManager->Rect(), _starsEndYPosition, _starsMoveDuration);
  co_await WaitForSeconds(_starsMoveDuration);

  _totalScoreContainer->gameObject().SetActive(true);
  _levelProgressIconsContainer->gameObject().SetActive(true);
  // Looked up again because the routine has been suspended several times since the last lookup.
  flow = Service<QuestFlow>::Get();
  // The sign is dropped, so a total of -1200 counts up to 1200.
  int points = flow ? std::abs(flow->CurrentQuestLevelPoints()) : 0;
  // The tween outlives this statement, so it holds its own ref and tests the label before each
  // write.
  Ref<Text> score = _totalScoreText;
  Tween::Float(0, static_cast<float>(points), _totalScoreCounterDuration, [score](float v) {
    if (score) score->text = FormatThousands(static_cast<long long>(std::lround(v)));
  }).SetTarget(_totalScoreText.Get());
  co_await WaitForSeconds(_totalScoreCounterDuration);

  UiKit::AnchorMoveY(*_levelProgressIconsContainer, _levelProgressIconsContainerEndYPosition,
                     _levelProgressIconsMoveDuration);
  // The icons run in a routine of their own, beside this one. Their last step comes at 1.0 second,
  // while the wait below is 0.8 seconds by default, so on a level before the last the button can
  // arrive before the next icon lights up.
  StartRoutine(AnimateLevelProgressIcons());
  co_await WaitForSeconds(_levelProgressIconsMoveDuration + _levelProgressIconAnimationInDuration);

  if (_currentLevelNumber == _totalLevelsInQuest) {
    _levelCompleteBannerAnimationController->AnimateQuestCompleteBanner();
    co_await WaitForSeconds(_questCompleteBannerAnimationInDuration);
    for (auto& drape : _bannerDrapeTransforms) UiKit::SetActive(drape.Get(), true);
    co_await WaitForSeconds(_questCompleteDrapeAnimationInDuration);
  }
  // "EnableContinueButton": the button comes in.
  _continueButton->gameObject().SetActive(true);
  // The button starts slightly small so that the OutBack ease can grow it a little past full size
  // and settle.
  UiKit::SetScale(_continueButton->transform(), 0.8f);
  UiKit::ScaleTo(_continueButton->transform(), 1, 0.3f).SetEase(Ease::OutBack);
}

// Levels count from 1 and icons from 0, so level n has icon n - 1. On level 3 of 5, icons 0 and 1
// show as completed at once, icon 2 plays after 0.4 seconds and icon 3 becomes active 0.6 seconds
// later. On the last level there is no next icon to light.
Routine LevelCompleteViewModel::AnimateLevelProgressIcons() {
  int n = _currentLevelNumber;
  for (int i = 0; i < n - 1 && i < _levelProgressIcons->Count(); ++i)
    _levelProgressIcons->Play(i, "LevelProgressIconIdleCompleted");
  co_await WaitForSeconds(0.4f);
  _levelProgressIcons->Play(n - 1, "LevelProgressIconAnimation");
  co_await WaitForSeconds(0.6f);
  if (n < _totalLevelsInQuest) _levelProgressIcons->Play(n, "LevelProgressIconActive");
}

void LevelCompleteViewModel::OnContinuePressed() {
  // A second press during the transition would record the level twice.
  if (_continueButtonPressed) return;
  _continueButtonPressed = true;
  auto* flow = Service<QuestFlow>::Get();
  if (!flow) return;
  // Both values are read before LevelCompleted is called, so they describe the level just played
  // whatever that call changes.
  int nextLevel = flow->CurrentLevelInQuest() + 1;
  bool finalLevel = flow->IsPlayerOnFinalQuestLevel();
  AnalyticsService::TrackLevelCompleteScreenContinue();
  flow->LevelCompleted();
  // The circle closes on the next level's icon: after level 2, Icon(2) is the third one. The last
  // level has no next icon, so the continue button is used instead.
  RectTransform* closeOn =
      finalLevel ? _continueButton->GetComponent<RectTransform>() : _levelProgressIcons->Icon(_currentLevelNumber);
  Ref<LevelCompleteViewModel> self(this);
  // The callback runs later, so it looks the flow up afresh. Only the final Hide depends on the
  // screen still being alive; the move to the next place goes ahead without it.
  AfterCircleTransition(closeOn, [self, finalLevel, nextLevel] {
    auto* flow = Service<QuestFlow>::Get();
    if (flow && finalLevel) {
      flow->QuestFinished();
      flow->TeleportToOverworldFromQuest(true, true);
    } else if (flow) {
      flow->ResetCurrentPointsInLevel();
      (void)Random::Range(0, 2147483647);
      // The quest's overworld stands between its levels; without one the next level follows.
      const bool viaOverworld = ShowOverworldBetweenLevels(nextLevel, [nextLevel] {
        // This too may run long after the press, so it does not reuse the outer flow pointer.
        if (auto* goOn = Service<QuestFlow>::Get()) goOn->TeleportToQuestGate(nextLevel, true);
      });
      // Exactly one path leads to the gate: either the overworld's callback or this direct call.
      if (!viaOverworld) flow->TeleportToQuestGate(nextLevel, true);
    }
    if (self) self->Hide();
  });
}

}  // namespace Quenzo
