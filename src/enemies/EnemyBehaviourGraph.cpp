/*
 * Runs an enemy as a small state machine in which a state may start one action as a routine.
 * Restart binds the enemy and enters the waiting state, an action calls Finish to move on to Idle,
 * and SendEvent starts a turn or the death. Each of these changes goes through Enter, which stops
 * the old action before it starts the new one. The static queries answer questions about grid
 * cells, such as whether the enemy can step forward.
 */
#include "enemies/EnemyBehaviourGraph.h"

#include <cmath>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "enemies/Enemy.h"
#include "enemies/GraphActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"

namespace Quenzo {

EnemyBehaviourGraph::EnemyBehaviourGraph()
    : _bindings{"WaitForEnemyReady", "", "StrikeOrStepNearer", "PlayDeathAnimation"} {}

EnemyBehaviourGraph::~EnemyBehaviourGraph() = default;

void EnemyBehaviourGraph::BindAction(State state, std::string actionName) {
  // The routine runs on the action object, so it has to stop before the reset below destroys that
  // object. Nothing is started in its place until the state is next entered.
  if (_state == state) StopAction();
  _bindings[Index(state)] = std::move(actionName);
  _actions[Index(state)].reset();
}

// Makes the action when first needed and keeps it. An unknown name leaves the slot null, so the
// lookup and its log entry repeat at each entering.
EnemyGraphAction* EnemyBehaviourGraph::ActionOf(State state) {
  auto& action = _actions[Index(state)];
  const std::string& name = _bindings[Index(state)];
  if (!action && !name.empty()) {
    if (const auto* make = GraphActions().Find(name))
      action = (*make)();
    else
      engine::Log::Error("[EnemyBehaviourGraph] No graph action named '" + name + "'");
  }
  return action.get();
}

void EnemyBehaviourGraph::Finish() {
  // Finish is called from inside the running action. Letting the handle go first keeps Enter from
  // stopping the very routine that is making the call.
  _action.Reset();
  if (_state == State::WaitForEnemyReady || _state == State::EnemyTurn) Enter(State::Idle);
}

void EnemyBehaviourGraph::Restart(Enemy& enemy) {
  _enemy = &enemy;
  Enter(State::WaitForEnemyReady);
}

void EnemyBehaviourGraph::SendEvent(const std::string& name) {
  // A kill is taken in any state but Dead, so a second one does not start the death over.
  if (name == "KILLED") {
    if (_state != State::Dead) Enter(State::Dead);
    return;
  }
  // A turn that starts while the graph is not in Idle is dropped, not kept for later.
  if (name == "ENEMY TURN START" && _state == State::Idle) Enter(State::EnemyTurn);
}

void EnemyBehaviourGraph::StopAction() {
  if (_action.IsRunning()) StopRoutine(_action);
  _action.Reset();
  // A state left while it held the turn lets the turn go on.
  if (auto* enemy = _enemy.Get()) enemy->SetIsDoingSpecialRoutine(false);
}

void EnemyBehaviourGraph::Enter(State state) {
  StopAction();
  _state = state;
  if (EnemyGraphAction* action = ActionOf(state)) _action = StartRoutine(action->Run(*this));
}

Character* EnemyBehaviourGraph::PlayerCharacter() {
  auto* players = Service<PlayerController>::Get();
  return players ? players->Character() : nullptr;
}

int EnemyBehaviourGraph::FloorLevel(const Enemy& enemy) {
  // Rounds to the nearest level with halves going up: a height of 0.4 gives 0, and 0.5 or 1.2
  // gives 1.
  return static_cast<int>(std::floor(enemy.transform().localPosition().y + 0.5f));
}

bool EnemyBehaviourGraph::WithinReachOfPlayer(const Enemy& enemy) {
  const LevelSection* section = enemy.Section();
  if (!section) return false;
  // Rows count down towards the player. With the trigger at row 2 and a zone depth of 3 the front
  // row is 5, so an enemy in row 4 is within reach and one in row 5 is not.
  return enemy.GridPosition().z < FrontRow(*section);
}

int EnemyBehaviourGraph::FrontRow(const LevelSection& section) {
  return section.AimingTriggerZPosition() + section.AttackPlayerZoneDepth();
}

bool EnemyBehaviourGraph::IsUnsupported(const Enemy& enemy) {
  const LevelSection* section = enemy.Section();
  const auto* bricks = section ? section->Bricks() : nullptr;
  const int level = FloorLevel(enemy);
  // An enemy on the ground, or in a section without bricks, never counts as unsupported.
  if (!bricks || level <= 0) return false;
  const engine::Vector3Int own = enemy.GridPosition();
  return !bricks->GetAliveBrickInsideSectionAtGridPositionLocal(own.x, level - 1, own.z);
}

// Writes to `cell` only when it returns true, so the caller's value survives a refusal.
bool EnemyBehaviourGraph::CellAheadIsFree(const Enemy& enemy, engine::Vector3Int& cell) {
  const LevelSection* section = enemy.Section();
  if (!section) return false;
  const engine::Vector3Int own = enemy.GridPosition();
  const engine::Vector3Int ahead{own.x, FloorLevel(enemy), own.z - 1};
  // It walks up to the front row; only a rolling brick pushes it on into the attack zone.
  if (ahead.x < 0 || ahead.x >= section->GridSize().x || ahead.z < FrontRow(*section)) return false;
  if (const auto* bricks = section->Bricks()) {
    if (bricks->IsEnvironmentBrickAtXZPositionLocal(ahead.x, ahead.z)) return false;
    if (bricks->GetAliveBrickInsideSectionAtGridPositionLocal(ahead.x, ahead.y, ahead.z)) return false;
    // Above the ground it needs a brick to step onto.
    if (ahead.y > 0 && !bricks->GetAliveBrickInsideSectionAtGridPositionLocal(ahead.x, ahead.y - 1, ahead.z))
      return false;
    // What is stacked on it would be left hanging.
    if (bricks->GetAliveBrickInsideSectionAtGridPositionLocal(own.x, ahead.y + 1, own.z)) return false;
  }
  if (const auto* enemies = section->Enemies())
    for (const auto& ref : enemies->EnemiesInsideSection())
      if (const Hittable* other = ref.Get(); other && other != &enemy && other->Alive()) {
        const engine::Vector3Int c = other->GridPosition();
        // Height is left out of the comparison, so a living enemy on any level of that column
        // blocks the step.
        if (c.x == ahead.x && c.z == ahead.z) return false;
      }
  if (!enemy.CheckIfPositionIsClearInFutureBounds(ahead)) return false;
  cell = ahead;
  return true;
}

}  // namespace Quenzo
