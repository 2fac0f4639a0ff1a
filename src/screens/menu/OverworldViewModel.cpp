/*
 * Builds and runs the page from which a quest is begun or carried on over its overworld. Awake
 * makes all widgets once, both panels included, and leaves the page inactive; the two Show
 * overloads choose the quest and pass through Fill, which resets the page and writes the texts.
 * Whether _onPlay is set tells the two uses apart: empty when opened from the home, set between
 * two levels. Play leads to Begin, directly or by way of the checkpoint popup, and Begin waits for
 * the circle transition before the game controller is called. The _beginning flag holds off
 * further presses until the next Fill.
 */
#include "screens/menu/OverworldViewModel.h"

#include <fmt/format.h>

#include "analytics/AnalyticsService.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "data/NetworkService.h"
#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/level/LevelCompleteViewModel.h"
#include "screens/level/QuestMechanicsUI.h"
#include "screens/menu/CheckpointsReachedUI.h"
#include "screens/menu/LevelTrails.h"
#include "screens/menu/MenuPlay.h"
#include "screens/menu/QuestSelectViewModel.h"
#include "screens/rewards/HomeFeatureButton.h"
#include "shell/GameController.h"
#include "shell/OverworldLoader.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/Localization.h"
#include "shell/ui/UIService.h"
#include "shell/ui/ViewStack.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// A title, a number and the quest's enemies, as both panels show them.
void QuestHeader(Transform& parent, Ref<Text>& number, Ref<Text>& title, Ref<QuestMechanicsUI>& enemies) {
  // The Ref parameters are outputs: each panel calls this with its own members and so owns its own
  // labels and enemy row. The backing is made first so that the texts lie over it.
  UiKit::Panel(parent, "Backing", {0.5f, 0.5f}, {0, 0}, {900, 420}, Color{0.12f, 0.13f, 0.2f, 0.85f});
  number = UiKit::Label(UiKit::Rect(parent, "QuestNumber", {0.5f, 1}, {0, -45}, {860, 60})->transform(), "", 38,
                        TextAnchor::MiddleCenter, Color{0.85f, 0.85f, 0.95f, 1});
  title = UiKit::Label(UiKit::Rect(parent, "QuestTitle", {0.5f, 1}, {0, -115}, {860, 80})->transform(), "", 56);
  enemies = UiKit::Rect(parent, "QuestEnemies", {0.5f, 0}, {0, 90}, {860, 150})
                ->gameObject()
                .AddComponent<QuestMechanicsUI>();
}

}  // namespace

// A value set by a test wins, even when it is false. Otherwise the game configuration decides, and
// without one the switch is off.
bool OverworldViewModel::CheckpointSwitch() {
  if (_checkpointSwitchForTest) return *_checkpointSwitchForTest;
  const GameConfig* game = ConfigFinder::Game();
  return game && game->CheckpointSystemAB();
}

void OverworldViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  // One group for the whole page: Begin turns its touches off through it, and Fill restores both
  // touch and alpha.
  _canvasGroup = UiKit::Group(gameObject());
  // The landscape is the page's background: only the panels cover it.
  _controlContainer = UiKit::Rect(transform(), "OverworldQuestPanel", {0.5f, 1}, {0, -290}, {900, 420});
  QuestHeader(_controlContainer->transform(), _questNumber, _questTitleText, _questEnemiesUI);
  // Same anchor, offset and size as the normal panel, since Fill activates one of the two at a
  // time.
  _checkpointABContainer = UiKit::Rect(transform(), "OverworldCheckpointPanel", {0.5f, 1}, {0, -290}, {900, 420});
  QuestHeader(_checkpointABContainer->transform(), _questNumberCheckpointAB, _questTitleCheckpointAB,
              _questEnemiesUICheckpointAB);
  auto& checkpoints = _checkpointABContainer->transform();
  _furthestReachedCheckpointAB =
      UiKit::Label(UiKit::Rect(checkpoints, "FurthestReached", {0.5f, 0}, {0, -40}, {860, 50})->transform(), "", 36);
  _checkpointsReachedUI = UiKit::Rect(checkpoints, "CheckpointsReached", {0.5f, 0}, {0, -120}, {860, 90})
                              ->gameObject()
                              .AddComponent<CheckpointsReachedUI>();
  // Hidden until Fill decides which panel the switch asks for.
  _checkpointABContainer->gameObject().SetActive(false);

  _levelTrails = UiKit::Rect(transform(), "OverworldLevelTrails", {0.5f, 0}, {0, 620}, {900, 120})
                     ->gameObject()
                     .AddComponent<LevelTrails>();
  _levelProgressIcons = UiKit::Rect(transform(), "OverworldLevelProgressIcons", {0.5f, 0}, {0, 620}, {900, 120})
                            ->gameObject()
                            .AddComponent<LevelProgressIcons>();
  // The button handlers hold this Ref and test it before use, so a press that arrives after the
  // page is gone does nothing.
  Ref<OverworldViewModel> self(this);
  _playButton = UiKit::MakeButton(transform(), "OverworldPlayButton", Tr("play"), {0.5f, 0}, {0, 400}, {560, 170},
                                  Color{0.2f, 0.65f, 0.3f, 1});
  _playButton->onClick.Subscribe(*this, [self] {
    if (self) self->PlayButtonPressed();
  });
  // Taken before any press can shrink the button. Fill goes back to this scale, and the shrink is
  // given it as well.
  _initialPlayButtonScale = _playButton->transform().localScale();
  // Where the circle closes when the quest begins: on Play.
  _screenTransitionPoint = _playButton->GetComponent<RectTransform>();
  auto* rewards = UiKit::Rect(transform(), "OverworldLevelRewardsButton", {0, 0}, {200, 230}, {320, 140});
  _levelRewardsButton = rewards->gameObject().AddComponent<LevelRewardsButton>();
  // The rewards widget may have no button, in which case there is nothing to subscribe to.
  if (Button* button = _levelRewardsButton->Button())
    button->onClick.Subscribe(*this, [self] {
      if (self) self->OnLevelRewardsPressed();
    });
  _questsButton = UiKit::MakeButton(transform(), "OverworldQuestsButton", Tr("quests-title"), {1, 0}, {-180, 230},
                                    {280, 140}, Color{0.3f, 0.4f, 0.6f, 1});
  _questsButton->onClick.Subscribe(*this, [self] {
    if (self) self->IslandPressed();
  });
  _devMailButton = UiKit::MakeButton(transform(), "OverworldMailButton", "@", {1, 1}, {-200, -500}, {100, 100},
                                     Color{0.3f, 0.3f, 0.38f, 1});
  _devMailButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnDevMessagesPressed();
  });
  _closeButton = MenuPlay::AddCloseButton(transform(), "OverworldCloseButton", [self] {
    if (self) self->OnClosePressed();
  });
  gameObject().SetActive(false);
}

// Clearing _onPlay marks the page as opened from the home: the close button appears and Begin
// starts the quest through the controller. Without a progression the quest is null, which Fill
// reports.
void OverworldViewModel::Show() {
  auto* progression = CurrentQuestProgression();
  _onPlay = nullptr;
  _questConfig = progression ? progression->ViewedQuestConfig() : nullptr;
  Fill(CheckpointSwitch());
}

// A non-empty callback marks the page as standing between two levels: Fill hides the close button,
// and OnClosePressed ignores calls.
void OverworldViewModel::Show(const QuestConfig* quest, std::function<void()> onPlay) {
  _onPlay = std::move(onPlay);
  _questConfig = quest;
  Fill(CheckpointSwitch());
}

// Undoes what an earlier begin left behind before it looks at the quest, so the page is usable
// again even when the same object is shown many times.
void OverworldViewModel::Fill(bool checkpoints) {
  ViewModel::Show();
  _beginning = false;
  Transform& play = _playButton->transform();
  // A shrink still running from the last press would keep writing the scale after it is reset, so
  // it is stopped first. The canvas group's tweens are stopped below for the same reason.
  Tween::KillTweensOf(&play);
  play.SetLocalScale(_initialPlayButtonScale);
  _playButton->gameObject().SetActive(true);
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->interactable = true;
  _canvasGroup->alpha = 1;
  // Between a quest's levels the way on is Play; from the home there is a way back too.
  _closeButton->gameObject().SetActive(!_onPlay);
  // Level icons and trails go with the normal panel; with checkpoints the CheckpointsReached row
  // takes over. Both are still initialised below while inactive.
  _levelProgressIcons->gameObject().SetActive(!checkpoints);
  _levelTrails->gameObject().SetActive(!checkpoints);
  // By now the page is shown and reset; only the quest's own texts and icons stay as they were.
  // Begin also returns at once on a null quest.
  if (!_questConfig) {
    Log::Error("OverworldViewModel: Quest config is null");
    return;
  }
  const QuestConfig& quest = *_questConfig;
  auto* progression = CurrentQuestProgression();
  const int levels = quest.TotalLevelsInQuest();
  _levelProgressIcons->Init(levels);
  const bool complete = progression && progression->IsQuestComplete(&quest);
  const auto* progress = progression ? progression->GetCurrentQuestProgression() : nullptr;
  // Configurations are compared by address, so the page must be given the same object the
  // progression holds, not a copy.
  const bool running = progress && progression->GetCurrentQuestConfig() == &quest;
  // The level to play next, counted from 1. With 5 levels, a complete quest gives 6, so all five
  // icons are completed and none is active. A running quest at level 3 marks icons 0 and 1
  // completed and icon 2 active. A quest neither complete nor running gives 1, so just the first
  // icon is active.
  const int current = complete ? levels + 1 : running ? progress->CurrentLevel : 1;
  for (int i = 0; i < levels; ++i)
    if (i + 1 < current)
      _levelProgressIcons->Play(i, "LevelProgressIconIdleCompleted");
    else if (i + 1 == current)
      _levelProgressIcons->Play(i, "LevelProgressIconActive");
  // The trails must be built for this quest before one can be animated. Trails count from 0: at
  // level 3 the index is 1, the one from level 2 to level 3, while level 1 has none leading to it.
  _levelTrails->Init(&quest);
  // Between two levels the trail from the level just won to the next one fills.
  if (running && current >= 2) _levelTrails->AnimateLevelTrail(current - 2);
  const std::string number = fmt::format("Quest {0}", quest.QuestNumber());
  _controlContainer->gameObject().SetActive(!checkpoints);
  _checkpointABContainer->gameObject().SetActive(checkpoints);
  // Only the panel in use is written; the other keeps its earlier texts, which matters to
  // accessors that read one panel's widgets.
  if (checkpoints) {
    _questTitleCheckpointAB->text = quest.QuestName;
    _questNumberCheckpointAB->text = number;
    _questEnemiesUICheckpointAB->Init(quest);
    _checkpointsReachedUI->Init(quest);
    // Null when no checkpoint was reached or there is no progression; the number before the slash
    // is then left empty. Checkpoint 2 of 4 reads "Furthest Reached: 2/4".
    const auto* snapshot = progression ? progression->GetCurrentCheckpointReachedForQuest(&quest) : nullptr;
    _furthestReachedCheckpointAB->text =
        fmt::format("Furthest Reached: {0}/{1}", snapshot ? std::to_string(snapshot->CheckpointNumber) : "",
                    quest.TotalCheckpointsInQuest());
  } else {
    _questTitleText->text = quest.QuestName;
    _questNumber->text = number;
    _questEnemiesUI->Init(quest);
  }
  // The mail opens only with a connection; without one there is no button to press.
  auto* network = Service<NetworkService>::Get();
  _devMailButton->gameObject().SetActive(network && network->HasConnectivity());
  Refresh();
  Log::Info(fmt::format("[OverworldViewModel] {0} over its overworld, level {1} next", number, current));
}

// Only the reward button is brought up to date here; the quest's texts and icons change through
// Show.
void OverworldViewModel::Refresh() {
  if (_levelRewardsButton) _levelRewardsButton->Init();
}

bool OverworldViewModel::NormalPanelShown() const { return _controlContainer->gameObject().activeSelf(); }
bool OverworldViewModel::CheckpointPanelShown() const { return _checkpointABContainer->gameObject().activeSelf(); }
bool OverworldViewModel::MessagesButtonShown() const { return _devMailButton->gameObject().activeSelf(); }
int OverworldViewModel::LevelIconCount() const { return _levelProgressIcons->Count(); }

// Counts the normal panel's icons, not those of the checkpoint panel. Icons that exist but are
// inactive are left out.
int OverworldViewModel::EnemyIconsShown() const {
  int shown = 0;
  for (const auto& icon : _questEnemiesUI->QuestEnemyIcons())
    if (icon && icon->gameObject().activeSelf()) ++shown;
  return shown;
}

// With the switch on and a checkpoint reached, the player is asked where to start; in every other
// case the quest begins at once.
void OverworldViewModel::PlayButtonPressed() {
  if (_beginning) return;
  auto* progression = CurrentQuestProgression();
  const auto* snapshot =
      CheckpointSwitch() && progression ? progression->GetCurrentCheckpointReachedForQuest(_questConfig) : nullptr;
  // No island stands on this overworld, so there is no gate to walk the hero to first.
  if (snapshot) {
    // Begin is not called yet, so _beginning stays false and Play works again if the popup is left
    // without a choice.
    OfferCheckpoint(*snapshot);
    return;
  }
  // Begin comes first, and its circle transition runs alongside the button's shrink.
  BeginQuest();
  MenuPlay::ShrinkPlayButton(*_playButton, cPlayShrinkSeconds, _initialPlayButtonScale);
}

// The popup takes a shared pointer while the page holds a plain one, so the owning pointer is
// found by comparing addresses in the full quest list. It stays empty when the list is absent or
// does not hold this very object.
void OverworldViewModel::OfferCheckpoint(const ClientServerShared::QuestCheckpointSnapshot& snapshot) {
  std::shared_ptr<QuestConfig> quest;
  if (const auto* all = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllQuestsConfig() : nullptr)
    for (const auto& q : all->QuestConfigs)
      if (q.get() == _questConfig) quest = q;
  auto* popup = FindScreen<ContinueFromCheckpointViewModel>();
  // Without a popup or a shared quest there is no way to ask, so the reached checkpoint is used.
  if (!popup || !quest) {
    BeginQuestFromCheckpoint(snapshot);
    return;
  }
  // The popup chooses between the checkpoint and a fresh start; the page goes once it begins.
  PushScreenToTop<ContinueFromCheckpointViewModel>();
  // The callback tests the page separately, so the overworld is put away even if the page no
  // longer exists.
  Ref<OverworldViewModel> self(this);
  popup->Show(quest, nullptr, [self] {
    if (auto* overworld = Service<OverworldLoader>::Get()) overworld->HideOverworld();
    if (self) self->Hide();
  });
}

void OverworldViewModel::BeginQuest() { Begin(nullptr); }

void OverworldViewModel::BeginQuestFromCheckpoint(const ClientServerShared::QuestCheckpointSnapshot& snapshot) {
  Begin(&snapshot);
}

// Common end of both begin paths: null means no checkpoint. The page is locked first, then
// everything the later step needs is copied, since the circle transition finishes after this
// method has returned.
void OverworldViewModel::Begin(const ClientServerShared::QuestCheckpointSnapshot* snapshot) {
  if (_beginning || !_questConfig) return;
  // Set before any other work so that a second press falls out at the check above. Only Fill
  // clears it, so the page has to be shown again before another begin.
  _beginning = true;
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("SFX-Begin-Quest");
  _canvasGroup->interactable = false;
  // Held in a local so that the callback begins the quest chosen at the press, whatever
  // _questConfig points to by then.
  const QuestConfig* quest = _questConfig;
  // The new meta plays one level per run: Play goes on with the level the player stands at,
  // where a whole quest begun afresh would throw its levels won away.
  auto* progression = CurrentQuestProgression();
  const GameConfig* game = ConfigFinder::Game();
  // 0 stands for "no single level": the mode is off, or the configuration or progression is
  // missing. With the mode on and the player at level 4, the controller is later asked for level 4
  // alone.
  const int newMetaLevel = game && game->NewMetaMode() && progression ? progression->CurrentLevelInQuestNewMeta() : 0;
  Log::Info(_onPlay ? fmt::format("[OverworldViewModel] Quest {0} goes on into its next level", quest->QuestNumber())
            : newMetaLevel > 0
                ? fmt::format("[OverworldViewModel] Level {0} of quest {1} begins", newMetaLevel, quest->QuestNumber())
                : fmt::format("[OverworldViewModel] Quest {0} begins", quest->QuestNumber()));
  // The snapshot arrives as a pointer that may not outlive this call, so its value is copied for
  // the callback.
  std::optional<ClientServerShared::QuestCheckpointSnapshot> checkpoint;
  if (snapshot) checkpoint = *snapshot;
  Ref<OverworldViewModel> self(this);
  // The page may be destroyed while the circle closes, hence the test of self before its members
  // are touched.
  AfterCircleTransition(_screenTransitionPoint.Get(), [self, quest, checkpoint, newMetaLevel] {
    if (!self) return;
    MenuPlay::EnterLevel(*self, self->_canvasGroup.Get(), self->_onPlay,
                         [quest, checkpoint, newMetaLevel](const std::function<void()>& faded) {
                           // Looked up when the quest is entered, not at the press. The result
                           // tells EnterLevel whether a begin was issued: false without a
                           // controller, true after one of the three calls.
                           auto* controller = Service<GameController>::Get();
                           if (!controller) {
                             Log::Error("[OverworldViewModel] No game controller to begin the quest");
                             return false;
                           }
                           // The order matters: a chosen checkpoint goes before the new meta
                           // level, and a plain begin is what remains when neither applies.
                           if (checkpoint)
                             controller->BeginQuestAtCheckpoint(*quest, *checkpoint, faded);
                           else if (newMetaLevel > 0)
                             controller->BeginQuestLevel(*quest, newMetaLevel, faded);
                           else
                             controller->BeginQuest(*quest, faded);
                           return true;
                         });
  });
}

void OverworldViewModel::IslandPressed() { ShowScreenOnTop<QuestSelectViewModel>(); }

void OverworldViewModel::OnLevelRewardsPressed() {
  // The button itself opens the reward track; the press is what is recorded here.
  auto* progression = CurrentQuestProgression();
  // Both values are computed null-safely: without a progression the press is recorded as nothing
  // to claim, count 0.
  AnalyticsService::TrackPressedLevelRewards(progression && progression->HasLevelRewardsToClaim(),
                                             progression ? progression->LevelRewardsClaimableCount() : 0);
}

void OverworldViewModel::OnDevMessagesPressed() {
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("OpenMail");
  auto* network = Service<NetworkService>::Get();
  // Asked again although Fill hides the button when offline, because the connection can drop while
  // the page stays open.
  if (!network || !network->HasConnectivity()) {
    if (auto* ui = Service<UIService>::Get()) ui->ShowFeedbackNotification("Offline!");
    return;
  }
  ViewStack* stack = MainViewStack();
  ViewModel* mail = stack ? stack->GetViewModelByClassName("MailPopup") : nullptr;
  if (!mail) {
    Log::Error("[OverworldViewModel] No mail popup to open");
    return;
  }
  // Moved to the last sibling before it is shown, so that it is drawn over this page and the
  // others on its parent.
  mail->transform().SetAsLastSibling();
  mail->Show();
}

// Does nothing once a begin is under way or between two levels, where no home waits behind the
// page. Otherwise the page goes first, then the overworld, then the home returns.
void OverworldViewModel::OnClosePressed() {
  if (_beginning || _onPlay) return;
  Hide();
  if (auto* overworld = Service<OverworldLoader>::Get()) overworld->HideOverworld();
  if (auto* home = Service<HomeScreen>::Get()) home->ShowHome(false);
}

// Loader and quest are both checked before the home is hidden, so a failure there leaves the
// player where they were.
bool OpenOverworldPageFromHome() {
  auto* loader = Service<OverworldLoader>::Get();
  auto* progression = CurrentQuestProgression();
  const QuestConfig* quest = progression ? progression->ViewedQuestConfig() : nullptr;
  auto shared = OverworldLoader::SharedQuest(quest);
  if (!loader || !shared) return false;
  if (auto* home = Service<HomeScreen>::Get()) home->HideHome();
  // The overworld is loaded before the page is brought up, since the page has no background of its
  // own.
  loader->LoadOverworldNow(shared, 1);
  auto* screen = EnsureScreenOnTop<OverworldViewModel>("OverworldViewModel");
  if (!screen) return false;
  // The overload without arguments is used, so the page fills itself from the viewed quest, the
  // same one loaded here.
  screen->Show();
  return true;
}

}  // namespace Quenzo
