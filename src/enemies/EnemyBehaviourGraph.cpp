#include "enemies/EnemyBehaviourGraph.h"

#include <cmath>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAttack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"

namespace Quenzo {

namespace {
constexpr float cStepSeconds = 0.5f;
constexpr float cMaxFaceSeconds = 1.0f;
}  // namespace

void EnemyBehaviourGraph::Restart(Enemy& enemy) {
  _enemy = &enemy;
  Enter(State::WaitForEnemyReady);
}

void EnemyBehaviourGraph::SendEvent(const std::string& name) {
  if (name == "KILLED") {
    if (_state != State::Dead) Enter(State::Dead);
    return;
  }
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
  switch (state) {
    case State::WaitForEnemyReady:
      _action = StartRoutine(WaitForEnemyReady());
      break;
    case State::EnemyTurn:
      _action = StartRoutine(EnemyTurnAction());
      break;
    case State::Dead:
      _action = StartRoutine(PlayDeathAnimation());
      break;
    case State::Idle:
      break;
  }
}

Character* EnemyBehaviourGraph::PlayerCharacter() const {
  auto* players = Service<PlayerController>::Get();
  return players ? players->Character() : nullptr;
}

int EnemyBehaviourGraph::FloorLevel(const Enemy& enemy) {
  return static_cast<int>(std::floor(enemy.transform().localPosition().y + 0.5f));
}

bool EnemyBehaviourGraph::WithinReachOfPlayer(const Enemy& enemy) {
  const LevelSection* section = enemy.Section();
  if (!section) return false;
  return enemy.GridPosition().z < FrontRow(*section);
}

int EnemyBehaviourGraph::FrontRow(const LevelSection& section) {
  return section.AimingTriggerZPosition() + section.AttackPlayerZoneDepth();
}

bool EnemyBehaviourGraph::IsUnsupported(const Enemy& enemy) {
  const LevelSection* section = enemy.Section();
  const auto* bricks = section ? section->Bricks() : nullptr;
  const int level = FloorLevel(enemy);
  if (!bricks || level <= 0) return false;
  const engine::Vector3Int own = enemy.GridPosition();
  return !bricks->GetAliveBrickInsideSectionAtGridPositionLocal(own.x, level - 1, own.z);
}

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
        if (c.x == ahead.x && c.z == ahead.z) return false;
      }
  if (!enemy.CheckIfPositionIsClearInFutureBounds(ahead)) return false;
  cell = ahead;
  return true;
}

engine::Routine EnemyBehaviourGraph::WaitForEnemyReady() {
  while (_enemy.Get() && (!_enemy->IsReady() || _enemy->IsBeingSpawned())) co_await engine::NextFrame();
  _action.Reset();
  if (_enemy.Get()) Enter(State::Idle);
}

engine::Routine EnemyBehaviourGraph::EnemyTurnAction() {
  Enemy* enemy = _enemy.Get();
  if (!enemy || !enemy->Alive()) co_return;
  // The turn waits for the enemy while it acts.
  enemy->SetIsDoingSpecialRoutine(true);
  // Nothing holds it up any more (generation may set it on a cell whose brick never came):
  // up there no ball can reach it, and the battle could never be won.
  if (IsUnsupported(*enemy)) {
    enemy->DecreaseYLevel();
    co_await engine::WaitForSeconds(cStepSeconds);
  }
  engine::Vector3Int cell;
  if (WithinReachOfPlayer(*enemy)) {
    if (Character* character = PlayerCharacter()) {
      engine::Ref<Character> target(character);
      float faced = 0;
      while (target.Get() && faced < cMaxFaceSeconds) {
        const engine::Vector3 d = target->transform().position() - enemy->transform().position();
        if (enemy->IsFacingDirection(d)) break;
        enemy->TurnToFaceDirection(d);
        faced += engine::Time::deltaTime();
        co_await engine::NextFrame();
      }
      if (auto* attack = enemy->MainAttack(); attack && target.Get())
        co_await attack->AttackRoutine(engine::Ref<Damageable>(target.Get()));
    }
  } else if (!enemy->IsStationary() && CellAheadIsFree(*enemy, cell)) {
    const engine::Vector3 to(static_cast<float>(cell.x), static_cast<float>(cell.y) - 0.5f, static_cast<float>(cell.z));
    engine::Tween step =
        engine::Tween::LocalMove(enemy->transform(), to, cStepSeconds).SetEase(engine::Ease::InOutSine);
    while (step.IsActive()) co_await engine::NextFrame();
  }
  enemy->SetIsDoingSpecialRoutine(false);
  _action.Reset();
  Enter(State::Idle);
}

engine::Routine EnemyBehaviourGraph::PlayDeathAnimation() {
  // The kill finishes before the body goes.
  co_await engine::NextFrame();
  _action.Reset();
  auto* enemy = _enemy.Get();
  if (!enemy) co_return;
  if (auto* animated = dynamic_cast<EnemyAnimated*>(enemy))
    animated->FadeAwayBody(nullptr);
  else
    enemy->Removed();
}

}  // namespace Quenzo
