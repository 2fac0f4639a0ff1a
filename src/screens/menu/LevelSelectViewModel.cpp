/*
 * Shows a quest's level over its landscape and starts it, and stages the overworld scenes around
 * it. Both `Show` overloads store the quest, the level and `_onPlay`, then meet in `Open`, which
 * fades the page in and refreshes it. Play goes through `BeginQuest` and the circle transition to
 * `MenuPlay::EnterLevel`; `_beginning` holds off closing and a second press until the page opens
 * again. The free functions load the landscape first, then lay the page or a cutscene over it, and
 * return false when something they need is missing.
 */
#include "screens/menu/LevelSelectViewModel.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "economy/CardPackService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/CameraShake.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/CutsceneOverworldBossComplete.h"
#include "progression/CutsceneOverworldNextLevel.h"
#include "progression/LevelSpot.h"
#include "progression/LevelSpotCastle.h"
#include "progression/OverworldLandscape.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/itemselection/PlayerLoadoutDisplay.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/menu/MenuPlay.h"
#include "screens/menu/OverworldViewModel.h"
#include "screens/menu/SettingsViewModel.h"
#include "shell/GameController.h"
#include "shell/OverworldLoader.h"
#include "shell/camera/CameraConfig.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/CircleScreenTransitionViewModel.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/Localization.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

// Counts levels across quests, with three before quest index 1 and five more for each quest after
// it. Level 1 of index 1 is 1 + 3 = 4, and level 1 of index 2 is 1 + 8 = 9. The `max` keeps index
// 0 from subtracting 2.
int LevelSelectViewModel::OverallLevelNumber(int questIndex, int levelInQuest) {
  return levelInQuest + std::max(0, questIndex * 5 - 2);
}

std::string LevelSelectViewModel::LevelNumberText(int questIndex, int levelInQuest) {
  return fmt::format("LEVEL {0}", OverallLevelNumber(questIndex, levelInQuest));
}

void LevelSelectViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  // The landscape is the page's background: only the panels cover it.
  _questInfo = UiKit::Rect(transform(), "LevelSelectQuestInfo", {0.5f, 1}, {0, -300}, {900, 300});
  auto& info = _questInfo->transform();
  UiKit::Panel(info, "Backing", {0.5f, 0.5f}, {0, 0}, {900, 300}, Color{0.12f, 0.13f, 0.2f, 0.85f});
  _questNumber = UiKit::Label(UiKit::Rect(info, "QuestNumber", {0.5f, 1}, {0, -40}, {860, 60})->transform(), "", 36,
                              TextAnchor::MiddleCenter, Color{0.85f, 0.85f, 0.95f, 1});
  _questName = UiKit::Label(UiKit::Rect(info, "QuestName", {0.5f, 1}, {0, -105}, {860, 70})->transform(), "", 50);
  _levelNumber = UiKit::Label(UiKit::Rect(info, "LevelNumber", {0.5f, 1}, {0, -185}, {860, 90})->transform(), "", 72,
                              TextAnchor::MiddleCenter, Color{1, 0.86f, 0.35f, 1});
  auto* normal = UiKit::Panel(info, "UnderBannerNormal", {0.5f, 0}, {0, 20}, {420, 36}, Color{0.3f, 0.5f, 0.85f, 1});
  _underBannerNormal = &normal->gameObject();
  auto* boss = UiKit::Panel(info, "UnderBannerBoss", {0.5f, 0}, {0, 20}, {420, 44}, Color{0.7f, 0.18f, 0.18f, 1});
  UiKit::Label(boss->transform(), Tr("boss"), 32);
  _underBannerBoss = &boss->gameObject();
  // The resting place is remembered here, before anything moves the panel; `ShowQuestInfo` slides
  // back to it.
  _initalQuestInfoPosition = _questInfo->anchoredPosition;

  _playerLoadoutContainer = UiKit::Rect(transform(), "LevelSelectLoadout", {0.5f, 0}, {0, 330}, {900, 300});
  auto& loadout = _playerLoadoutContainer->transform();
  Ref<LevelSelectViewModel> self(this);
  _playButton = UiKit::MakeButton(loadout, "LevelSelectPlayButton", Tr("play"), {0.5f, 0.5f}, {0, 0}, {560, 170},
                                  Color{0.2f, 0.65f, 0.3f, 1});
  _playButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedPlay();
  });
  _settingsButton = UiKit::MakeButton(loadout, "LevelSelectSettingsButton", "...", {1, 0.5f}, {-70, 0}, {110, 110},
                                      Color{0.3f, 0.3f, 0.38f, 1});
  _settingsButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressSettings();
  });
  // Taken at y 330, the height to which `ShowLoadout` returns after `HideLoadout` has moved the
  // container.
  _initalLoadoutPosition = _playerLoadoutContainer->anchoredPosition;
  _closeButton = MenuPlay::AddCloseButton(transform(), "LevelSelectCloseButton", [self] {
    if (self) self->OnClosePressed();
  });
  gameObject().SetActive(false);
  // Built hidden: its offers look at the balance and the cards when the page opens.
  _playerLoadoutDisplay = PlayerLoadoutDisplay::AddTo(_playerLoadoutContainer->gameObject());
}

// Opens on the player's own progress. Without a progression the quest is null and the level 1, and
// `Refresh` then logs the missing quest.
void LevelSelectViewModel::Show() {
  auto* progression = CurrentQuestProgression();
  _questConfig = progression ? progression->CurrentQuestConfigNewMeta() : nullptr;
  _levelInQuest = progression ? progression->CurrentLevelInQuestNewMeta() : 1;
  // Clears a callback left by an earlier opening between levels; `OnClosePressed` also reads null
  // as having come from the home.
  _onPlay = nullptr;
  // The page stands over the quest's landscape; without it the home's play page shows an
  // empty sky with the hero left standing in it.
  auto* loader = Service<OverworldLoader>::Get();
  // A landscape already standing is kept and not loaded a second time.
  if (auto shared = OverworldLoader::SharedQuest(_questConfig); loader && shared && !loader->Shown())
    loader->LoadOverworldNow(shared, _levelInQuest);
  Open();
}

// For callers that choose the quest and level themselves. No landscape is loaded here, so they
// bring it up beforehand.
void LevelSelectViewModel::Show(const QuestConfig* quest, int levelInQuest, std::function<void()> onPlay) {
  _questConfig = quest;
  _levelInQuest = levelInQuest;
  _onPlay = std::move(onPlay);
  Open();
}

void LevelSelectViewModel::Open() {
  ViewModel::Show();
  // Ends the hold set by the last press on play, so play and close answer again.
  _beginning = false;
  if (auto* group = UiKit::Group(gameObject())) {
    // A fade still running from an earlier opening would work against the new one.
    Tween::KillTweensOf(group);
    group->alpha = 0;
    UiKit::Fade(*group, 1, 0.5f);
    // `BeginQuest` switched the group off, so each opening has to switch it back on.
    group->interactable = true;
  }
  // Card packs still waiting are opened as soon as the page comes up.
  if (auto* packs = Service<CardPackService>::Get(); packs && packs->HasWaitingCardPacks())
    packs->OpenWaitingCardPack();
  _initiated = true;
  Refresh();
}

bool LevelSelectViewModel::BossBannerShown() const { return _underBannerBoss && _underBannerBoss->activeSelf(); }

bool LevelSelectViewModel::NormalBannerShown() const { return _underBannerNormal && _underBannerNormal->activeSelf(); }

bool LevelSelectViewModel::QuestInfoShown() const { return _questInfo && _questInfo->gameObject().activeSelf(); }

// An inactive page never counts as interactable; an active one without a canvas group does.
bool LevelSelectViewModel::Interactable() const {
  auto* group = gameObject().GetComponent<CanvasGroup>();
  return gameObject().activeSelf() && (!group || group->interactable);
}

void LevelSelectViewModel::Refresh() {
  // Undoes the shrinking and the lock that the last press left on the play button.
  UiKit::SetScale(_playButton->transform(), 1);
  _playButton->gameObject().SetActive(true);
  _playButton->interactable = true;
  auto* loader = Service<OverworldLoader>::Get();
  if (OverworldLandscape* landscape = loader ? loader->Landscape() : nullptr) landscape->SetupMaterials();
  if (_playerLoadoutDisplay) _playerLoadoutDisplay->RefreshLoadout();
  // The button and the landscape are already refreshed by now; only the quest's texts and banners
  // stay as they were.
  if (!_questConfig) {
    Log::Error("[LevelSelectViewModel] No quest to show");
    return;
  }
  _questName->text = _questConfig->QuestName;
  _levelNumber->text = LevelNumberText(_questConfig->QuestIndex(), _levelInQuest);
  // The last level of a quest is its boss level: in a quest of 5 levels, level 5 shows the boss
  // banner.
  const bool bossLevel = _levelInQuest == _questConfig->TotalLevelsInQuest();
  _underBannerNormal->SetActive(false);
  _underBannerBoss->SetActive(bossLevel);
  _questNumber->text = fmt::format("QUEST {0}", _questConfig->QuestNumber());
}

// `_beginning` is still false on the first press and is set inside `BeginQuest`, so further
// presses during the transition stop at the check.
void LevelSelectViewModel::OnPressedPlay() {
  if (_beginning) return;
  BeginQuest();
  // The page sets the button's scale again each time it opens.
  MenuPlay::ShrinkPlayButton(*_playButton, 0.5f, _playButton->transform().localScale());
}

void LevelSelectViewModel::BeginQuest() {
  _beginning = true;
  // One press begins the level; the button stays out of reach until the page opens again.
  _playButton->interactable = false;
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("SFX-Begin-Quest");
  // Copied now because the level begins only when the circle transition calls back; the press then
  // keeps the quest and level it was made for.
  const QuestConfig* quest = _questConfig;
  const int level = _levelInQuest;
  auto* loader = Service<OverworldLoader>::Get();
  OverworldLandscape* landscape = loader ? loader->Landscape() : nullptr;
  LevelSpot* spot = landscape ? landscape->ActiveLevelSpot() : nullptr;
  // The circle closes on the active level's spot, or on the world origin when there is no
  // landscape or spot.
  const Vector3 point = spot ? spot->GetCircleTransitionPoint() : Vector3::zero;
  // Turns off the whole page, settings and close included, while the level is being entered.
  if (auto* group = UiKit::Group(gameObject())) group->interactable = false;
  Log::Info(
      fmt::format("[LevelSelectViewModel] Level {0} of quest {1} begins", level, quest ? quest->QuestNumber() : 0));
  Ref<LevelSelectViewModel> self(this);
  // Runs after the circle transition, or at once when there is no UI service. `EnterLevel`
  // receives `_onPlay` along with a starter that goes through the game controller.
  auto begin = [self, quest, level] {
    if (!self) return;
    MenuPlay::EnterLevel(*self, UiKit::Group(self->gameObject()), self->_onPlay,
                         [quest, level](const std::function<void()>& faded) {
                           auto* controller = Service<GameController>::Get();
                           // The starter reports false when it could not begin a level and true
                           // once the controller has been asked to.
                           if (!controller || !quest) {
                             Log::Error("[LevelSelectViewModel] No game controller to begin the level");
                             return false;
                           }
                           controller->BeginQuestLevel(*quest, level, faded);
                           return true;
                         });
  };
  if (auto* ui = Service<UIService>::Get())
    ui->AwaitForCircleTransitionToWorldPosition(point, 0, begin);
  else
    begin();
}

// Leaves for the overworld page where that can be opened, and otherwise for the home. A level that
// is already beginning cannot be left this way.
void LevelSelectViewModel::OnClosePressed() {
  if (_beginning) return;
  Hide();
  // Between levels the overworld page goes on into the same level; from the home it shows
  // the viewed quest, whose way back is the home.
  if (_onPlay) {
    if (auto* page = EnsureScreenOnTop<OverworldViewModel>("OverworldViewModel")) {
      // The same callback goes along, so play on the overworld page still continues the run
      // between levels.
      page->Show(_questConfig, _onPlay);
      return;
    }
  } else if (OpenOverworldPageFromHome()) {
    return;
  }
  // Reached when no overworld page came up: the landscape is put away before the home is shown.
  if (auto* overworld = Service<OverworldLoader>::Get()) overworld->HideOverworld();
  if (auto* home = Service<HomeScreen>::Get()) home->ShowHome(false);
}

// Ignored once a level is beginning, so a cutscene that hands control back late cannot reopen the
// page to presses.
void LevelSelectViewModel::SetInteractable(bool interactable) {
  if (auto* group = UiKit::Group(gameObject()); group && !_beginning) group->interactable = interactable;
}

void LevelSelectViewModel::OnPressSettings() { ShowScreenOnTop<SettingsViewModel>(); }

// Moves the container down from y 330 to -200 without deactivating it, so `ShowLoadout` has a
// place to slide up from.
void LevelSelectViewModel::HideLoadout() { _playerLoadoutContainer->anchoredPosition = {0, -200}; }

void LevelSelectViewModel::ShowLoadout() {
  // Play takes presses once it has come to rest.
  _playButton->interactable = false;
  // The tween may finish after the button or the page is gone, so its end works through `Ref`s.
  Ref<Button> play(_playButton.Get());
  Ref<LevelSelectViewModel> self(this);
  UiKit::AnchorMoveY(*_playerLoadoutContainer, _initalLoadoutPosition.y, 0.75f)
      .SetEase(Ease::OutBack)
      .OnComplete([play, self] {
        // A level may have begun during the slide; the button then stays locked.
        if (play && self && !self->_beginning) play->interactable = true;
      });
  _playButton->gameObject().SetActive(true);
  if (_playerLoadoutDisplay) _playerLoadoutDisplay->RefreshLoadout();
}

// Deactivates the panel, unlike `HideLoadout`, so `QuestInfoShown` turns false.
void LevelSelectViewModel::HideQuestInfo() { _questInfo->gameObject().SetActive(false); }

void LevelSelectViewModel::ShowQuestInfo() {
  _questInfo->gameObject().SetActive(true);
  // Starts above its resting place and drops from y 90 to -300 in 0.75 seconds, overshooting a
  // little with the `OutBack` ease.
  _questInfo->anchoredPosition = {0, 90};
  UiKit::AnchorMoveY(*_questInfo, _initalQuestInfoPosition.y, 0.75f).SetEase(Ease::OutBack);
}

namespace {

// The circle the won level closed opens again, on the overworld.
void OpenClosedCircle() {
  auto* ui = Service<UIService>::Get();
  ViewStack* stack = ui ? ui->ViewStack() : nullptr;
  // Asks whether the circle exists before fetching it; without one there is nothing to open.
  if (!stack || !stack->HasViewModel<CircleScreenTransitionViewModel>()) return;
  auto* circle = stack->GetViewModelAndPushToTop<CircleScreenTransitionViewModel>();
  // Only an active circle is opened; an inactive one is not covering the screen.
  if (circle && circle->gameObject().activeSelf()) circle->StartRoutine(circle->TransitionOut(true));
}

Routine LoadNextQuestOverworld(const QuestConfig* next) {
  auto* loader = Service<OverworldLoader>::Get();
  auto shared = OverworldLoader::SharedQuest(next);
  if (!loader || !shared) co_return;
  // Lets go of the target that the boss scene set on the old quest's castle, before the new
  // landscape is loaded.
  loader->SetCameraTarget(std::nullopt);
  Routine load = loader->LoadOverworld(shared, 1);
  co_await std::move(load);
}

// The shop check starts only after the armory check has finished, so the two run one after the
// other.
Routine TabUnlockChecks() {
  auto* ui = Service<UIService>::Get();
  if (!ui) co_return;
  Routine armory = ui->CheckForArmoryTabButtonUnlock();
  co_await std::move(armory);
  Routine shop = ui->CheckForShopTabButtonUnlock();
  co_await std::move(shop);
}

// The won level's tower falls and the camera moves on to the next spot, with the page held
// still meanwhile.
void PlayNextLevelCutscene(OverworldLoader& loader, LevelSelectViewModel& page) {
  CutsceneOverworldNextLevel* cutscene = loader.NextLevelCutscene();
  OverworldLandscape* landscape = loader.Landscape();
  // Needs a spot that was just left. Without one no cutscene plays and the page stays as `Show`
  // left it.
  if (!cutscene || !landscape || !landscape->PreviousLevelSpot()) return;
  // The steps run over the course of the cutscene, so they hold the page by `Ref` and pass over it
  // once it is gone.
  Ref<LevelSelectViewModel> ref(&page);
  CutsceneOverworldNextLevel::Steps steps;
  steps.showLoadoutAndQuestInfo = [ref](bool shown) {
    if (!ref) return;
    if (shown) {
      ref->ShowLoadout();
      ref->ShowQuestInfo();
    } else {
      ref->HideLoadout();
      ref->HideQuestInfo();
    }
  };
  steps.allowMenu = [ref](bool allowed) {
    // The menu lies outside this page, so it is switched separately and even when the page is
    // gone.
    if (auto* ui = Service<UIService>::Get()) ui->SetIfUserCanUseMenu(allowed);
    if (ref) ref->SetInteractable(allowed);
  };
  steps.shakeCamera = [] { CameraShake::ShakeAllCameras(); };
  steps.playSound = [](const char* sound) {
    if (auto* sounds = Service<SoundController>::Get()) sounds->PlaySFXFromString(sound);
  };
  steps.unlockChecks = TabUnlockChecks;
  // Tells the cutscene whether the page still exists and is active together with its parents.
  steps.levelSelectShown = [ref] { return ref && ref->gameObject().activeInHierarchy(); };
  // Keeps its default values when there is no camera config.
  CutsceneOverworldNextLevel::Framing normal;
  if (auto* finder = ConfigFinder::Instance())
    if (auto* configs = finder->AllCameraConfigs(); configs && configs->NewMetaOverworldCameraConfig) {
      normal.radius = configs->NewMetaOverworldCameraConfig->Radius;
      normal.offsetX = configs->NewMetaOverworldCameraConfig->TargetOffset.x;
    }
  // Closer on the tower that falls.
  cutscene->SetFramings({normal.radius * 0.7f, normal.offsetX}, normal);
  cutscene->SetSteps(std::move(steps));
  cutscene->WaitUntilReadyThenPlay(landscape->PreviousPreviousLevelSpot(), landscape->PreviousLevelSpot(),
                                   landscape->ActiveLevelSpot());
}

}  // namespace

// True means the page is up and `goOn` has been handed to it. On false `goOn` has not been called,
// and going on is left to the caller.
bool ShowOverworldBetweenLevels(int nextLevelInQuest, std::function<void()> goOn) {
  auto* loader = Service<OverworldLoader>::Get();
  auto* progression = CurrentQuestProgression();
  const QuestConfig* quest = progression ? progression->GetCurrentQuestConfig() : nullptr;
  auto shared = OverworldLoader::SharedQuest(quest);
  if (!loader || !shared || !MainViewStack()) return false;
  loader->LoadOverworldNow(shared, nextLevelInQuest);
  auto* screen = EnsureScreenOnTop<LevelSelectViewModel>("LevelSelectViewModel");
  if (!screen) {
    // The landscape was loaded for the page, so it goes again when the page cannot be made.
    loader->HideOverworld();
    return false;
  }
  // The page has to be open before the cutscene starts, since the cutscene hides and shows its
  // panels. `Open` would also undo the cutscene's hold on input if it came later.
  screen->Show(quest, nextLevelInQuest, std::move(goOn));
  OpenClosedCircle();
  PlayNextLevelCutscene(*loader, *screen);
  return true;
}

namespace {

// The quest just finished: no longer the current one, but the last one started.
const QuestConfig* QuestJustFinished() {
  auto* service = Service<ProgressionService>::Get();
  auto* data = service ? service->PlayerData() : nullptr;
  auto* quests = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllQuestsConfig() : nullptr;
  // Without player data or the quest list there is no telling which quest was last, and the boss
  // scene is not played.
  if (!data || !quests) return nullptr;
  return quests->GetQuestConfigFromID(data->PlayerGeneralData()->LastStartedQuestID.value_or(""));
}

}  // namespace

// On true the cutscene has been started and `onDone` follows at its end. On false it has not been
// called, and the caller has to carry on by itself.
bool PlayBossCompleteOverOverworld(std::function<void()> onDone) {
  auto* loader = Service<OverworldLoader>::Get();
  const QuestConfig* quest = QuestJustFinished();
  auto shared = OverworldLoader::SharedQuest(quest);
  CutsceneOverworldBossComplete* cutscene = loader ? loader->BossCompleteCutscene() : nullptr;
  if (!loader || !shared || !cutscene || !MainViewStack()) return false;
  // Loaded at the quest's last level, the one whose castle the scene is about.
  loader->LoadOverworldNow(shared, shared->TotalLevelsInQuest());
  OverworldLandscape* landscape = loader->Landscape();
  LevelSpot* castle = landscape ? landscape->BossLevelSpot() : nullptr;
  if (castle) {
    castle->Reset();
    castle->ShowSelected(true);
    const LevelSpotCastle* chest = castle->CastleChest();
    // Aims at the place of the chest's coins, or at the castle's circle point when it has no
    // chest.
    loader->SetCameraTarget(chest ? chest->CoinDooberLocation() : castle->GetCircleTransitionPoint());
  }
  // The chest opens later in the cutscene, so the step checks that the castle still exists.
  Ref<LevelSpot> spot(castle);
  CutsceneOverworldBossComplete::Steps steps;
  steps.showBossCompleteScreen = [](bool shown) {
    if (shown) {
      // Showing brings the panel to the top; hiding only looks for one that is there and active,
      // so it never creates a panel just to hide it.
      if (auto* panel = PushScreenToTop<OverworldBossCompleteViewModel>()) panel->Show();
    } else if (auto* panel = FindScreen<OverworldBossCompleteViewModel>(); panel && panel->gameObject().activeSelf()) {
      panel->Hide();
    }
  };
  steps.showQuestInfo = [](bool shown) {
    auto* panel = FindScreen<OverworldBossCompleteViewModel>();
    if (!panel) return;
    shown ? panel->ShowQuestInfo() : panel->HideQuestInfo();
  };
  steps.openChest = [spot] {
    if (!spot) return;
    if (LevelSpotCastle* chest = spot->CastleChest()) chest->OpenChest();
    spot->ShowSelected(false);
    if (auto* sounds = Service<SoundController>::Get()) sounds->PlayOpenChest();
    CameraShake::ShakeAllCameras();
  };
  // The next quest's landscape stands when the clouds part.
  const QuestConfig* next =
      quest ? ConfigFinder::Instance()->AllQuestsConfig()->GetQuestConfigFromIndex(quest->QuestIndex() + 1) : nullptr;
  // After the last quest there is no next one, and the step stays unset.
  if (next) steps.loadNextQuest = [next]() -> Routine { return LoadNextQuestOverworld(next); };
  // A `std::function` may be copied along with what it captures, so the callback holds `onDone`
  // through a shared pointer and its copies refer to the same one.
  auto once = std::make_shared<std::function<void()>>(std::move(onDone));
  Log::Info(fmt::format("[LevelSelectViewModel] Quest {0} complete over its overworld", shared->QuestNumber()));
  cutscene->SetSteps(std::move(steps));
  cutscene->PlayCutscene(*shared, [once] {
    // The overworld is put away first, so `onDone` can open the next screen without the landscape
    // behind it.
    if (auto* overworld = Service<OverworldLoader>::Get()) overworld->HideOverworld();
    if (auto done = std::move(*once)) done();
  });
  return true;
}

// Shows the next quest's first level from the home. The null callback passed to `Show` marks the
// page as opened from there, which decides where its close button leads.
bool OpenOverworldFromHome() {
  auto* loader = Service<OverworldLoader>::Get();
  auto* progression = CurrentQuestProgression();
  auto* quests = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllQuestsConfig() : nullptr;
  if (!loader || !quests) return false;
  // Quest numbers start at 1 and indexes at 0, hence the `next - 1` below. Without a progression
  // the first quest is used.
  const int next = progression ? progression->NextQuestNumber() : 1;
  const QuestConfig* quest = quests->GetQuestConfigFromIndex(next - 1);
  // Past the last quest the lookup finds nothing: with 3 quests, number 4 asks for index 3 and
  // falls back to index 0.
  if (!quest) quest = quests->GetQuestConfigFromIndex(0);
  auto shared = OverworldLoader::SharedQuest(quest);
  if (!shared) return false;
  if (auto* home = Service<HomeScreen>::Get()) home->HideHome();
  loader->LoadOverworldNow(shared, 1);
  auto* screen = EnsureScreenOnTop<LevelSelectViewModel>("LevelSelectViewModel");
  if (!screen) return false;
  screen->Show(quest, 1, nullptr);
  return true;
}

}  // namespace Quenzo
