/*
 * Sets the enemy's start cell as the glide's destination and moves the body towards the follow
 * target in physics steps. OnEnter requests those steps, OnFixedUpdate passes each one to
 * ChaseStep, and Chased works out the new position without touching the enemy.
 */
#include "enemies/actions/MoveToStartPosition.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyMovementTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/sections/LevelSection.h"

namespace Quenzo {

void MoveToStartPosition::BindInputs(platform::ActionInputs& inputs) {
  FlyingGlide::BindInputs(inputs);
  inputs.Plain("SpeedMultiplier", SpeedMultiplier, 1.0f);
}

void MoveToStartPosition::OnEnter() {
  // The body moves only in OnFixedUpdate, so without this request it would depend on the base
  // class asking for the steps.
  RequestFixedUpdate();
  FlyingGlide::OnEnter();
}

engine::Vector3 MoveToStartPosition::StartPosition(const Enemy& enemy, const LevelSection& section) {
  // The cell is relative to the section: cell x 3, z 5 in a section at x 10, z 20 gives x 13, z
  // 25.
  const engine::Vector3 cell = enemy.EnemyData().GridPosition;
  const engine::Vector3 origin = section.WorldCell().ToVector3();
  return {origin.x + cell.x, FloorHeight(enemy), origin.z + cell.z};
}

engine::Vector3 MoveToStartPosition::Destination(const LevelSection& section) {
  Enemy* enemy = OwnEnemy();
  return enemy ? StartPosition(*enemy, section) : section.transform().position();
}

void MoveToStartPosition::OnFixedUpdate() {
  Enemy* enemy = OwnEnemy();
  if (!enemy) return;
  ChaseStep(*enemy);
}

engine::Vector3 MoveToStartPosition::Chased(engine::Vector3 body, engine::Vector3 followTarget, float runningSpeed,
                                            float step, float speedMultiplier) {
  // Keeps zero out of the divisions below and leaves the body in place.
  if (runningSpeed <= 0 || step <= 0 || speedMultiplier <= 0) return body;
  const engine::Vector3 gap = followTarget - body;
  // With step 0.02, running speed 5 and multiplier 1, ChaseShare receives 18 / 5 = 3.6 here and
  // 7.2 / 5 = 1.44 for the height.
  const float across = ChaseShare(step * 15 * 60 / runningSpeed / speedMultiplier);
  const float up = ChaseShare(step * 6 * 60 / runningSpeed / speedMultiplier);
  return {body.x + gap.x * across, body.y + gap.y * up, body.z + gap.z * across};
}

void MoveToStartPosition::ChaseStep(Enemy& enemy) {
  const float speed = RunningSpeed(enemy);
  if (speed <= 0) return;
  enemy.transform().SetPosition(
      Chased(enemy.transform().position(), _followTarget, speed, engine::Time::fixedDeltaTime(), SpeedMultiplier));
  if (EnemyMovementTools* tools = Tools()) {
    tools->ToggleRunOrWalkSpeed(EnemyMovementTools::MovementType::Running);
    tools->PlayMovementAnimationClip();
  }
}

}  // namespace Quenzo
