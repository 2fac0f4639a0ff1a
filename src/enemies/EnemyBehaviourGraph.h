#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class Character;
class Enemy;
class EnemyGraphAction;
class LevelSection;

// The behaviour graph an enemy owns (a child of its object). The game sends it named
// events; each state runs the action it names (GraphActions) over frames and answers with
// its finished transition. This is the plain enemy's graph: it waits until its enemy stands
// ready ("WaitForEnemyReady", then Idle), then on every enemy turn strikes the character
// when it stands in the attack zone and otherwise walks one row nearer, up to the front row,
// when that cell is free ("StrikeOrStepNearer", then Idle); a killed enemy plays its death
// and fades away ("PlayDeathAnimation").
class EnemyBehaviourGraph : public engine::Component {
 public:
  enum class State { WaitForEnemyReady, Idle, EnemyTurn, Dead };
  static constexpr std::size_t cStateCount = 4;

  EnemyBehaviourGraph();
  ~EnemyBehaviourGraph() override;

  State ActiveState() const { return _state; }
  Enemy* OwnEnemy() const { return _enemy.Get(); }
  // Back to the start state, bound to `enemy`.
  void Restart(Enemy& enemy);
  // An event no transition of the active state listens for changes nothing.
  void SendEvent(const std::string& name);

  // The action `state` runs from its next entering on; an empty name runs none. A name no
  // action is registered under is logged on entering, and the state then runs nothing.
  void BindAction(State state, std::string actionName);
  const std::string& ActionName(State state) const { return _bindings[Index(state)]; }

  // For the running action: its state's finished transition (Idle after waiting and after a
  // turn; a dead enemy's state has none). EndAction lets its handle go without leaving.
  void Finish();
  void EndAction() { _action.Reset(); }

  static Character* PlayerCharacter();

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
  static std::size_t Index(State state) { return static_cast<std::size_t>(state); }
  void Enter(State state);
  void StopAction();
  EnemyGraphAction* ActionOf(State state);

  engine::Ref<Enemy> _enemy;
  State _state = State::WaitForEnemyReady;
  engine::RoutineHandle _action;
  std::array<std::string, cStateCount> _bindings;
  // Made on the state's first entering and kept while the graph lives, so a routine never
  // outlives the action it runs.
  std::array<std::unique_ptr<EnemyGraphAction>, cStateCount> _actions;
};

}  // namespace Quenzo
