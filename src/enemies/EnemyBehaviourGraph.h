#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class Character;
class Enemy;
class LevelSection;

// The behaviour graph an enemy owns (a child of its object). The game sends it named
// events; each state runs one action over frames and answers with its own event. This is
// the plain enemy's graph: it waits until its enemy stands ready, then on every enemy turn
// strikes the character when it stands in the attack zone, and otherwise walks one row
// nearer, up to the front row, when that cell is free; a killed enemy plays its death and
// fades away.
class EnemyBehaviourGraph : public engine::Component {
 public:
  enum class State { WaitForEnemyReady, Idle, EnemyTurn, Dead };

  State ActiveState() const { return _state; }
  Enemy* OwnEnemy() const { return _enemy.Get(); }
  // Back to the start state, bound to `enemy`.
  void Restart(Enemy& enemy);
  // An event no transition of the active state listens for changes nothing.
  void SendEvent(const std::string& name);

  // The first playable row, just beyond the aiming line's attack zone.
  static int FrontRow(const LevelSection& section);
  // Inside the attack zone, where a brick would strike too.
  static bool WithinReachOfPlayer(const Enemy& enemy);
  // Standing above the ground with no brick beneath it.
  static bool IsUnsupported(const Enemy& enemy);
  // The cell one row nearer the player on the enemy's level, not past the front row, when
  // nothing stands in it and no brick will roll into it; false otherwise.
  static bool CellAheadIsFree(const Enemy& enemy, engine::Vector3Int& cell);
  // The level of the floor the enemy stands on.
  static int FloorLevel(const Enemy& enemy);

 private:
  void Enter(State state);
  void StopAction();
  engine::Routine WaitForEnemyReady();
  engine::Routine EnemyTurnAction();
  engine::Routine PlayDeathAnimation();
  Character* PlayerCharacter() const;

  engine::Ref<Enemy> _enemy;
  State _state = State::WaitForEnemyReady;
  engine::RoutineHandle _action;
};

}  // namespace Quenzo
