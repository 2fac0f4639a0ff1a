#pragma once
#include "enemies/actions/EnemyGraphAction.h"
#include "engine/core/Math.h"

namespace Quenzo {

class Hittable;
class LevelSection;

// The plain enemy's turn: an enemy left hanging drops a level first; then from the attack
// zone it faces the character and strikes, elsewhere it walks one row nearer when that cell
// is free (CellAheadIsFree); then FinishedEvent. The graph holds the turn around it.
class StrikeOrStepNearer : public EnemyGraphAction {
 public:
  static constexpr float cStepSeconds = 0.5f;
  static constexpr float cMaxFaceSeconds = 1.0f;

  platform::EventRef FinishedEvent;
  // false for the kinds that attack from afar in a state of their own: they only walk.
  bool StrikeInReach = true;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnExit() override;

  // The first playable row, just beyond the aiming line's attack zone.
  static int FrontRow(const LevelSection& section);
  // Inside the attack zone, where a brick would strike too.
  static bool WithinReachOfPlayer(const Enemy& enemy);
  // Standing above the ground with no brick beneath it.
  static bool IsUnsupported(const Enemy& enemy);
  // The cell one row nearer the player on the enemy's level, not past the front row, when
  // nothing stands in it and no brick will roll into it; false otherwise.
  static bool CellAheadIsFree(const Enemy& enemy, engine::Vector3Int& cell);
  // One of the bricks the enemy took on itself: they walk with it.
  static bool CarriesLoad(const Enemy& enemy, const Hittable& load);
  // The level of the floor the enemy stands on.
  static int FloorLevel(const Enemy& enemy);

 private:
  engine::Routine TurnRoutine();
  engine::RoutineHandle _behaviourCoroutine;
};

}  // namespace Quenzo
