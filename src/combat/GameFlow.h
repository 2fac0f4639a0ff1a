#pragma once
#include "engine/core/Component.h"
#include "foundation/OwnedEvent.h"

namespace Quenzo {

class BattleBoard;
class Damageable;

// The game's flow as battle code needs it: the ticks in game time, whether a game is in
// progress, and the time scale. The shell's game controller implements it and registers
// itself as `Service<GameFlow>` while it lives.
class GameFlow : public engine::Component {
 public:
  using Tick = OwnedEvent<GameFlow>;

  // In game time: they follow the time scale and stop while it is 0. Within one tick they
  // are raised in this order: quarter, half, whole second.
  Tick OnTickQuaterSecond;
  Tick OnTickHalfSecond;
  Tick OnTickOneSecond;
  // An enemy of the board died.
  OwnedEvent<GameFlow, Damageable&> OnEnemyKilled;
  // The battle of the active section has been won.
  OwnedEvent<GameFlow> OnLevelSectionComplete;
  // The game was reset (a restart): level objects that can be taken or that track bodies
  // start again.
  OwnedEvent<GameFlow> OnResetGame;

  virtual bool IsGameInProgress() const = 0;
  // The pause screen holds the game: no touch reaches the board meanwhile.
  virtual bool IsGamePaused() const { return false; }
  // Glides to the scale over one second.
  virtual void SetTimeScale(float timeScale) = 0;
  // The clock of the enemy turn: whether one has begun, and seconds of game time since.
  virtual bool TurnStarted() const { return false; }
  virtual float TimeSinceTurnStart() const { return 0; }

  // ---------------------------------------------------------------- the battle's turns
  // The character calls these at fixed points of its turn; without a flow service (tests
  // of combat alone) they do nothing and no enemy turn runs.
  // The first aim at the board's line: its battle begins (once per battle).
  virtual void SectionBattleBegin(BattleBoard& /*board*/) {}
  virtual bool HasSectionBattleBegun(const BattleBoard& /*board*/) const { return true; }
  // A volley or a hand-held ball leaves.
  virtual void BattleTurnBegin() {}
  // The volley is back: the enemies' side of the turn, `rollCount` rows of roll.
  virtual void StartGameTurn(BattleBoard& /*board*/, int /*rollCount*/) {}
  // The enemies' turn is running (the character waits for it before the next aim).
  virtual bool GameTurnRunning() const { return false; }
  // The board's own moments of the player's turn.
  virtual void EnemyTurnBegin(BattleBoard& /*board*/) {}
  virtual bool BricksAreDoingSpecialRoutine(const BattleBoard& /*board*/) const { return false; }
  virtual bool HasAliveDamageablesInsideSection(const BattleBoard& /*board*/) const { return true; }
  virtual bool HasAliveDamageablesOutsideSection(const BattleBoard& /*board*/) const { return false; }
  // A skill choice is on screen: nothing is fired meanwhile.
  virtual bool PlayerSelectingSkill() const { return false; }
  // The player's character died.
  virtual void ShowQuestFailedScreen() {}
  // An enemy of the board died.
  virtual void EnemyKilled(Damageable& /*enemy*/) {}
  // The board's waiting rows drop in now, outside the turn (a slam or blast emptied it).
  virtual void DropDamageablesToSection(BattleBoard& /*board*/) {}

 protected:
  static void Raise(Tick& tick) { tick.Invoke(); }
  void RaiseEnemyKilled(Damageable& enemy) { OnEnemyKilled.Invoke(enemy); }
  void RaiseLevelSectionComplete() { OnLevelSectionComplete.Invoke(); }
  void RaiseResetGame() { OnResetGame.Invoke(); }
};

}  // namespace Quenzo
