#pragma once
#include "engine/core/Component.h"
#include "foundation/OwnedEvent.h"

namespace Quenzo {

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

  virtual bool IsGameInProgress() const = 0;
  // Glides to the scale over one second.
  virtual void SetTimeScale(float timeScale) = 0;
  // The clock of the enemy turn: whether one has begun, and seconds of game time since.
  virtual bool TurnStarted() const { return false; }
  virtual float TimeSinceTurnStart() const { return 0; }

 protected:
  static void Raise(Tick& tick) { tick.Invoke(); }
};

}  // namespace Quenzo
