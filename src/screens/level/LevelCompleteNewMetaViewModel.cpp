/*
 * Drives two level-complete screens and the widgets they use. The new-meta screen works out a coin
 * and card pack reward in Show, reveals its buttons in a timed routine, and pays once the player
 * doubles the reward or declines. The V2 screen asks nothing: it draws the quest as a column of
 * icons joined by trails, animates the step to the next level and then moves on by itself. Both
 * tell QuestFlow that the level is completed before they teleport the hero, and both restart their
 * routine on every Show.
 */
#include "screens/level/LevelCompleteNewMetaViewModel.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticsService.h"
#include "analytics/MonetizationService.h"
#include "combat/RewardGrants.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "economy/CardPackService.h"
#include "economy/GrantCommit.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/ScreenLinks.h"
#include "screens/level/LevelCompleteViewModel.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

// ------------------------------------------------------------------ card progress bar

void LevelCardProgress::Awake() {
  // The default size is given only to a RectTransform added here; one that already exists keeps
  // its own.
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->sizeDelta = {600, 40};
  _barFill = UiKit::Panel(transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {600, 40}, Color{0.3f, 0.7f, 1, 1});
  // Filled images are drawn in proportion to fillAmount, which is what the progress animation
  // changes.
  _barFill->type = ImageType::Filled;
  _cardReward = UiKit::Panel(transform(), "Card", {0.5f, 0.5f}, {0, 0}, {50, 70}, Color{1, 0.8f, 0.3f, 1})
                    ->GetComponent<RectTransform>();
}

// Call this before AnimateProgressRoutine, which divides by the maximum stored here. It also
// empties the bar, so that each run fills from zero.
void LevelCardProgress::Init(int maxPointsInBar, float rewardPercent) {
  _maxPointsInBar = maxPointsInBar;
  _cardRewardPercent = rewardPercent;
  _barFill->fillAmount = 0;
  PlaceCardReward(rewardPercent);
}

// Places the card on the line from _barStart to _barEnd: 0.5 is the midpoint, and values below 0
// or above 1 are held at the ends.
void LevelCardProgress::PlaceCardReward(float percent) {
  percent = std::clamp(percent, 0.0f, 1.0f);
  Vector3 at = _barStart + (_barEnd - _barStart) * percent;
  _cardReward->anchoredPosition = {at.x, at.y};
  _cardReward->gameObject().SetActive(true);
}

// Fills the bar to the share of points reached and finishes with the tween, so a caller can await
// it. With a maximum of 120, 30 points give 0.25 and 150 are held at 1. A maximum of zero or less
// counts as a full bar, which also avoids dividing by zero.
Routine LevelCardProgress::AnimateProgressRoutine(int pointsReached, float duration) {
  _pointsPercent = _maxPointsInBar > 0
                       ? std::clamp(static_cast<float>(pointsReached) / static_cast<float>(_maxPointsInBar), 0.0f, 1.0f)
                       : 1.0f;
  auto fill = UiKit::Fill(*_barFill, _pointsPercent, duration).SetEase(Ease::OutQuad);
  co_await fill;
}

// ------------------------------------------------------------------ new-meta screen

void LevelCompleteNewMetaViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.08f, 0.1f, 0.16f, 0.92f};
  auto* title = UiKit::Rect(transform(), "Title", {0.5f, 1}, {0, -260}, {900, 140});
  UiKit::Label(title->transform(), "LEVEL COMPLETE", 84, TextAnchor::MiddleCenter, Color{1, 0.9f, 0.5f, 1});

  auto* rewards = UiKit::Rect(transform(), "Rewards", {0.5f, 0.5f}, {0, 200}, {700, 300});
  rewards->gameObject().AddComponent<Image>()->color = Color{0.15f, 0.17f, 0.26f, 1};
  _rewardsContainer = UiKit::Group(rewards->gameObject());
  auto* coins = UiKit::Rect(rewards->transform(), "Coins", {0.3f, 0.5f}, {0, 0}, {300, 120});
  _rewardCoinCountText = UiKit::Label(coins->transform(), "x0", 64, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.2f, 1});
  _packReward =
      UiKit::Panel(rewards->transform(), "CardPack", {0.75f, 0.5f}, {0, 0}, {140, 190}, Color{0.5f, 0.3f, 0.85f, 1})
          ->GetComponent<RectTransform>();
  UiKit::Label(_packReward->transform(), "PACK", 36);
  _levelCardProgress = UiKit::Rect(transform(), "CardProgress", {0.5f, 0.5f}, {0, -20}, {600, 40})
                           ->gameObject()
                           .AddComponent<LevelCardProgress>();
  _levelCardProgress->gameObject().SetActive(false);

  Ref<LevelCompleteNewMetaViewModel> self(this);
  _doubleButtonButton = UiKit::MakeButton(transform(), "DoubleButton", "DOUBLE (AD)", {0.5f, 0.5f}, {0, -200},
                                          {560, 150}, Color{0.2f, 0.65f, 0.3f, 1});
  // The canvas group covers the button with its label and count, so one alpha fades them all
  // together.
  _doubleButton = UiKit::Group(_doubleButtonButton->gameObject());
  auto* doubleCount = UiKit::Rect(_doubleButtonButton->transform(), "Count", {0.5f, 0}, {0, -30}, {300, 50});
  _doubleButtonCountText = UiKit::Label(doubleCount->transform(), "x0", 36, TextAnchor::MiddleCenter, Color::yellow);
  _doubleButtonButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnDoublePressed();
  });
  _nothanksButtonButton = UiKit::MakeButton(transform(), "NoThanksButton", "NO THANKS", {0.5f, 0.5f}, {0, -400},
                                            {420, 110}, Color{0.35f, 0.35f, 0.4f, 1});
  _nothanksButton = UiKit::Group(_nothanksButtonButton->gameObject());
  _nothanksButtonButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnNoThanksPressed();
  });
  auto* continueButton = UiKit::MakeButton(transform(), "ContinueButton", "CONTINUE", {0.5f, 0}, {0, 200}, {420, 110},
                                           Color{0.2f, 0.45f, 0.85f, 1});
  _continueButton = UiKit::Group(continueButton->gameObject());
  gameObject().SetActive(false);
}

// Clears both press flags so that the screen can be shown again, and settles the reward before the
// routine starts, because ButtonSequence counts up to twice _coinReward.
void LevelCompleteNewMetaViewModel::Show() {
  ViewModel::Show();
  _continueButtonPressed = false;
  _doubleButtonPressed = false;
  auto* flow = Service<QuestFlow>::Get();
  auto* wallet = Service<Wallet>::Get();
  // Without a quest flow the reward is worked out for level 1, and without a wallet it is 0 coins.
  int overallLevel = flow ? flow->CurrentOverallLevelNewMeta() : 1;
  _coinReward = wallet ? wallet->GetCoinRewardForLevel(overallLevel) : 0;
  _rewardCoinCountText->text = "x" + std::to_string(_coinReward);
  Ref<Text> coinText = _rewardCoinCountText;
  // Counts the label up from zero over one second. The cast drops the fraction, so 12.9 reads x12
  // and the full amount appears only at the end.
  Tween::Float(0, static_cast<float>(_coinReward), 1.0f, [coinText](float v) {
    if (coinText) coinText->text = "x" + std::to_string(static_cast<int>(v));
  }).SetTarget(_rewardCoinCountText.Get());
  _doubleButtonCountText->text = "x0";
  _packReward->gameObject().SetActive(false);
  auto* packs = Service<CardPackService>::Get();
  // Kept in a field because Continue grants packs by the same answer that decides whether the pack
  // is pictured here.
  _cardRewardEarned = packs && flow && packs->GetHasCardPackRewardForLevel(overallLevel, flow->CurrentLevelInQuest());
  _packReward->gameObject().SetActive(_cardRewardEarned);
  // A routine left from an earlier Show would go on switching the same buttons, so it is stopped
  // first.
  StopRoutine(_sequence);
  _sequence = StartRoutine(ButtonSequence());
}

// Sets the starting scale at once, so the first frame is already right, then eases to 1. OutBack
// runs slightly past the target before it settles, which gives a small bounce.
Tween LevelCompleteNewMetaViewModel::ScaleIn(Transform& t, float from) {
  UiKit::SetScale(t, from);
  return UiKit::ScaleTo(t, 1, 0.5f).SetEase(Ease::OutBack);
}

// Reveals the screen in steps: the rewards at once, the double button about a second later, and
// the decline button a quarter of a second after that. Everything is first hidden and made
// transparent, so nothing from an earlier showing flashes up.
Routine LevelCompleteNewMetaViewModel::ButtonSequence() {
  _continueButton->gameObject().SetActive(false);
  _doubleButton->gameObject().SetActive(false);
  _nothanksButton->gameObject().SetActive(false);
  _nothanksButton->alpha = 0;
  _rewardsContainer->alpha = 0;
  _doubleButton->alpha = 0;
  UiKit::Fade(*_rewardsContainer, 1, 0.5f);
  ScaleIn(_rewardsContainer->transform(), 1.15f);
  co_await WaitForSeconds(1.0f);

  // The button goes on, off and on again over successive frames. Its alpha is still 0 throughout,
  // so none of this is visible before the fade below.
  co_await NextFrame();
  _doubleButton->gameObject().SetActive(true);
  co_await NextFrame();
  _doubleButton->gameObject().SetActive(false);
  co_await NextFrame();
  _doubleButton->gameObject().SetActive(true);

  Ref<Text> doubleText = _doubleButtonCountText;
  // Counts to the amount that Continue(true) pays: a reward of 50 ends at x100.
  Tween::Float(0, static_cast<float>(2 * _coinReward), 1.0f, [doubleText](float v) {
    if (doubleText) doubleText->text = "x" + std::to_string(static_cast<int>(v));
  }).SetTarget(_doubleButtonCountText.Get());
  UiKit::Fade(*_doubleButton, 1, 0.25f);
  ScaleIn(_doubleButton->transform(), 1.1f);
  co_await WaitForSeconds(0.25f);

  _nothanksButton->alpha = 0;
  UiKit::Fade(*_nothanksButton, 1, 0.5f);
  ScaleIn(_nothanksButton->transform(), 1.1f);
  // The alpha is already 0 when the button becomes active, so it fades in instead of popping up.
  _nothanksButton->gameObject().SetActive(true);
}

// Starts the rewarded video only if neither choice has been made yet. A watched video continues
// with the doubled reward; otherwise the flag is cleared.
void LevelCompleteNewMetaViewModel::OnDoublePressed() {
  if (!_doubleButtonPressed && !_continueButtonPressed) {
    auto* ads = Service<MonetizationService>::Get();
    Ref<LevelCompleteNewMetaViewModel> self(this);
    auto done = [self](bool watched) {
      if (!self) return;
      if (watched)
        self->Continue(true);
      else
        self->_doubleButtonPressed = false;
    };
    // Must be set before the request. Without an ad service, done(false) runs right here and
    // clears the flag, and setting it afterwards would undo that.
    _doubleButtonPressed = true;
    if (ads)
      ads->ShowRewardedAd("LevelComplete", "DoubleRewards", done);
    else
      done(false);
    return;
  }
  _doubleButtonPressed = true;
}

// Pays the single reward only if neither button was pressed before, so a second tap doesn't pay
// again.
void LevelCompleteNewMetaViewModel::OnNoThanksPressed() {
  if (!_continueButtonPressed && !_doubleButtonPressed) Continue(false);
  _continueButtonPressed = true;
}

// Completes the level, grants packs and coins, and leaves for the overworld. The batch lives until
// the function returns, so the level's completion and its grants all happen within it.
void LevelCompleteNewMetaViewModel::Continue(bool isDouble) {
  _continueButtonPressed = true;
  // The packs and coins are written with the completed level, never before it.
  GrantCommits::Batch batch;
  auto* flow = Service<QuestFlow>::Get();
  // Read before LevelCompleted, so that it describes the level just played and not whatever the
  // flow holds afterwards. The same answer then decides both QuestFinished and the kind of
  // teleport.
  bool finalLevel = flow && flow->IsPlayerOnFinalQuestLevel();
  AnalyticsService::TrackLevelCompleteScreenContinue();
  if (flow) flow->LevelCompleted();
  if (flow && finalLevel) flow->QuestFinished();
  // One pack is added for the level, and a second one when the reward is doubled.
  if (_cardRewardEarned) {
    if (auto* packs = Service<CardPackService>::Get()) {
      packs->AddWaitingCardPack();
      if (isDouble) packs->AddWaitingCardPack();
    }
  }
  const int coins = isDouble ? 2 * _coinReward : _coinReward;
  auto* spawnables = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllSpawnablesConfig() : nullptr;
  // The coins go out by one route only: as a rune resource item when the grant service and its
  // config are there, otherwise straight into the wallet as SC.
  if (auto* grants = Service<RewardGrants>::Get(); grants && spawnables && spawnables->RuneResourceConfig)
    grants->ProcessItem({spawnables->RuneResourceConfig, coins}, true);
  else if (auto* wallet = Service<Wallet>::Get())
    wallet->AwardCurrency(CurrencyType::SC, coins);
  // Every new-meta level leaves for the overworld; only the last one ends the quest there
  // with the boss-complete scene, the others go on to the next level's spot.
  if (flow) flow->TeleportToOverworldFromQuest(true, finalLevel);
  Hide();
  if (isDouble) AnalyticsService::TrackDoubledRewards("LevelCompleteNewMeta", 2 * _coinReward);
}

// ------------------------------------------------------------------ V2 icons

void LevelProgressIconV2::Awake() {
  _rectTransform = GetComponent<RectTransform>();
  // An icon placed by the V2 screen already has a sized rect and keeps it; the default size is for
  // an icon created without one.
  if (!_rectTransform) {
    _rectTransform = gameObject().AddComponent<RectTransform>();
    _rectTransform->sizeDelta = {160, 160};
  }
  _iconImage = gameObject().AddComponent<Image>();
  auto* outline = UiKit::Fill(transform(), "GoldOutline");
  outline->gameObject().AddComponent<Image>()->color = Color{1, 0.8f, 0.2f, 0.5f};
  _goldOutlineCanvasGroup = UiKit::Group(outline->gameObject());
  // The outline starts invisible and is shown only through the active-icon methods.
  _goldOutlineCanvasGroup->alpha = 0;
  _levelTextRect = UiKit::Fill(transform(), "LevelText");
  _levelNumberText = UiKit::Label(_levelTextRect->transform(), "", 56);
  _tickImageRect = UiKit::Fill(transform(), "Tick");
  UiKit::Label(_tickImageRect->transform(), "OK", 56, TextAnchor::MiddleCenter, Color{0.3f, 1, 0.4f, 1});
  _bossVFXContainer = UiKit::Fill(transform(), "BossVFX");
}

// Gives a fresh icon its look. The level counts from 1, and a boss level shows BOSS in place of
// its number.
void LevelProgressIconV2::Init(int levelInQuest, bool bossLevel) {
  if (bossLevel)
    SetLevelProgressBossLevelIcon();
  else
    SetLevelProgressDefault(levelInQuest);
}

void LevelProgressIconV2::SetLevelProgressDefault(int levelInQuest) {
  _levelTextRect->gameObject().SetActive(true);
  _levelNumberText->text = std::to_string(levelInQuest);
  _iconImage->color = Color{0.3f, 0.35f, 0.5f, 1};
  _bossVFXContainer->gameObject().SetActive(false);
  _tickImageRect->gameObject().SetActive(false);
}

void LevelProgressIconV2::SetLevelProgressBossLevelIcon() {
  _levelNumberText->text = "BOSS";
  _iconImage->color = Color{0.7f, 0.2f, 0.25f, 1};
  _levelTextRect->gameObject().SetActive(true);
  _tickImageRect->gameObject().SetActive(false);
  _bossVFXContainer->gameObject().SetActive(true);
}

// Swaps the text for the tick and leaves the colour, outline and boss effect as Init set them.
// Call it after Init, which hides the tick again.
void LevelProgressIconV2::SetLevelProgressAsComplete() {
  _levelTextRect->gameObject().SetActive(false);
  _tickImageRect->gameObject().SetActive(true);
}

void LevelProgressIconV2::SetAsActiveProgressIcon() { _goldOutlineCanvasGroup->alpha = 1; }

void LevelProgressIconV2::AnimateAsActiveProgressIcon() {
  // Starting from a fixed alpha makes the fade run its full range, whatever the outline showed
  // before.
  _goldOutlineCanvasGroup->alpha = 0;
  UiKit::Fade(*_goldOutlineCanvasGroup, 1, 0.5f);
}

void LevelProgressIconV2::AnimateFromActiveProgressIcon() {
  _goldOutlineCanvasGroup->alpha = 1;
  UiKit::Fade(*_goldOutlineCanvasGroup, 0, 0.5f);
}

// The animated form of SetLevelProgressAsComplete. The text shrinks to nothing while the tick
// grows in its place, and the whole icon swells to 1.2 and returns to 1, about a second in all.
void LevelProgressIconV2::AnimateLevelProgressIconAsComplete(bool /*isFinalLevel*/) {
  _levelTextRect->gameObject().SetActive(true);
  UiKit::ScaleTo(_levelTextRect->transform(), 0, 0.5f);
  _tickImageRect->gameObject().SetActive(true);
  // The tick was built at normal scale, so it must be shrunk first or it would show at full size
  // before growing.
  UiKit::SetScale(_tickImageRect->transform(), 0);
  UiKit::ScaleTo(_tickImageRect->transform(), 1, 0.5f).SetEase(Ease::OutBounce);
  Ref<LevelProgressIconV2> self(this);
  UiKit::ScaleTo(transform(), 1.2f, 0.5f).SetEase(Ease::OutBounce).OnComplete([self] {
    if (self) UiKit::ScaleTo(self->transform(), 1, 0.5f).SetEase(Ease::OutBounce);
  });
}

void LevelTrailV2::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->sizeDelta = {20, 120};
  _lineFillImage = gameObject().AddComponent<Image>();
  // Lets the trail be drawn partly, so that it can grow towards the next icon.
  _lineFillImage->type = ImageType::Filled;
  _lineFillImage->color = Color{1, 0.85f, 0.3f, 1};
}

// ------------------------------------------------------------------ V2 screen

void LevelCompleteV2ViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.08f, 0.08f, 0.14f, 0.92f};
  _canvasGroup = UiKit::Group(gameObject());
  _starburstTransform =
      UiKit::Panel(transform(), "Starburst", {0.5f, 0.5f}, {0, 0}, {600, 600}, Color{1, 0.9f, 0.4f, 0.15f})
          ->GetComponent<RectTransform>();
  auto* column = UiKit::Rect(transform(), "Column", {0.5f, 0.5f}, {0, 0}, {200, 200});
  _levelProgressIconsParent = column;
  _levelProgressIconsCanvasGroup = UiKit::Group(column->gameObject());
  auto* banner = UiKit::Rect(transform(), "Banner", {0.5f, 1}, {0, -300}, {900, 260});
  _levelCompleteBannerAnimationController = banner->gameObject().AddComponent<LevelCompleteBannerAnimationController>();
  gameObject().SetActive(false);
}

void LevelCompleteV2ViewModel::Show() {
  ViewModel::Show();
  _canvasGroup->alpha = 0;
  UiKit::Fade(*_canvasGroup, 1, 0.2f);
  auto* flow = Service<QuestFlow>::Get();
  _totalLevelsInQuest = flow ? flow->TotalLevelsInQuest() : 1;
  _currentLevelNumber = flow ? flow->CurrentLevelInQuest() : 1;
  AnalyticsService::TrackLevelCompleteScreenShown();
  // The loop relies on each child leaving the parent at once. With a deferred destroy the child
  // count wouldn't drop and the loop wouldn't end.
  while (_levelProgressIconsParent->transform().childCount() > 0)
    DestroyImmediate(&_levelProgressIconsParent->transform().GetChild(0)->gameObject());
  // The lists refer to the icons and trails just destroyed, and the routine indexes them by level,
  // so they must start empty.
  _currentLevelProgressIcons.clear();
  _currentLevelTrails.clear();
  StopRoutine(_sequence);
  _sequence = StartRoutine(LevelCompleteSequence());
}

// Builds the column for the level just finished. With 3 levels and level 2 finished, the icons sit
// at y 0, 280 and 560 and the trails at 140 and 420. Level 1 is ticked, level 2 is outlined but
// not ticked yet, the first trail is full and the second empty.
void LevelCompleteV2ViewModel::SetupProgressIconsAndTrails() {
  int n = _currentLevelNumber, t = _totalLevelsInQuest;
  auto* flow = Service<QuestFlow>::Get();
  float y = 0;
  // Stacked upward: the first level at the bottom.
  for (int i = 0; i < t; ++i) {
    auto* iconRt = UiKit::Rect(_levelProgressIconsParent->transform(), "LevelIcon", {0.5f, 0.5f}, {0, y}, {160, 160});
    auto* icon = iconRt->gameObject().AddComponent<LevelProgressIconV2>();
    icon->Init(i + 1, flow && flow->IsBossLevel(i + 1));
    if (i < n - 1) icon->SetLevelProgressAsComplete();
    if (i + 1 == n) icon->SetAsActiveProgressIcon();
    _currentLevelProgressIcons.emplace_back(icon);
    y += 160;
    // The last level has nothing above it, so there is one trail fewer than there are icons.
    if (i + 1 != t) {
      auto* trailRt =
          UiKit::Rect(_levelProgressIconsParent->transform(), "Trail", {0.5f, 0.5f}, {0, y - 20}, {20, 120});
      auto* trail = trailRt->gameObject().AddComponent<LevelTrailV2>();
      trail->LineFillImage().fillAmount = i < n - 1 ? 1.0f : 0.0f;
      _currentLevelTrails.emplace_back(trail);
      y += 120;
    }
  }
}

Routine LevelCompleteV2ViewModel::LevelCompleteSequence() {
  int n = _currentLevelNumber, t = _totalLevelsInQuest;
  SetupProgressIconsAndTrails();
  _starburstTransform->gameObject().SetActive(false);
  _levelProgressIconsCanvasGroup->alpha = 0;
  _levelProgressIconsParent->gameObject().SetActive(true);
  if (n == t) {
    _levelCompleteBannerAnimationController->gameObject().SetActive(true);
    _levelCompleteBannerAnimationController->Group().alpha = 1;
    _levelCompleteBannerAnimationController->AnimateQuestCompleteBanner();
    co_await WaitForSeconds(1.0f);
  } else {
    _levelCompleteBannerAnimationController->gameObject().SetActive(false);
    co_await WaitForSeconds(0.1f);
  }
  // Level numbers index the icon list below, so a number outside it, such as 0, skips the
  // animation and still moves the quest on.
  if (n < 1 || n > static_cast<int>(_currentLevelProgressIcons.size())) {
    ContinueOrCompleteQuest();
    co_return;
  }
  // This reference is held across the waits. Show destroys the icons but also stops this routine,
  // so it doesn't resume on dead ones.
  LevelProgressIconV2& current = *_currentLevelProgressIcons[n - 1];
  // Moving the column by the icon's negative height brings that icon to the centre: level 2 at 280
  // puts the column at -280.
  _levelProgressIconsParent->anchoredPosition.y = -current.Rect().anchoredPosition.y;
  UiKit::Fade(_levelCompleteBannerAnimationController->Group(), 0, 0.35f);
  UiKit::Fade(*_levelProgressIconsCanvasGroup, 1, 0.35f);
  co_await WaitForSeconds(0.5f);

  current.AnimateLevelProgressIconAsComplete(n == t);
  co_await WaitForSeconds(0.5f);

  // Levels count from 1 and the list from 0, so index n is the next level. On the last level there
  // is none, and the column stays where it is.
  LevelProgressIconV2& target = n == t ? current : *_currentLevelProgressIcons[n];
  UiKit::AnchorMoveY(*_levelProgressIconsParent, -target.Rect().anchoredPosition.y, 1.0f);
  if (n < t) {
    current.AnimateFromActiveProgressIcon();
    Ref<LevelProgressIconV2> next = _currentLevelProgressIcons[n];
    // Trail n - 1 joins the finished level to the next one. The next icon lights up only when the
    // trail has reached it, through a Ref in case the icon is gone by then.
    UiKit::Fill(_currentLevelTrails[n - 1]->LineFillImage(), 1, 1.0f).OnComplete([next] {
      if (next) next->AnimateAsActiveProgressIcon();
    });
  }
  // The starburst appears halfway through the one-second slide, and the wait after it lets the
  // slide finish before the screen leaves.
  co_await WaitForSeconds(0.5f);
  _starburstTransform->gameObject().SetActive(true);
  co_await WaitForSeconds(1.0f);
  ContinueOrCompleteQuest();
}

// Reports the level as completed and sends the hero on: after a boss level the quest is finished
// and the overworld follows, otherwise the next gate. It is the boss level, not the level count,
// that decides here. Without a quest flow the screen only hides.
void LevelCompleteV2ViewModel::ContinueOrCompleteQuest() {
  auto* flow = Service<QuestFlow>::Get();
  if (!flow) {
    Hide();
    return;
  }
  bool bossLevel = flow->IsBossLevel(_currentLevelNumber);
  // Taken before LevelCompleted, so the gate is counted from the level just played: finishing
  // level 2 leads to gate 3.
  int levelInQuest = flow->CurrentLevelInQuest();
  AnalyticsService::TrackLevelCompleteScreenContinue();
  flow->LevelCompleted();
  if (bossLevel) {
    flow->QuestFinished();
    flow->TeleportToOverworldFromQuest(true, true);
  } else {
    // The points belong to the finished level, so they are cleared before the hero goes to the
    // next gate.
    flow->ResetCurrentPointsInLevel();
    flow->TeleportToQuestGate(levelInQuest + 1, true);
  }
  ShowLevelCompleteAdvert();
  Hide();
}

void LevelCompleteV2ViewModel::ShowLevelCompleteAdvert() {
  auto* flow = Service<QuestFlow>::Get();
  // Uses the level number kept since Show, because the flow has already been told of the
  // completion by now.
  if (flow) RequestLevelCompleteInterstitial(flow->QuestNumber(), _currentLevelNumber);
}

}  // namespace Quenzo
