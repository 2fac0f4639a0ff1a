#include "shell/GameController.h"

#include <fmt/format.h>

#include "analytics/AnalyticsService.h"
#include "analytics/Profilers.h"
#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tween.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "level/BattleSection.h"
#include "progression/PlayedLevel.h"
#include "progression/ProgressionService.h"
#include "shell/boot/LoadingController.h"
#include "shell/ui/UIService.h"

namespace Quenzo {

namespace {
constexpr const char* cTimeScaleTweenID = "timeScaleTween";
}

GameController::~GameController() {
  Service<GameController>::Unregister(this);
  Service<GameFlow>::Unregister(this);
}

void GameController::Awake() {
  Service<GameController>::Register(this);
  Service<GameFlow>::Register(this, true);
  Damageable::OnAnyKilled.Subscribe(*this, [this](Damageable& damageable) { DamageableKilled(&damageable); });
  StartRoutine(TickRoutine());
}

void GameController::OnDestroy() {
  Service<GameController>::Unregister(this);
  Service<GameFlow>::Unregister(this);
}

void GameController::Update() {
  TellIfProgressUnsaved();
  if (auto* game = ConfigFinder::Game())
    engine::PhysicsWorld::Current().SetGravity(engine::Vector3::down * game->Gravity);
  // A brick put out of the way (out of bounds) dies without a kill event; the section
  // then finds itself won, and the battle is completed from here.
  if (_isSectionInProgress)
    if (auto* board = Service<BattleBoard>::Get(); board && board->IsBattleComplete() && !_completedBoard.Is(board))
      SectionCompleteCheck();
}

namespace {
void SaveUnlessLoading() {
  if (auto* loading = Service<LoadingController>::Get();
      loading && (loading->IsLoading() || !loading->LoadingCompleted()))
    return;
  if (auto* progression = Service<ProgressionService>::Get(); progression && progression->QuestProgression())
    progression->SaveToDisk();
}
}  // namespace

void GameController::TellIfProgressUnsaved() {
  if (_toldProgressUnsaved) return;
  auto* progression = Service<ProgressionService>::Get();
  if (!progression || progression->SaveFailures() == 0) return;
  // Once: each failed write has its own line already, the player needs to hear it one time.
  _toldProgressUnsaved = true;
  engine::Log::Error(
      "[GameController] Progress cannot be saved: the save could not be written to disk; play goes on and each "
      "checkpoint tries again");
  if (auto* ui = Service<UIService>::Get())
    ui->ShowFeedbackNotification("Progress cannot be saved: the disk is full or cannot be written");
}

void GameController::OnApplicationPause(bool /*paused*/) { SaveUnlessLoading(); }

void GameController::OnApplicationQuit() { SaveUnlessLoading(); }

DataStore* GameController::Store() const { return Service<DataStore>::Get(); }

Character* GameController::PlayerCharacter() const {
  auto* controller = Service<PlayerController>::Get();
  return controller ? controller->Character() : nullptr;
}

void GameController::Init() {
  if (auto* store = Store()) {
    _failsOnSection = store->GetInt(DataStore::cFailsOnSectionKey);
    store->SetInt(DataStore::cFailsOnSectionKey, _failsOnSection);
    _sectionAttempts = store->GetInt(DataStore::cSectionAttemptsKey);
    store->SetInt(DataStore::cSectionAttemptsKey, _sectionAttempts);
    _totalFails = store->GetInt(DataStore::cTotalFailsKey);
    store->SetInt(DataStore::cTotalFailsKey, _totalFails);
    _level = store->GetInt(DataStore::cLevelKey);
  }
  _targetTimescale = 1;
}

void GameController::BeginGame() {
  _isGameInProgress = true;
  OnGameBegin.Invoke();
}

engine::Routine GameController::TickRoutine() {
  while (true) {
    co_await engine::WaitForSeconds(0.25f);
    _tickCount = _tickCount % 4 + 1;
    Raise(OnTickQuaterSecond);
    if (_tickCount == 2 || _tickCount == 4) Raise(OnTickHalfSecond);
    if (_tickCount == 4) Raise(OnTickOneSecond);
  }
}

// ---------------------------------------------------------------- battle

void GameController::SectionBattleBegin(BattleBoard& board) {
  engine::Log::Info("[GameFlow] Section Battle Begin");
  if (auto* section = BattleSection::Of(board)) section->BattleBegin();
  if (_completedBoard.Is(&board)) _completedBoard = nullptr;
  _isSectionInProgress = true;
  AnalyticsService::TrackBattleBegin();
}

bool GameController::HasSectionBattleBegun(const BattleBoard& board) const {
  const auto* section = BattleSection::Of(board);
  if (!section) return true;
  if (!section->HasBattleBegun()) return false;
  // A battle begun while no battle is fought (the hero aimed in it on the way to an earlier
  // one) begins again when it is fought: otherwise its end is never seen and its turn never ends.
  return _isSectionInProgress || board.IsBattleComplete() || _completedBoard.Is(&board);
}

void GameController::BattleTurnBegin() {
  engine::Log::Info("[GameFlow] Battle Turn Begin");
  _turnBeginTime = engine::Time::time();
  _turnEndTime = 0;
  if (auto* store = Store())
    store->SetInt(DataStore::cSectionAttemptsKey, store->GetInt(DataStore::cSectionAttemptsKey) + 1);
  AnalyticsService::TrackBattleTurnStart();
  OnTurnStarted.Invoke();
}

void GameController::BattleTurnEnd() {
  engine::Log::Info("[GameFlow] Battle Turn End");
  _turnEndTime = engine::Time::time();
  auto* character = PlayerCharacter();
  auto* projectiles = character ? character->CharacterProjectiles() : nullptr;
  const auto* game = ConfigFinder::Game();
  const int points = !projectiles                  ? 0
                     : game && game->NewMetaMode() ? projectiles->TotalPointsThisTurnNewMetaMode()
                                                   : projectiles->TotalPointsThisTurn();
  if (auto* progress = Service<BattleProgress>::Get()) progress->AddPointsToCurrentQuestLevelPoints(points);
  AnalyticsService::TrackBattleTurnEnd();
  OnTurnEnded.Invoke();
}

void GameController::DamageableKilled(Damageable* damageable) {
  if (damageable && !damageable->CountsForBattle()) return;
  SectionCompleteCheck();

  auto* character = PlayerCharacter();
  auto* properties = character ? character->CharacterProperties() : nullptr;
  auto* finder = ConfigFinder::Instance();
  auto* player = finder ? finder->PlayerConfig() : nullptr;
  if (!properties || !player) return;
  // Without a damageable it counts as a brick.
  properties->GainedXP(damageable ? damageable->ExperienceWorth(*player) : player->BrickXP);
}

void GameController::SectionCompleteCheck() {
  auto* board = Service<BattleBoard>::Get();
  if (!board || !board->CompleteCheck() || !_isSectionInProgress) return;
  // A battle completes once; the deaths that follow it (falling bricks, a late blast)
  // must not end the turn and recall the balls again.
  if (_completedBoard.Is(board)) return;
  auto* character = PlayerCharacter();
  if (!character || !character->Alive()) return;
  _completedBoard = board;
  character->StopCharacterGameFlowLogic();
  if (auto* projectiles = character->CharacterProjectiles()) projectiles->ReturnProjectilesToPlayer();
  RaiseLevelSectionComplete();
  if (_sectionBattleCompleteRoutine.IsRunning()) StopRoutine(_sectionBattleCompleteRoutine);
  _sectionBattleCompleteRoutine = StartRoutine(SectionBattleComplete(BattleSection::Of(*board)));
}

engine::Routine GameController::SectionBattleComplete(engine::Ref<BattleSection> section) {
  using Profiler = Analytics::BattleCompleteProfiler;
  Profiler::Reset();
  const float began = engine::Time::realtimeSinceStartup();
  BattleTurnEnd();
  // A won battle leaves no row to warn of, and opens its ground to the sections beyond.
  if (section) {
    section->RefreshWarning();
    Profiler::TotalTime = engine::Time::realtimeSinceStartup() - began;
    section->EstablishPathfindingConnectionsBetweenSections();
  }
  AnalyticsService::TrackBattleComplete();
  SetTimeScaleInstant(1);
  if (auto* character = PlayerCharacter()) character->QuestBattleComplete();
  auto* progress = Service<BattleProgress>::Get();
  if (progress && section) progress->QuestBattleComplete(*section);
  co_await engine::NextFrame();
  // The section has marked its battle won by now: the level's last one opens the exit gate.
  if (auto* levels = Service<ActiveLevelSource>::Get())
    if (PlayedLevel* level = levels->ActivePlayedLevel()) level->CheckOpenExitGateDoor();
  if ((progress = Service<BattleProgress>::Get())) {
    const float saving = engine::Time::realtimeSinceStartup();
    progress->CacheSaveCheckpoint();
    Profiler::SavingTime = engine::Time::realtimeSinceStartup() - saving;
  }
  Battle::PlaySound("LevelSectionComplete");
  Battle::PlaySound("LargeVibration");
  _isSectionInProgress = false;
  if (auto* store = Store()) store->SetInt(DataStore::cSectionAttemptsKey, 0);
  if (auto* character = PlayerCharacter()) {
    character->EnterRunningMode();
    character->SetCharacterMovementType(CharacterMovementType::Running);
  }
  _sectionBattleCompleteRoutine.Reset();
  OnBattleCompleted.Invoke();
  const auto* game = ConfigFinder::Game();
  if (game && game->EarnSkillsFromBricksBroken) {
    co_await engine::WaitForSeconds(0.3f);
    OfferEarnedSkills();
  }
}

void GameController::ShowQuestFailedScreen() {
  // The fall is saved as it stands (health 0, the level as it is), so a restart on the
  // failed screen comes back to it; a fall replayed by the boot chain is already saved.
  auto* loading = Service<LoadingController>::Get();
  if (!(loading && loading->IsLoading()))
    if (auto* progress = Service<BattleProgress>::Get()) progress->CacheSaveCheckpoint();
  if (auto* screens = Service<FlowScreens>::Get()) screens->ShowQuestFailedScreen();
}

void GameController::RevivePlayer(float share, bool isSuperRevive) {
  if (auto* screens = Service<FlowScreens>::Get()) screens->HideQuestFailedScreen();
  _isGameInProgress = true;
  if (auto* character = PlayerCharacter()) character->Revive(share, isSuperRevive);
  // The revived hero is saved as it stands now.
  if (auto* progress = Service<BattleProgress>::Get()) progress->CacheSaveCheckpoint();
  SectionCompleteCheck();
}

void GameController::PauseGame(bool pause, float returningTimeScale) {
  SetTimeScaleInstant(pause ? 0 : returningTimeScale);
  _isGamePaused = pause;
}

// ---------------------------------------------------------------- time

void GameController::MarkTurnStart() {
  _turnStarted = true;
  _timeOfTurnStart = engine::Time::time();
}

float GameController::TimeSinceTurnStart() const { return static_cast<float>(engine::Time::time() - _timeOfTurnStart); }

void GameController::SetTimeScaleInstant(float timeScale) {
  engine::Tween::KillById(cTimeScaleTweenID);
  _targetTimescale = timeScale;
  engine::Time::SetTimeScale(timeScale);
  if (auto* screens = Service<FlowScreens>::Get()) screens->ShowFastForward(timeScale > 1);
}

void GameController::SetTimeScale(float timeScale) {
  if (timeScale == _targetTimescale) return;
  _targetTimescale = timeScale;
  if (auto* screens = Service<FlowScreens>::Get()) screens->ShowFastForward(timeScale > 1);
  engine::Tween::KillById(cTimeScaleTweenID);
  engine::Tween::Float(engine::Time::timeScale(), timeScale, 1.0f, [](float value) {
    engine::Time::SetTimeScale(value);
  }).SetId(cTimeScaleTweenID);
}

// ---------------------------------------------------------------- the enemies' turn
// The enemies' side of a battle turn and the guarded drop-in of waiting rows. Every wait
// of the turn gives up at the turn's cap, so one routine that never ends cannot hold the
// game.

void GameController::StartGameTurn(BattleBoard& board, int rollCount) {
  auto* section = BattleSection::Of(board);
  if (!section) return;
  if (_gameTurnRoutineHandle.IsRunning()) StopRoutine(_gameTurnRoutineHandle);
  _gameTurnRoutineHandle = StartRoutine(GameTurnRoutine(section, rollCount));
}

void GameController::StopGameTurnRoutineIfRunning() {
  if (!_gameTurnRoutineHandle.IsRunning()) return;
  StopRoutine(_gameTurnRoutineHandle);
  _gameTurnRoutineHandle.Reset();
}

void GameController::CapPassed(const char* what) {
  if (_capLoggedThisTurn) return;
  _capLoggedThisTurn = true;
  engine::Log::Error(fmt::format("Max allowed time '{}s' for turn exceeded", cMaxAllowedTimeForTurn));
  engine::Log::Warning(fmt::format("[GameController] The turn's cap cut the wait for {}", what));
  AnalyticsService::TrackMaxAllowedTimeForTurnExceeded();
}

bool GameController::CapReached(const char* what) {
  if (TimeSinceTurnStart() < cMaxAllowedTimeForTurn) return false;
  CapPassed(what);
  return true;
}

bool GameController::Busy(Wait wait, const BattleSection* section) {
  if (!section) return false;
  switch (wait) {
    case Wait::Bricks:
      return section->BricksAreDoingSpecialRoutine();
    case Wait::Enemies:
      return section->EnemiesAreDoingSpecialRoutine();
    case Wait::Logics:
      return section->CustomLogicsAreDoingSpecialRoutine();
    case Wait::Landing:
      return section->BricksAreDoingSpecialRoutine() || section->EnemiesAreDoingSpecialRoutine();
  }
  return false;
}

// The waits are written out, not passed as callables: a temporary holding a reference to
// the section inside a co_await expression is destroyed twice by the compiler we build with.
engine::Routine GameController::GameTurnRoutine(engine::Ref<BattleSection> sectionRef, int rollCount) {
  _battleTurnInProgress = true;
  _capLoggedThisTurn = false;
  MarkTurnStart();
  co_await engine::WaitForSeconds(0.1f);

  // The section may go away under a running turn (a teleport): every step asks again.
  if (auto* section = sectionRef.Get()) {
    // The bricks get ready to roll.
    section->PreBricksRoll();
  }
  if (sectionRef.Get() && !sectionRef.Get()->IsBattleComplete()) {
    if (auto* section = sectionRef.Get(); section->HasAliveEnemies()) section->EnemyTurnStart();
    while (Busy(Wait::Bricks, sectionRef.Get()) && !CapReached("the bricks' special routines"))
      co_await engine::WaitForSeconds(0.1f);
    while (Busy(Wait::Enemies, sectionRef.Get()) && !CapReached("the enemies' special routines"))
      co_await engine::WaitForSeconds(0.1f);
    while (Busy(Wait::Logics, sectionRef.Get()) && !CapReached("the section logics' turn"))
      co_await engine::WaitForSeconds(0.1f);
    if (TimeSinceTurnStart() >= cMaxAllowedTimeForTurn) co_await engine::WaitForSeconds(0.2f);

    if (auto* section = sectionRef.Get()) {
      engine::RoutineHandle roll = StartRoutine(section->RollBricks(rollCount));
      while (roll.IsRunning()) co_await engine::NextFrame();
    }

    // The rows that strike next are shown before the enemies act on them.
    if (auto* section = sectionRef.Get()) section->RefreshWarning();
    if (sectionRef.Get() && sectionRef.Get()->HasAliveEnemies()) {
      sectionRef.Get()->EnemyLateTurnStart();
      while (Busy(Wait::Enemies, sectionRef.Get()) && !CapReached("the enemies' late turn"))
        co_await engine::WaitForSeconds(0.1f);
      if (auto* section = sectionRef.Get()) section->RefreshWarning();
    }

    if (auto* section = sectionRef.Get()) {
      engine::RoutineHandle drop = StartRoutine(DropDamageablesRoutine(*section));
      while (drop.IsRunning()) co_await engine::NextFrame();
    }
    // A carried enemy or a brick still landing after the drop-in.
    while (Busy(Wait::Landing, sectionRef.Get()) && !CapReached("the bricks landing after the drop-in"))
      co_await engine::NextFrame();
    if (auto* section = sectionRef.Get()) section->RefreshEnemyPathfinding();
    // The graph follows the board the roll and the drop-in left; a fallen hero's battle is over.
    if (auto* section = sectionRef.Get(); section && PlayerCharacter() && PlayerCharacter()->Alive()) {
      engine::RoutineHandle refresh = StartRoutine(section->RefreshPathfindingAfterTurn());
      while (refresh.IsRunning()) co_await engine::NextFrame();
    }
    OfferEarnedSkills();
  }

  if (auto* section = sectionRef.Get()) section->PostBricksRolled();
  while (Busy(Wait::Logics, sectionRef.Get()) && !CapReached("the section logics' turn"))
    co_await engine::WaitForSeconds(0.1f);
  if (auto* section = sectionRef.Get()) section->EnemyTurnEnd();
  BattleTurnEnd();
  if (auto* section = sectionRef.Get(); section && !section->IsBattleComplete())
    if (auto* screens = Service<FlowScreens>::Get()) screens->SectionTurnEnd(*section);
  if (auto* section = sectionRef.Get()) section->IncrimentTurn();
  if (auto* character = PlayerCharacter())
    if (auto* projectiles = character->CharacterProjectiles()) projectiles->ResetProjectileDamageDelt();
  _battleTurnInProgress = false;
  SetTimeScaleInstant(1);
  _gameTurnRoutineHandle.Reset();
}

void GameController::DropDamageablesToSection(BattleSection& section) { StartRoutine(DropDamageablesRoutine(section)); }

void GameController::DropDamageablesToSection(BattleBoard& board) {
  if (auto* section = BattleSection::Of(board)) DropDamageablesToSection(*section);
}

engine::Routine GameController::DropDamageablesRoutine(BattleSection& section) {
  if (_dropBricksRoutine.IsRunning()) co_return;
  _dropBricksRoutine = StartRoutine(section.AddDamageablesToLevelSectionRoutine());
  while (_dropBricksRoutine.IsRunning()) co_await engine::NextFrame();
  _dropBricksRoutine.Reset();
}

void GameController::EnemyTurnBegin(BattleBoard& board) {
  if (auto* section = BattleSection::Of(board)) section->EnemyTurnBegin();
}

bool GameController::BricksAreDoingSpecialRoutine(const BattleBoard& board) const {
  const auto* section = BattleSection::Of(board);
  return section && section->BricksAreDoingSpecialRoutine();
}

bool GameController::HasAliveDamageablesInsideSection(const BattleBoard& board) const {
  const auto* section = BattleSection::Of(board);
  return !section || section->HasAliveDamageablesInsideSection();
}

bool GameController::HasAliveDamageablesOutsideSection(const BattleBoard& board) const {
  const auto* section = BattleSection::Of(board);
  return section && section->HasAliveDamageablesOutsideSection();
}

}  // namespace Quenzo
