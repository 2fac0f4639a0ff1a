// The enemies' side of a battle turn and the guarded drop-in of waiting rows. Every wait
// of the turn gives up at the turn's cap, so one routine that never ends cannot hold the
// game.
#include <fmt/format.h>

#include "analytics/AnalyticsService.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "level/BattleSection.h"
#include "shell/GameController.h"

namespace Quenzo {

// A board without a section starts nothing. A turn still running is stopped first, so two turn
// routines do not work on the game at once.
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

// Logs and reports once per turn, although several waits may be cut; GameTurnRoutine clears the
// mark at the start of the next turn.
void GameController::CapPassed(const char* what) {
  if (_capLoggedThisTurn) return;
  _capLoggedThisTurn = true;
  engine::Log::Error(fmt::format("Max allowed time '{}s' for turn exceeded", cMaxAllowedTimeForTurn));
  engine::Log::Warning(fmt::format("[GameController] The turn's cap cut the wait for {}", what));
  AnalyticsService::TrackMaxAllowedTimeForTurnExceeded();
}

// The time is measured from the start of the turn, not of the wait. Once the cap has passed, each
// later wait that uses this test gives up at its first check.
bool GameController::CapReached(const char* what) {
  if (TimeSinceTurnStart() < cMaxAllowedTimeForTurn) return false;
  CapPassed(what);
  return true;
}

// A section that has gone counts as not busy, so the waits on it end by themselves.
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
  // The clock is restarted before the first wait, because every CapReached test in this turn
  // measures from here.
  MarkTurnStart();
  co_await engine::WaitForSeconds(0.1f);

  // The section may go away under a running turn (a teleport): every step asks again.
  if (auto* section = sectionRef.Get()) {
    // The bricks get ready to roll.
    section->PreBricksRoll();
  }
  // A battle already complete skips the enemies' start, the roll and the drop-in and goes straight
  // to the closing steps.
  if (sectionRef.Get() && !sectionRef.Get()->IsBattleComplete()) {
    if (auto* section = sectionRef.Get(); section->HasAliveEnemies()) section->EnemyTurnStart();
    // The condition asks for the section anew on each pass, and tests Busy first, so the cap is
    // reported just when something is still being waited for.
    while (Busy(Wait::Bricks, sectionRef.Get()) && !CapReached("the bricks' special routines"))
      co_await engine::WaitForSeconds(0.1f);
    while (Busy(Wait::Enemies, sectionRef.Get()) && !CapReached("the enemies' special routines"))
      co_await engine::WaitForSeconds(0.1f);
    while (Busy(Wait::Logics, sectionRef.Get()) && !CapReached("the section logics' turn"))
      co_await engine::WaitForSeconds(0.1f);
    // If the time has run out, the roll still takes place, after a short extra pause.
    if (TimeSinceTurnStart() >= cMaxAllowedTimeForTurn) co_await engine::WaitForSeconds(0.2f);

    if (auto* section = sectionRef.Get()) {
      // The roll runs as its own routine and the turn polls its handle once a frame. The section
      // pointer is not used again after this wait; the next step looks it up anew.
      engine::RoutineHandle roll = StartRoutine(section->RollBricks(rollCount));
      while (roll.IsRunning()) co_await engine::NextFrame();
    }

    // Asked again because the roll may have changed which enemies are alive.
    if (sectionRef.Get() && sectionRef.Get()->HasAliveEnemies()) {
      sectionRef.Get()->EnemyLateTurnStart();
      while (Busy(Wait::Enemies, sectionRef.Get()) && !CapReached("the enemies' late turn"))
        co_await engine::WaitForSeconds(0.1f);
    }

    if (auto* section = sectionRef.Get()) {
      engine::RoutineHandle drop = StartRoutine(DropDamageablesRoutine(*section));
      while (drop.IsRunning()) co_await engine::NextFrame();
    }
    // A carried enemy or a brick still landing after the drop-in.
    while (Busy(Wait::Landing, sectionRef.Get()) && !CapReached("the bricks landing after the drop-in"))
      co_await engine::NextFrame();
    // Paths are refreshed after the landing wait, so they take account of where the bricks and
    // enemies have ended up.
    if (auto* section = sectionRef.Get()) section->RefreshEnemyPathfinding();
  }

  // From here on the steps also run for a battle that was complete at the start of the turn.
  if (auto* section = sectionRef.Get()) section->PostBricksRolled();
  while (Busy(Wait::Logics, sectionRef.Get()) && !CapReached("the section logics' turn"))
    co_await engine::WaitForSeconds(0.1f);
  if (auto* section = sectionRef.Get()) section->EnemyTurnEnd();
  // Runs even if the section has gone, as do the resets below, so the turn gets closed on the
  // controller's side.
  BattleTurnEnd();
  if (auto* section = sectionRef.Get()) section->IncrimentTurn();
  if (auto* character = PlayerCharacter())
    if (auto* projectiles = character->CharacterProjectiles()) projectiles->ResetProjectileDamageDelt();
  _battleTurnInProgress = false;
  SetTimeScaleInstant(1);
  // The routine clears its own handle as its last step, so the controller no longer holds a
  // finished turn.
  _gameTurnRoutineHandle.Reset();
}

// Returns at once; the caller gets no handle to wait on.
void GameController::DropDamageablesToSection(BattleSection& section) { StartRoutine(DropDamageablesRoutine(section)); }

engine::Routine GameController::DropDamageablesRoutine(BattleSection& section) {
  // One drop-in at a time: a second request made during the first ends here without adding rows,
  // and without waiting for the first to finish.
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

// With no section the answer is true, unlike the two neighbouring queries, which answer false.
bool GameController::HasAliveDamageablesInsideSection(const BattleBoard& board) const {
  const auto* section = BattleSection::Of(board);
  return !section || section->HasAliveDamageablesInsideSection();
}

bool GameController::HasAliveDamageablesOutsideSection(const BattleBoard& board) const {
  const auto* section = BattleSection::Of(board);
  return section && section->HasAliveDamageablesOutsideSection();
}

}  // namespace Quenzo
