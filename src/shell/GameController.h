#pragma once
#include "combat/GameFlow.h"
#include "engine/core/Routine.h"
#include "foundation/OwnedEvent.h"

namespace Quenzo {

class Damageable;

// The flow service of the game: one component in the main scene, registered while it
// lives (as itself and as the battle's `GameFlow`). It raises the tick events and listens
// to the deaths of damageables.
class GameController : public GameFlow {
 public:
  ~GameController() override;

  OwnedEvent<GameController> OnLevelSectionComplete;

  void Awake() override;
  void OnDestroy() override;

  bool IsGameInProgress() const override { return _isGameInProgress; }
  bool IsSectionInProgress() const { return _isSectionInProgress; }
  // Set by the level flow as a game and a section's battle start and end (and by tests).
  void SetGameInProgress(bool inProgress) { _isGameInProgress = inProgress; }
  void SetSectionInProgress(bool inProgress) { _isSectionInProgress = inProgress; }

  // A death of a damageable that counts for the battle: the section's completion check
  // and the experience it is worth.
  void DamageableKilled(Damageable* damageable);
  // Completes the active section's battle once nothing needed for it is left alive.
  void SectionCompleteCheck();

  // Only the game controller writes the time scale; the engine keeps the physics step at
  // 0.02 s times it.
  void SetTimeScaleInstant(float timeScale);
  // Glides to the scale over one second; asking again for the same scale changes nothing.
  void SetTimeScale(float timeScale) override;
  float TargetTimescale() const { return _targetTimescale; }
  // Starts the clock of an enemy turn; the turn's waits give up 6 s after it.
  void MarkTurnStart();
  bool TurnStarted() const override { return _turnStarted; }
  // Seconds of game time since the current turn began.
  float TimeSinceTurnStart() const override;

 protected:
  bool _isGameInProgress = false;
  bool _isSectionInProgress = false;

 private:
  engine::Routine TickRoutine();
  // Position in the cycle of four quarter ticks, 0 before the first one.
  int _tickCount = 0;
  float _targetTimescale = 1;
  bool _turnStarted = false;
  double _turnStartTime = 0;
};

}  // namespace Quenzo
