/*
 * Runs the level reward screen around a list of boxes and a list of fixed slot positions. Show
 * fills the boxes from LevelRewardTrack, and Refresh sets the buttons. A claim takes the top box
 * off the list and lets it animate alone; on completion ShiftBoxesUpAndAddNew appends a fresh box,
 * refills the list and slides it up one slot. Claim all repeats that step in a coroutine, waiting
 * for one box to finish before the next. _busy blocks presses while a box is being claimed.
 */
#include "screens/rewards/LevelRewardsViewModel.h"

#include "analytics/AnalyticsService.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "economy/LevelRewardTrack.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/menu/MainMenuViewModel.h"
#include "screens/menu/QuestSelectViewModel.h"
#include "screens/rewards/LevelRewardBox.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

constexpr float cBoxStep = LevelRewardBox::cHeight + 20;
constexpr float cBoxesTop = MainMenuViewModel::cHeight + 130;

}  // namespace

bool LevelRewardsViewModel::Open() { return ShowScreenOnTop<LevelRewardsViewModel>(); }

// Without a game config the screen falls back to level mode.
bool LevelRewardsViewModel::CheckpointMode() const {
  const GameConfig* game = ConfigFinder::Game();
  return game && game->CheckpointSystemAB();
}

void LevelRewardsViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _canvasGroup = gameObject().AddComponent<CanvasGroup>();
  gameObject().AddComponent<Image>()->color = Color{0.1f, 0.11f, 0.18f, 1};
  UiKit::Label(
      UiKit::Rect(transform(), "Title", {0.5f, 1}, {0, -MainMenuViewModel::cHeight - 60}, {900, 90})->transform(),
      "Level Rewards", 60);
  _rewardBoxContainer = UiKit::Fill(transform(), "RewardBoxes");
  for (int i = 0; i < cBoxes; ++i) {
    auto* box = LevelRewardBox::Create(_rewardBoxContainer->transform(), "LevelRewardBox");
    auto* boxRt = box->GetComponent<RectTransform>();
    // Slots go down from the top edge in steps of 310: box 0 at -cBoxesTop - 145, box 1 at
    // -cBoxesTop - 455. The positions are kept because the boxes later move between them.
    boxRt->anchoredPosition = {0, -cBoxesTop - LevelRewardBox::cHeight / 2 - cBoxStep * static_cast<float>(i)};
    _initalBoxPositions.push_back(boxRt->anchoredPosition);
    _rewardBoxes.emplace_back(box);
  }
  auto* area = UiKit::Rect(transform(), "ButtonArea", {0.5f, 0}, {0, 170}, {1000, 300});
  _buttonArea = area->gameObject().AddComponent<CanvasGroup>();
  _claimButtonsObject =
      &UiKit::Rect(area->transform(), "ClaimButtons", {0.5f, 0.5f}, {0, 60}, {1000, 120})->gameObject();
  // The callbacks hold a Ref and test it, so a press after the screen is gone does nothing.
  Ref<LevelRewardsViewModel> self(this);
  _claimButton = UiKit::MakeButton(_claimButtonsObject->transform(), "LevelRewardsClaimButton", "Claim", {0.5f, 0.5f},
                                   {-230, 0}, {420, 110}, Color{0.2f, 0.65f, 0.3f, 1});
  _claimButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnClaimPressed();
  });
  _claimAllButton = UiKit::MakeButton(_claimButtonsObject->transform(), "LevelRewardsClaimAllButton", "Claim all",
                                      {0.5f, 0.5f}, {230, 0}, {420, 110}, Color{0.85f, 0.55f, 0.1f, 1});
  _claimAllButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnClaimAllPressed();
  });
  _nothingToClaimText =
      UiKit::Label(UiKit::Rect(area->transform(), "NothingToClaim", {0.5f, 0.5f}, {0, 60}, {1000, 90})->transform(), "",
                   38, TextAnchor::MiddleCenter, Color{0.8f, 0.82f, 0.9f, 1});
  _backButton = UiKit::MakeButton(area->transform(), "LevelRewardsBackButton", "Back", {0.5f, 0.5f}, {0, -80},
                                  {360, 100}, Color{0.35f, 0.38f, 0.5f, 1});
  _backButton->onClick.Subscribe(*this, [self] {
    if (self) self->Hide();
  });
  gameObject().SetActive(false);
}

void LevelRewardsViewModel::Show() {
  ViewModel::Show();
  // A fade-out still running from Hide would end in ViewModel::Hide and close the screen just
  // reopened.
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  UiKit::Fade(*_canvasGroup, 1, 0.5f);
  _busy = false;
  SetButtonsEnabled(true);
  InitRewardBoxes(false);
  Refresh();
}

// Closing takes 0.5 seconds, as the base Hide runs when the fade ends. The reset makes lower boxes
// grow in again at the next Show.
void LevelRewardsViewModel::Hide() {
  if (auto* quests = FindScreen<QuestSelectViewModel>(); quests && quests->gameObject().activeInHierarchy())
    quests->Show();
  for (const auto& box : _rewardBoxes)
    if (box) box->Reset();
  Tween::KillTweensOf(_canvasGroup.Get());
  Ref<LevelRewardsViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, 0.5f).OnComplete([self] {
    if (self) self->ViewModel::Hide();
  });
}

// The fade also steers ShakeRoutine, which stops once it finds this area's alpha at 0.9 or less.
void LevelRewardsViewModel::SetButtonsEnabled(bool enabled) {
  Tween::KillTweensOf(_buttonArea.Get());
  UiKit::Fade(*_buttonArea, enabled ? 1 : 0, 0.2f);
  _claimButton->interactable = _claimAllButton->interactable = _backButton->interactable = enabled;
}

void LevelRewardsViewModel::InitRewardBoxes(bool fromAutoClaim) {
  const bool checkpoints = CheckpointMode();
  _nothingToClaimText->text =
      checkpoints ? "Reach more checkpoints to unlock rewards!" : "Reach more levels to unlock rewards!";
  const auto entries = LevelRewardTrack(checkpoints).Fill();
  for (std::size_t i = 0; i < _rewardBoxes.size(); ++i) {
    LevelRewardBox* box = _rewardBoxes[i].Get();
    if (!box) continue;
    const bool top = i == 0;
    const int order = static_cast<int>(i);
    if (i < entries.size()) {
      const auto& entry = entries[i];
      // In checkpoint mode a quest with no checkpoint rewards is passed as null, which hides its
      // box.
      const QuestConfig* quest =
          checkpoints && entry.Quest && entry.Quest->LevelRewardsPerCheckpoint.empty() ? nullptr : entry.Quest;
      if (checkpoints)
        box->InitCheckpoint(quest, entry.Number, entry.Claimable, top, fromAutoClaim, order);
      else
        box->Init(quest, entry.Number, entry.Claimable, top, fromAutoClaim, order);
      // The last box is the slot the next one fades into.
      if (i + 1 == _rewardBoxes.size()) box->gameObject().SetActive(false);
    } else {
      // Fewer entries than boxes: the spare ones are emptied and hidden.
      box->Init(nullptr, 0, false, top, fromAutoClaim, order);
    }
  }
}

void LevelRewardsViewModel::Refresh() {
  auto* progression = CurrentQuestProgression();
  LevelRewardBox* top = TopRewardBox();
  // The progression and the top box must agree, so the button isn't offered with nothing on top to
  // claim.
  if (progression && progression->HasLevelRewardsToClaim() && top && top->Claimable()) {
    _claimButtonsObject->SetActive(true);
    const int count =
        CheckpointMode() ? progression->CheckpointRewardsClaimableCount() : progression->LevelRewardsClaimableCount();
    // Claim all appears from four claimable rewards on.
    _claimAllButton->gameObject().SetActive(count > 3);
    if (count > 3) StartRoutine(ShakeRoutine(_claimAllButton, 0.5f, 7, 80, 1));
    _claimButton->gameObject().SetActive(true);
    _nothingToClaimText->gameObject().SetActive(false);
    StartRoutine(ShakeRoutine(_claimButton, 0.75f, 8, 90, 1.5f));
  } else {
    _claimButtonsObject->SetActive(false);
    _claimButton->gameObject().SetActive(false);
    _claimAllButton->gameObject().SetActive(false);
    _nothingToClaimText->gameObject().SetActive(true);
  }
}

// Starts after 3 seconds and repeats every duration + pause, 0.75 + 1.5 = 2.25 seconds for the
// claim button. It ends for good when the button is hidden or its area fades; Refresh starts a new
// one. The button comes as a Ref by value because it may be destroyed during a wait.
Routine LevelRewardsViewModel::ShakeRoutine(Ref<Button> button, float duration, int vibrato, float randomness,
                                            float pause) {
  co_await WaitForSeconds(3);
  while (button && button->gameObject().activeInHierarchy() && _buttonArea->alpha > 0.9f) {
    Tween::ShakeRotation(button->transform(), duration, {0, 0, 3}, vibrato, randomness, false);
    co_await WaitForSeconds(duration);
    if (!button) co_return;
    // Clears what tilt the shake left, so it doesn't add up over repeats.
    button->transform().SetLocalRotation(Quaternion::identity);
    co_await WaitForSeconds(pause);
  }
}

void LevelRewardsViewModel::OnClaimPressed() {
  if (_busy) return;
  Ref<LevelRewardsViewModel> self(this);
  ClaimLevelRewardBox(false, TopRewardBox(), [self] {
    if (!self) return;
    self->ShiftBoxesUpAndAddNew(false);
    self->SetButtonsEnabled(true);
    self->Refresh();
  });
}

// Returns without calling onComplete when the box can't be claimed, so a caller that waits for it
// must test the same conditions first, as ClaimAllRoutine does. The box must be in _rewardBoxes.
void LevelRewardsViewModel::ClaimLevelRewardBox(bool autoClaim, LevelRewardBox* rewardBox,
                                                const std::function<void()>& onComplete) {
  if (!rewardBox || !rewardBox->Quest() || !rewardBox->Claimable() || rewardBox->Rewards().empty()) return;
  _busy = true;
  const QuestConfig* quest = rewardBox->Quest();
  const int number = rewardBox->LevelInQuest();
  // Off the list before the animation, so a refill doesn't reuse this box while it plays out.
  _rewardBoxes.erase(std::find(_rewardBoxes.begin(), _rewardBoxes.end(), Ref<LevelRewardBox>(rewardBox)));
  SetButtonsEnabled(false);
  Ref<LevelRewardsViewModel> self(this);
  Ref<LevelRewardBox> claimed(rewardBox);
  rewardBox->Claim(autoClaim, [self, claimed, onComplete] {
    // Cleared before onComplete, which may start the next claim. The box is destroyed with a delay
    // because this callback can run inside the box's own ClaimRoutine.
    if (self) self->_busy = false;
    if (claimed) Destroy(&claimed->gameObject(), 5);
    if (onComplete) onComplete();
    if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("GenericClick");
  });
  AnalyticsService::TrackClaimedLevelReward(quest ? quest->QuestNumber() : 0, number, nullptr);
}

// Expects one box to have left the list. With five slots, the remaining four become 0 to 3 and the
// new one 4. Boxes 0 to 3 slide up from the slot below; box 3, hidden until now, also fades in,
// and box 4 waits hidden in the last slot.
void LevelRewardsViewModel::ShiftBoxesUpAndAddNew(bool fromAutoClaim) {
  auto* box = LevelRewardBox::Create(_rewardBoxContainer->transform(), "LevelRewardBox");
  box->GetComponent<RectTransform>()->anchoredPosition = _initalBoxPositions.back();
  _rewardBoxes.emplace_back(box);
  // Has to come before the loop: the refill shows boxes and resets their alpha, which would undo
  // FadeIn.
  InitRewardBoxes(fromAutoClaim);
  for (std::size_t i = 0; i < _rewardBoxes.size() && i < _initalBoxPositions.size(); ++i) {
    LevelRewardBox* each = _rewardBoxes[i].Get();
    if (!each || !each->Quest()) continue;
    auto* rt = each->GetComponent<RectTransform>();
    if (i + 1 < _rewardBoxes.size()) {
      UiKit::AnchorMove(*rt, _initalBoxPositions[i], 0.5f).SetEase(Ease::OutQuad);
      if (i + 2 == _rewardBoxes.size()) each->FadeIn();
    } else {
      each->gameObject().SetActive(false);
      rt->anchoredPosition = _initalBoxPositions[i];
    }
  }
}

void LevelRewardsViewModel::OnClaimAllPressed() {
  if (_busy) return;
  StartRoutine(ClaimAllRoutine());
}

Routine LevelRewardsViewModel::ClaimAllRoutine() {
  auto* progression = CurrentQuestProgression();
  // The count below is a snapshot for the inner loop; this outer one asks again in case claims
  // remain.
  while (progression && progression->HasLevelRewardsToClaim()) {
    const int count =
        CheckpointMode() ? progression->CheckpointRewardsClaimableCount() : progression->LevelRewardsClaimableCount();
    bool claimedAny = false;
    for (int i = 0; i < count; ++i) {
      LevelRewardBox* top = TopRewardBox();
      // A claimable count with no claimable box on top (a quest without reward lists) ends
      // the row instead of waiting for a claim that cannot come.
      if (!top || !top->Quest() || !top->Claimable() || top->Rewards().empty()) break;
      // Lives in the coroutine's frame, so the callback can write to it by reference while the
      // routine waits. If the callback runs at once, the wait is skipped.
      bool done = false;
      Ref<LevelRewardsViewModel> self(this);
      ClaimLevelRewardBox(true, top, [self, &done] {
        if (self) {
          self->ShiftBoxesUpAndAddNew(true);
          self->Refresh();
        }
        done = true;
      });
      while (!done) co_await NextFrame();
      claimedAny = true;
      SetButtonsEnabled(true);
    }
    // A pass without a claim never suspends, so looping on would freeze the frame.
    if (!claimedAny) break;
  }
  SetButtonsEnabled(true);
  Refresh();
}

bool LevelRewardsViewModel::ClaimButtonShown() const { return _claimButton->gameObject().activeInHierarchy(); }
bool LevelRewardsViewModel::ClaimAllButtonShown() const { return _claimAllButton->gameObject().activeInHierarchy(); }
// activeSelf looks at the text alone; the two button checks above also need their parents active.
bool LevelRewardsViewModel::NothingToClaimShown() const { return _nothingToClaimText->gameObject().activeSelf(); }

}  // namespace Quenzo
