/*
 * Runs the player's way through a quest: the exit gate completes the level, the quest progression
 * moves on, and a routine then builds the next level or leaves for the overworld. Both teleports
 * set _isLoading when they begin and clear it when they end or fail; the exit gate does nothing
 * while it is set. Objects may vanish while a routine waits, so engine::Ref handles and
 * _activeLevel are checked again afterwards. The generator, the planner and the show callback are
 * handed in from outside and may be missing. LevelEntered has to follow a load, because it makes
 * the exit usable again.
 */
#include "shell/LevelController.h"

#include <fmt/format.h>

#include <exception>

#include "analytics/AnalyticsService.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "config/QuestLevelData.h"
#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/generation/LevelGate.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "loadout/CharacterSkills.h"
#include "progression/CharacterMovementOverrideRoutines.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"
#include "shell/boot/LoadingController.h"
#include "shell/ui/CircleScreenTransitionViewModel.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/ScreenTransitions.h"
#include "shell/ui/UIService.h"
#include "shell/ui/ViewStack.h"

namespace Quenzo {

using namespace ClientServerShared;
using engine::Log;

namespace {
void ShowLoadingText(bool active) {
  auto* ui = Service<UIService>::Get();
  if (auto* transitions = ui ? ui->UIScreenTransitions() : nullptr)
    transitions->SetLoadingScreenTextAndSpinnerActiveState(active);
}

// The circle screen in front, when one is closed over the game; a hidden one has nothing to open.
CircleScreenTransitionViewModel* ClosedCircle() {
  auto* ui = Service<UIService>::Get();
  ViewStack* stack = ui ? ui->ViewStack() : nullptr;
  if (!stack || !stack->HasViewModel<CircleScreenTransitionViewModel>()) return nullptr;
  // This also moves the circle to the top of the stack, so the lookup changes what is in front.
  auto* circle = stack->GetViewModelAndPushToTop<CircleScreenTransitionViewModel>();
  return circle && circle->gameObject().activeSelf() ? circle : nullptr;
}

// Starts the circle opening on the circle itself; the returned reference tests false once
// it has opened and hidden.
engine::Ref<engine::GameObject> OpenCircle(bool centred) {
  CircleScreenTransitionViewModel* circle = ClosedCircle();
  if (!circle) return {};
  circle->StartRoutine(circle->TransitionOut(centred));
  return engine::Ref<engine::GameObject>(&circle->gameObject());
}

engine::Routine WaitForCircleOpen(engine::Ref<engine::GameObject> circle) {
  while (circle && circle->activeSelf()) co_await engine::NextFrame();
}

// Caches the checkpoint before writing to disk, so that the write comes after the state of this
// moment was taken. Does nothing when `save` is false or no progression service is up.
void Save(bool save) {
  if (!save) return;
  if (auto* service = Service<ProgressionService>::Get()) {
    service->CacheSaveCheckpoint();
    service->SaveToDisk();
  }
}
}  // namespace

LevelController::~LevelController() { OnDestroy(); }

void LevelController::Awake() {
  Service<LevelController>::Register(this);
  Service<ActiveLevelSource>::Register(this);
  Service<TeleportGateActions>::Register(this);
  Service<LevelLoadingState>::Register(this);
}

void LevelController::OnDestroy() {
  // Checked first, so that a controller whose place was taken by a newer one does not unregister
  // the newer one.
  if (Service<LevelController>::Get() == this) Service<LevelController>::Unregister(this, true);
  Service<ActiveLevelSource>::Unregister(this);
  Service<TeleportGateActions>::Unregister(this);
  Service<LevelLoadingState>::Unregister(this);
}

engine::Routine LevelController::EnterThroughGateRoutine(LevelGate* gate, bool save) {
  engine::Component* gateComponent = gate ? gate->GateComponent() : nullptr;
  auto* controller = Service<PlayerController>::Get();
  Character* character = controller ? controller->Character() : nullptr;
  // With no gate or no character there is nothing to run in, but the save that was asked for still
  // happens.
  if (!gateComponent || !character) {
    Save(save);
    co_return;
  }
  // The run takes many frames, and either object may be destroyed meanwhile; these references then
  // test false, which the raw pointers cannot do.
  engine::Ref<engine::Component> gateRef(gateComponent);
  engine::Ref<Character> hero(character);
  const engine::Transform& t = gateComponent->transform();
  // The character appears outside the gate and runs in; the gate must not take it back out.
  // A gate faces out of its level, unless the level lies the other way.
  engine::Vector3 intoLevel = t.forward() * -1.0f;
  // The run ends 0.2 past the trigger's depth, so the character stands clear of the trigger when
  // it is switched on again. A depth of 1.0 gives 1.2 inside; with the start 2.0 outside, the run
  // is 3.2 long over the ground.
  const float inDepth = gate->TriggerDepth() + 0.2f;
  // Tests one spot on each side of the gate. The direction is turned round only when the expected
  // side has no section and the other side has one; when both or neither have one, the gate's
  // facing decides.
  if (_activeLevel && !_activeLevel->SectionAtWorldPosition(t.position() + intoLevel * inDepth) &&
      _activeLevel->SectionAtWorldPosition(t.position() - intoLevel * inDepth))
    intoLevel = intoLevel * -1.0f;
  gate->SetGateTeleportTriggerColliderState(false);
  controller->TeleportToPosition(t.position() - intoLevel * cAppearInFrontOfGate,
                                 engine::Quaternion::LookRotation(intoLevel, engine::Vector3::up));
  engine::Vector3 inside = t.position() + intoLevel * inDepth;
  // The target lies at height 0, whatever height the gate's own origin has.
  inside.y = 0;
  if (auto* routines = character->GetComponent<CharacterMovementOverrideRoutines>()) {
    // Shared with the callback, because after a timeout the callback may still fire when this
    // routine has ended; its own share keeps the flag alive.
    auto arrived = std::make_shared<bool>(false);
    routines->OverrideCharacterMovementTowardsDestination(&gateComponent->transform(), CharacterMovementType::Running,
                                                          inside, [arrived] { *arrived = true; });
    // The wait ends on arrival, when the hero is gone, or after cMaxGateRunTime, so a blocked path
    // cannot hold the teleport for good.
    const float giveUpAt = engine::Time::time() + cMaxGateRunTime;
    while (!*arrived && hero && engine::Time::time() < giveUpAt) co_await engine::NextFrame();
    // A run that never arrives (something in the way) ends at the spot.
    if (!*arrived && hero) {
      Log::Warning("[LevelController] The character did not reach the inside of the gate; it is put there");
      hero->transform().SetPosition(inside);
    }
  } else {
    character->transform().SetPosition(inside);
  }
  // Switched on only now that the character is past the trigger. The reference is tested before
  // `gate` is used, since the gate may have gone during the run.
  if (gateRef) gate->SetGateTeleportTriggerColliderState(true);
  // Also ends the override of a run that timed out, which would otherwise go on steering the
  // character after it was put in place.
  if (hero) hero->SetCharacterMovementOverride(false, CharacterMovementType::Running);
  Save(save);
}

void LevelController::WalkBackFromGate() {
  auto* controller = Service<PlayerController>::Get();
  Character* character = controller ? controller->Character() : nullptr;
  auto* routines = character ? character->GetComponent<CharacterMovementOverrideRoutines>() : nullptr;
  // Without a last target there is no walk to undo, and the character is left as it is.
  if (routines && routines->LastTarget()) routines->OverrideCharacterMovementAwayFromLastDestination();
}

void LevelController::ExitGateEntered(TeleportGateTrigger& /*gate*/) {
  // The trigger may report the character more than once, and also during a teleport or a
  // completion. One level must lead to one completion, so those calls are dropped.
  if (_isLoading || _completingLevel || _exitTaken || !_activeLevel) return;
  // The exit's doors stay shut until every battle of the level is won.
  for (LevelSection* section : _activeLevel->PlayedSections()) {
    const auto& record = section ? section->GetLevelSectionData() : nullptr;
    // One unfinished battle is enough to turn the character back. _exitTaken is still false here,
    // so the gate can be tried again after the battle.
    if (record && record->IsBattle && !section->BattleComplete()) {
      WalkBackFromGate();
      return;
    }
  }
  // Set before the screen is asked for, so a second touch while it shows does nothing.
  // LevelEntered clears it.
  _exitTaken = true;
  // When the screen answers true, going on is left to it; otherwise the level is completed at
  // once.
  if (auto* screens = Service<FlowScreens>::Get(); screens && screens->ShowLevelCompleteScreen()) return;
  CompleteLevelAndContinue();
}

void LevelController::EntranceGateEntered(TeleportGateTrigger& /*gate*/) {
  Log::Info("[LevelController] The entrance gate offers to leave the quest");
  // Without the offer's popup the answer is "stay": the character walks back out.
  WalkBackFromGate();
}

bool LevelController::LevelCompleted() {
  auto* progression = CurrentQuestProgression();
  const QuestConfig* quest = progression ? progression->GetCurrentQuestConfig() : nullptr;
  auto* progress = progression ? progression->GetCurrentQuestProgression() : nullptr;
  if (!quest || !progress || !_activeLevel) {
    Log::Error("[LevelController] No quest level to complete");
    return false;
  }
  if (_levelCompleted) {
    Log::Error("[LevelController] The level was completed already");
    return false;
  }
  // Set before the progression and the listeners run, so a call made from inside them is refused
  // by the check above.
  _levelCompleted = true;
  // Copied now, because QuestLevelComplete moves the progress on: after winning level 3, listeners
  // must be told 3, not 4.
  const int levelNumber = progress->CurrentLevel;
  // Sent before the progression moves on, so it names the level just won.
  AnalyticsService::TrackLevelComplete();
  progression->QuestLevelComplete(*quest, _activeLevel->CurrentGenerationData());
  OnLevelCompleted.Invoke(*quest, levelNumber);
  return true;
}

void LevelController::ContinueAfterLevel(bool questFinished) {
  auto* progression = CurrentQuestProgression();
  if (!progression) return;
  // Read before QuestComplete, so the teleport is given the quest that was just finished.
  const QuestConfig* quest = progression->GetCurrentQuestConfig();
  if (questFinished) {
    Log::Info("GameController, QuestFinished()");
    progression->QuestComplete();
    TeleportToOverworldFromQuest(quest, true, true);
    return;
  }
  auto* progress = progression->GetCurrentQuestProgression();
  if (!progress) {
    Log::Error("[LevelController] No quest progress to go on to the next level with");
    return;
  }
  if (auto* service = Service<ProgressionService>::Get()) service->ResetCurrentPointsInLevel();
  // CurrentLevel already names the next level here, since LevelCompleted moved the progress on
  // beforehand.
  TeleportToQuestGate(progress->CurrentLevel, true, progress->QuestGenerationData);
}

void LevelController::CompleteLevelAndContinue() {
  auto* progression = CurrentQuestProgression();
  if (!progression) {
    Log::Error("[LevelController] No quest level to complete");
    return;
  }
  // Keeps the exit gate from starting a second completion while this one runs its listeners.
  _completingLevel = true;
  // Asked before LevelCompleted moves the progress. Asked afterwards, a win on level 4 of 5 could
  // count as standing on level 5 and end the quest one level early.
  const bool finalLevel = progression->IsPlayerOnFinalQuestLevel();
  if (LevelCompleted()) ContinueAfterLevel(finalLevel);
  _completingLevel = false;
}

void LevelController::TeleportToQuestGate(int levelInQuest, bool save, const QuestGenerationData& generationData) {
  // A stopped teleport does not reach the line that clears _isLoading; the one started next takes
  // the flag over and clears it when it ends.
  StopRoutine(_teleportToLevelObservable);
  _teleportToLevelObservable =
      StartRoutine(SubscribedTeleport(TeleportToQuestGateRoutine(levelInQuest, save, generationData, nullptr)));
}

engine::Routine LevelController::GenerateLevelRoutine(const QuestConfig* quest, int levelInQuest,
                                                      std::shared_ptr<const QuestCheckpointSnapshot> checkpointSnapshot,
                                                      std::shared_ptr<const LevelSnapshotData> levelSnapshot,
                                                      QuestGenerationData generationData, PlayedLevel** made) {
  *made = nullptr;
  if (!_levelGenerator) {
    Log::Error("[LevelController] No level loader to build the level with");
    co_return;
  }
  PlayedLevel* level = nullptr;
  co_await _levelGenerator(quest, levelInQuest, std::move(checkpointSnapshot), std::move(levelSnapshot), generationData,
                           &level);
  // A build that made nothing gives null here as well, so a level that was active before is no
  // longer reported. Without a generator the routine has returned earlier and the active level
  // stays.
  _activeLevel = level;
  *made = level;
}

engine::Routine LevelController::PlanQuestRoutine(const QuestConfig* quest, int seed, int checkpointNumber, int* level,
                                                  QuestGenerationData* generation) {
  *level = 0;
  if (!_questPlanner) {
    Log::Error("[LevelController] No level loader to build the quest with");
    co_return;
  }
  co_await _questPlanner(quest, seed, checkpointNumber, level, generation);
}

void LevelController::LevelEntered(PlayedLevel& level) {
  // Both flags belong to one level. If they stayed set, the next level could be neither completed
  // nor left through its exit.
  _levelCompleted = false;
  _exitTaken = false;
  // The boot chain's first load restores a level rather than entering one.
  auto* loading = Service<LoadingController>::Get();
  if (!(loading && loading->IsFirstLoad())) AnalyticsService::TrackLevelBegin();
  OnLevelEntered.Invoke(level);
}

LevelSection* LevelController::GetSectionForBattle(PlayedLevel& level, int battleIndex) {
  std::vector<LevelSection*> battles;
  for (LevelSection* section : level.PlayedSections()) {
    const auto& record = section ? section->GetLevelSectionData() : nullptr;
    if (record && record->IsBattle) battles.push_back(section);
  }
  // Needed before the clamp, whose upper bound would be -1 for an empty list.
  if (battles.empty()) return nullptr;
  // With three battles, index 5 gives the last one (2) and index -1 the first (0).
  return battles[std::clamp(battleIndex, 0, static_cast<int>(battles.size()) - 1)];
}

// The new meta's hero fights with what its cards give: the cards may have changed at home.
void LevelController::RefreshHeroFromEquippedCards() {
  const GameConfig* game = ConfigFinder::Game();
  auto* controller = Service<PlayerController>::Get();
  Character* hero = controller ? controller->Character() : nullptr;
  // Outside the new meta mode the hero keeps the stats and skills it has.
  if (!game || !game->NewMetaMode() || !hero) return;
  if (auto* properties = hero->CharacterProperties()) properties->RefreshCharacterProperties();
  if (auto* skills = hero->GetPart<CharacterSkills>()) skills->SetSkillsFromEquippedCardData();
}

engine::Routine LevelController::TeleportToQuestGateRoutine(int levelInQuest, bool save,
                                                            QuestGenerationData generationData,
                                                            std::shared_ptr<const QuestCheckpointSnapshot> checkpoint) {
  // The failure is logged here and thrown on, so a caller that awaits this routine learns of it;
  // TeleportToQuestGate wraps it in SubscribedTeleport, where it ends.
  try {
    co_await TeleportToQuestGateSteps(levelInQuest, save, std::move(generationData), std::move(checkpoint));
  } catch (const std::exception& e) {
    // A teleport that failed is no longer loading: the game must not wait on it forever.
    _isLoading = false;
    Log::Error(fmt::format("[LevelController] The teleport to level {} failed: {}", levelInQuest, e.what()));
    throw;
  }
}

engine::Routine LevelController::SubscribedTeleport(engine::Routine teleport) {
  try {
    co_await std::move(teleport);
  } catch (const std::exception&) {
    // Said by the teleport itself; nobody waits on a subscribed one.
  }
}

engine::Routine LevelController::TeleportToQuestGateSteps(int levelInQuest, bool save,
                                                          QuestGenerationData generationData,
                                                          std::shared_ptr<const QuestCheckpointSnapshot> checkpoint) {
  // Set before the first wait, so that gates and other askers see the loading from the start.
  _isLoading = true;
  AnalyticsService::TrackLevelLoadStart();
  ShowLoadingText(true);
  co_await engine::NextFrame();

  auto* progression = CurrentQuestProgression();
  const QuestConfig* quest = progression ? progression->GetCurrentQuestConfig() : nullptr;
  PlayedLevel* level = nullptr;
  co_await GenerateLevelRoutine(quest, levelInQuest, checkpoint, nullptr, generationData, &level);
  co_await engine::NextFrame();
  // Without a level there is no gate to enter: the loading text goes and the flag is cleared, and
  // LevelEntered is not called.
  if (!level) {
    ShowLoadingText(false);
    _isLoading = false;
    co_return;
  }
  if (progression) progression->QuestLevelGenerated(*level);
  // No checkpoint, or one numbered 0, means the level is entered at its entrance.
  const bool atCheckpoint = checkpoint && checkpoint->CheckpointNumber > 0;
  LevelGate* gate = atCheckpoint ? level->CheckpointGate() : level->EntranceGate();
  if (!gate) {
    const QuestLevelData* data = level->PlayedQuestLevelData();
    Log::Error(fmt::format("Could not locate an 'TeleportGate' in the Level with the ID {0}", data ? data->ID : ""));
    // A level without its checkpoint's gate is entered at its start rather than nowhere.
    if (atCheckpoint) gate = level->EntranceGate();
  }
  // Comes before the run through the gate, so listeners hear of the level while the character is
  // still outside it.
  LevelEntered(*level);
  RefreshHeroFromEquippedCards();
  co_await engine::WaitForSeconds(0.25f);
  // The screen opens on the level while the character runs in; the save waits for its arrival.
  ShowLoadingText(false);
  // The opening is started but not awaited, so it plays during the run; the wait after the run
  // then covers whichever takes longer.
  engine::Ref<engine::GameObject> circle = OpenCircle(false);
  co_await EnterThroughGateRoutine(gate, save);
  co_await WaitForCircleOpen(circle);
  // During the waits the level may have been forgotten or replaced, and `level` may then point to
  // nothing. It is only compared here, not used.
  if (_activeLevel != level) {
    _isLoading = false;
    co_return;
  }
  level->CheckOpenExitGateDoor();
  _isLoading = false;
}

void LevelController::TeleportToOverworldFromQuest(const QuestConfig* questConfig, bool save, bool questComplete) {
  Log::Info("TeleportToOverworldFromQuest called..");
  // Stops an earlier overworld teleport only; a level teleport has its own handle.
  StopRoutine(_teleportToOverworldObservable);
  _teleportToOverworldObservable =
      StartRoutine(SubscribedTeleport(TeleportToOverworldFromQuestRoutine(questConfig, save, questComplete)));
}

void LevelController::AwaitTransitionAndTeleportToOverworldFromQuest(const QuestConfig* questConfig, bool save,
                                                                     bool questComplete) {
  Log::Info("Teleport To Overworld From Quest Triggered");
  auto* ui = Service<UIService>::Get();
  if (!ui) {
    TeleportToOverworldFromQuest(questConfig, save, questComplete);
    return;
  }
  // The circle calls back later, when this component may be gone, so the callback holds a
  // reference it can test instead of `this`.
  engine::Ref<LevelController> self(this);
  ui->AwaitForCircleTransitionToPlayerPosition(0, [self, questConfig, save, questComplete] {
    if (self) self->TeleportToOverworldFromQuest(questConfig, save, questComplete);
  });
}

engine::Routine LevelController::TeleportToOverworldFromQuestRoutine(const QuestConfig* questConfig, bool save,
                                                                     bool questComplete) {
  try {
    co_await TeleportToOverworldSteps(questConfig, save, questComplete);
  } catch (const std::exception& e) {
    _isLoading = false;
    Log::Error(fmt::format("[LevelController] The teleport to the overworld failed: {}", e.what()));
    // Ends in SubscribedTeleport, which is how this routine is started.
    throw;
  }
}

engine::Routine LevelController::TeleportToOverworldSteps(const QuestConfig* /*questConfig*/, bool save,
                                                          bool questComplete) {
  _isLoading = true;
  ShowLoadingText(true);
  co_await engine::NextFrame();
  // The overworld hub comes with the meta game: the level is put away and the character
  // waits at the hub's gate.
  _activeLevel = nullptr;
  if (_showLevel) _showLevel(false);
  co_await engine::NextFrame();
  // The completed quest raises the hero's level before the save, so a restart keeps it.
  const int levelReached = questComplete && Service<GameController>::Exists()
                               ? Service<GameController>::Get()->LevelUpCharacterAfterQuest()
                               : 0;
  Save(save);
  ShowLoadingText(false);
  // When no circle is closed over the game the reference is empty and the wait ends at once.
  co_await WaitForCircleOpen(OpenCircle(true));
  // Kept for EnterHub, which may be called later and without arguments; set before the event so
  // that listeners calling it find the new value.
  _lastLeftQuestComplete = questComplete;
  OnTeleportedToOverworld.Invoke(questComplete);
  _isLoading = false;
  if (levelReached > 0)
    if (auto* screens = Service<FlowScreens>::Get()) {
      // The routine waits for the level-up screen to close, so the quest-complete screen does not
      // appear over it.
      auto closed = std::make_shared<bool>(false);
      screens->ShowLevelUp(levelReached, [closed] { *closed = true; });
      while (!*closed) co_await engine::NextFrame();
    }
  // A screen that answers true holds the game, and this routine then leaves EnterHub uncalled.
  if (questComplete)
    if (auto* screens = Service<FlowScreens>::Get(); screens && screens->ShowQuestCompleteScreen()) co_return;
  // Counted in real time, so a paused or slowed game clock does not stretch the delay.
  co_await engine::WaitForSecondsRealtime(cHubDelay);
  EnterHub();
}

void LevelController::EnterHub() {
  if (auto* home = Service<HomeScreen>::Get()) {
    Log::Info("[LevelController] Back home");
    home->ShowHome(_lastLeftQuestComplete);
    return;
  }
  // The flag stays set after the restart is asked for, so further calls do not ask for another one
  // while the scenes are going away.
  if (_enteringHub) return;
  auto* loading = Service<LoadingController>::Get();
  if (!loading) {
    Log::Warning("[LevelController] No loading chain to start again from; the player stays here");
    return;
  }
  _enteringHub = true;
  Log::Info("[LevelController] No overworld yet: the game starts again from the save");
  loading->UnloadAllScenesAndRestart(ReloadGameReason::None);
}

}  // namespace Quenzo
