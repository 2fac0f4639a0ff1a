/*
 * Runs two quest popups built in code: one that resumes, restarts or leaves a quest, and one shown
 * for a completed quest. In the first, Awake builds the widgets, Show fills them from the quest
 * and the checkpoint flow, and both start buttons lead to StartQuest, which locks input, plays a
 * circle transition and only then has the flow begin the quest. In the second, Show parks the info
 * card, ShowQuestInfo slides it in, and closing leads to the overworld or the hub. Awake must run
 * before either Show, as both use its widgets without checks.
 */
#include "screens/level/ContinueFromCheckpointViewModel.h"

#include <optional>

#include "analytics/AnalyticsService.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/CheckpointRow.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/ScreenLinks.h"
#include "screens/Screens.h"
#include "screens/menu/CheckpointUI.h"
#include "screens/menu/CheckpointsReachedUI.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

void PlayBeginQuestSound() {
  if (auto* sounds = Service<SoundController>::Get()) sounds->PlayBeginQuest();
}

// A screen this build may not have, shown when it is there; false when it is not.
bool HasScreenNamed(const std::string& className) {
  ViewStack* stack = MainViewStack();
  if (!stack) return false;
  // typeid on the dereferenced view model gives its run-time class, so the name must match that
  // class exactly; the name of a base class finds nothing.
  for (const auto& vm : stack->ViewModels())
    if (vm && TypeName::Simple(typeid(*vm.Get())) == className) return true;
  return false;
}

// HasScreenNamed runs first, which also covers a missing stack: it returns false then, so
// MainViewStack() is not dereferenced. The false result lets the caller pick another way on, as
// OnClosePressed does.
bool ShowScreenNamed(const std::string& className) {
  ViewModel* screen = HasScreenNamed(className) ? MainViewStack()->GetViewModelByClassName(className) : nullptr;
  if (!screen) return false;
  screen->transform().SetAsLastSibling();
  screen->Show();
  return true;
}

}  // namespace

// ------------------------------------------------------------------ ContinueFromCheckpointViewModel

void ContinueFromCheckpointViewModel::Awake() {
  _canvasGroup = UiKit::Group(gameObject());
  Image* scrim = UiKit::Panel(transform(), "Scrim", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.6f});
  _scrimCanvasGroup = UiKit::Group(scrim->gameObject());
  Image* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {900, 900}, Color{0.12f, 0.14f, 0.22f, 1});
  _panel = panel->GetComponent<RectTransform>();
  _holder = &panel->gameObject();
  Transform& p = panel->transform();
  _questNumberText = UiKit::Label(UiKit::Rect(p, "QuestNumber", {0.5f, 1}, {0, -70}, {800, 70})->transform(), "", 48);
  _questNameText = UiKit::Label(UiKit::Rect(p, "QuestName", {0.5f, 1}, {0, -150}, {800, 70})->transform(), "", 56);
  _checkPointReachedText =
      UiKit::Label(UiKit::Rect(p, "CheckpointsText", {0.5f, 1}, {0, -260}, {800, 60})->transform(), "", 40);
  _checkpointsReachedUI = UiKit::Rect(p, "CheckpointsReached", {0.5f, 0.5f}, {0, 60}, {800, 80})
                              ->gameObject()
                              .AddComponent<CheckpointsReachedUI>();
  _continueButtonsContainer = UiKit::Rect(p, "ContinueButtons", {0.5f, 0}, {0, 200}, {860, 300});
  _beginAtCheckpointButton = UiKit::MakeButton(_continueButtonsContainer->transform(), "BeginAtCheckpoint", "RESUME",
                                               {0.5f, 1}, {0, -60}, {600, 110}, Color{0.2f, 0.65f, 0.3f, 1});
  _resetButton = UiKit::MakeButton(_continueButtonsContainer->transform(), "ResetQuest", "RESTART", {0.25f, 0}, {0, 60},
                                   {380, 100}, Color{0.8f, 0.35f, 0.2f, 1});
  _returnButton =
      UiKit::MakeButton(_continueButtonsContainer->transform(), "Return", "BACK", {0.75f, 0}, {0, 60}, {380, 100});
  _questCompleteButtonContainer = UiKit::Rect(p, "QuestCompleteButtons", {0.5f, 0}, {0, 200}, {860, 300});
  _completeReturnButton =
      UiKit::MakeButton(_questCompleteButtonContainer->transform(), "Return", "BACK", {0.5f, 0.5f}, {0, 0}, {500, 110});
  // The handlers hold a Ref and test it, so a press that arrives after the popup is gone does
  // nothing.
  Ref<ContinueFromCheckpointViewModel> self(this);
  _resetButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnResetQuestPressed();
  });
  _beginAtCheckpointButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnBeginAtCheckpointPressed();
  });
  _returnButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnReturnPressed();
  });
  _completeReturnButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnReturnPressed();
  });
}

// Quest and callbacks are kept until the next Show replaces them. onBegin runs just before the
// quest is started, onClose when the player goes back; either may be empty.
void ContinueFromCheckpointViewModel::Show(std::shared_ptr<QuestConfig> questConfig, std::function<void()> onClose,
                                           std::function<void()> onBegin) {
  Popup::Show();
  _questConfig = std::move(questConfig);
  _onClose = std::move(onClose);
  _onBegin = std::move(onBegin);
  if (!_questConfig) {
    Log::Error("[ContinueFromCheckpointViewModel] No quest to continue");
    return;
  }
  auto* flow = Service<CheckpointFlow>::Get();
  // Without a flow the quest counts as unfinished with 0 checkpoints reached, so the continue
  // buttons show.
  const int reached = flow ? flow->CheckpointReached(*_questConfig) : 0;
  const int total = _questConfig->TotalCheckpointsInQuest();
  _questNumberText->text = "Quest " + std::to_string(_questConfig->QuestNumber());
  _questNameText->text = _questConfig->QuestName;
  const bool complete = flow && flow->IsQuestComplete(*_questConfig);
  _questCompleteButtonContainer->gameObject().SetActive(complete);
  _continueButtonsContainer->gameObject().SetActive(!complete);
  _checkPointReachedText->text = complete
                                     ? std::string("Quest Complete!")
                                     : "Checkpoints Reached " + std::to_string(reached) + "/" + std::to_string(total);
  // Zero reached is passed as no checkpoint at all, not as checkpoint 0.
  _checkpointsReachedUI->Init(
      CheckpointRow::Make(total, complete, reached > 0 ? std::optional<int>(reached) : std::nullopt));
  // A fade-out from an earlier close may still be running; left alive, it would pull alpha back to
  // 0 and then hide the popup just shown.
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  UiKit::Fade(*_canvasGroup, 1, 0.1f).SetDelay(0.01f);
  SetCanvasInteractiveState(true);
}

void ContinueFromCheckpointViewModel::SetCanvasInteractiveState(bool interactive) {
  _canvasGroup->interactable = interactive;
  _canvasGroup->blocksRaycasts = interactive;
}

// Input is not touched here; both callers switch it off themselves. The popup is hidden only when
// the fade completes, so it is still up for `duration` seconds after the call.
void ContinueFromCheckpointViewModel::FadeOutAndHide(float duration) {
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 1;
  Ref<ContinueFromCheckpointViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, duration).OnComplete([self] {
    if (self) self->Popup::Hide();
  });
}

// Shared by resume and restart. The sound, the clearing of progress and the input lock happen on
// the press; the quest itself begins in the transition's callback.
void ContinueFromCheckpointViewModel::StartQuest(bool atCheckpoint) {
  if (!_questConfig) return;
  auto* flow = Service<CheckpointFlow>::Get();
  if (!flow) {
    // The popup stays, with its way back: closing it over nothing would leave no way on.
    Log::Error("[ContinueFromCheckpointViewModel] Nothing can start the quest");
    return;
  }
  PlayBeginQuestSound();
  const int reached = flow ? flow->CheckpointReached(*_questConfig) : 0;
  if (!atCheckpoint && flow) flow->ClearCheckpointProgressForQuest(*_questConfig);
  // The circle closes on the marker of the checkpoint being resumed: with 2 reached, marker 2. A
  // restart, no checkpoint reached or a missing marker falls back to the panel.
  CheckpointUI* marker = atCheckpoint && reached > 0 ? _checkpointsReachedUI->GetCheckpointUI(reached) : nullptr;
  RectTransform* closeOn = marker ? marker->GetComponent<RectTransform>() : nullptr;
  if (!closeOn) closeOn = _panel.Get();
  // Blocks a second press during the transition, which would start the quest twice.
  SetCanvasInteractiveState(false);
  Ref<ContinueFromCheckpointViewModel> self(this);
  // The callback holds its own share of the quest, so the quest can begin even if the popup is
  // destroyed before then.
  std::shared_ptr<QuestConfig> quest = _questConfig;
  AfterCircleTransition(closeOn, [self, quest, atCheckpoint, reached] {
    if (self) self->FadeOutAndHide(0.5f);
    if (self && self->_onBegin) self->_onBegin();
    if (auto* ui = Service<UIService>::Get()) ui->ShowSpinner();
    auto* flow = Service<CheckpointFlow>::Get();
    if (!flow) {
      Log::Error("[ContinueFromCheckpointViewModel] Nothing can start the quest");
      return;
    }
    if (atCheckpoint)
      flow->BeginQuestAtCheckpoint(*quest, reached);
    else
      flow->BeginQuest(*quest);
  });
}

void ContinueFromCheckpointViewModel::OnResetQuestPressed() { StartQuest(false); }

void ContinueFromCheckpointViewModel::OnBeginAtCheckpointPressed() { StartQuest(true); }

void ContinueFromCheckpointViewModel::OnReturnPressed() {
  FadeOutAndHide(0.2f);
  if (auto* sounds = Service<SoundController>::Get()) sounds->StopLoadingSong();
  SetCanvasInteractiveState(false);
  if (_onClose) _onClose();
}

// ------------------------------------------------------------------ OverworldBossCompleteViewModel

void OverworldBossCompleteViewModel::Awake() {
  _canvasGroup = UiKit::Group(gameObject());
  _questInfo = UiKit::Panel(transform(), "QuestInfo", {0.5f, 1}, {0, -380}, {900, 420}, Color{0.12f, 0.14f, 0.22f, 1})
                   ->GetComponent<RectTransform>();
  UiKit::Label(UiKit::Rect(_questInfo->transform(), "Title", {0.5f, 1}, {0, -90}, {860, 100})->transform(),
               "QUEST COMPLETE!", 64, TextAnchor::MiddleCenter, Color::yellow);
  // Saved before Show parks the card elsewhere; ShowQuestInfo needs it as the target of the slide.
  _initalQuestInfoPosition = _questInfo->anchoredPosition;
  _levelRewardsButton = UiKit::MakeButton(_questInfo->transform(), "LevelRewards", "REWARDS", {0.25f, 0}, {0, 90},
                                          {360, 110}, Color{0.2f, 0.65f, 0.3f, 1});
  _closeButton = UiKit::MakeButton(_questInfo->transform(), "Close", "CLOSE", {0.75f, 0}, {0, 90}, {360, 110});
  Ref<OverworldBossCompleteViewModel> self(this);
  _levelRewardsButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnLevelRewardsPressed();
  });
  _closeButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnClosePressed();
  });
}

void OverworldBossCompleteViewModel::Show() {
  ViewModel::Show();
  Tween::KillTweensOf(_canvasGroup.Get());
  UiKit::Fade(*_canvasGroup, 1, 0.5f);
  _canvasGroup->interactable = true;
  _canvasGroup->blocksRaycasts = true;
  // The card starts away from its resting place, so a ShowQuestInfo call has to follow for it to
  // slide in.
  HideQuestInfo();
  // The rewards button leads to a screen this build may not have.
  _levelRewardsButton->gameObject().SetActive(HasScreenNamed("LevelRewardsViewModel"));
  _initiated = true;
  Refresh();
}

// The landscape's ground belongs to the overworld, which this build does not have.
void OverworldBossCompleteViewModel::Refresh() {}

// The anchor is the parent's top edge, so y 90 lies above it, while the resting place is y -380. A
// running slide is killed first, as it would overwrite the position on its next step.
void OverworldBossCompleteViewModel::HideQuestInfo() {
  Tween::KillTweensOf(_questInfo.Get());
  _questInfo->anchoredPosition = {0, 90};
}

void OverworldBossCompleteViewModel::ShowQuestInfo() {
  Tween::KillTweensOf(_questInfo.Get());
  UiKit::AnchorMove(*_questInfo, _initalQuestInfoPosition, 0.75f).SetEase(Ease::OutBack);
}

void OverworldBossCompleteViewModel::OnLevelRewardsPressed() {
  ShowScreenNamed("LevelRewardsViewModel");
  auto* progression = Service<ProgressionService>::Get();
  auto* quests = progression ? progression->QuestProgression() : nullptr;
  GameConfig* game = ConfigFinder::Game();
  const bool checkpoints = game && game->CheckpointSystemAB();
  // The count follows the reward system in use: checkpoint rewards when the config turns
  // checkpoints on, level rewards otherwise or without a config, and 0 without quest progress.
  const int waiting =
      !quests ? 0 : (checkpoints ? quests->CheckpointRewardsClaimableCount() : quests->LevelRewardsClaimableCount());
  AnalyticsService::TrackPressedLevelRewards(quests && quests->HasLevelRewardsToClaim(), waiting);
}

void OverworldBossCompleteViewModel::OnClosePressed() {
  // A press that arrives once the screen is inactive is ignored.
  if (!gameObject().activeSelf()) return;
  Hide();
  if (ShowScreenNamed("OverworldViewModel")) return;
  // No overworld to show: the game goes on from the save.
  if (auto* flow = Service<QuestFlow>::Get()) flow->EnterHub();
}

}  // namespace Quenzo
