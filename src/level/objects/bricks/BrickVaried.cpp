/*
 * Rolls a wide brick step by step along z and drops it onto the stacks below. For a tumble the
 * brick is hung under a pooled pivot at its lower edge, the pivot is turned by 90 degrees, and
 * LeavePivot puts the brick back under its container. Kill and OnDisable also call LeavePivot,
 * since either can cut a step short. After the last step the brick breaks shield pieces in its
 * cells and may attack the player. The cell bounds are recalculated after each move because the
 * next step starts from them.
 */
#include "level/objects/bricks/BrickVaried.h"

#include <algorithm>
#include <cmath>

#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "combat/ShieldAbility.h"
#include "config/BrickConfig.h"
#include "config/GameConfig.h"
#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "level/objects/BrickModelParts.h"
#include "level/objects/WorldText.h"
#include "level/sections/GridBox.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionPathfinding.h"

namespace Quenzo {

std::vector<engine::BoundsInt> BrickVaried::CellBoxes() const {
  // A custom shape is covered by several boxes, any other brick by its single bounds box.
  return _usesCustomShapeBounds ? _customBrickBounds : std::vector<engine::BoundsInt>{_damageableBounds};
}

void BrickVaried::RollBrick(int spacesToMove) {
  // One roll at a time: a call during a running roll is dropped, not queued.
  if (_rollRoutine.IsRunning() || _isBeingCarried || !Alive() || !gameObject().activeInHierarchy()) return;
  _rollRoutine = StartRoutine(RollBrickRoutine(spacesToMove));
}

engine::Routine BrickVaried::RollBrickRoutine(int spacesToMove) {
  SetIsDoingSpecialRoutine(true);
  const bool tumbles = _brickConfig && _brickConfig->CanRollAnimation;
  const int steps = std::abs(spacesToMove);
  if (tumbles) FadeInOutTextAlpha(0, 0.3f, 0);
  // A positive count moves toward smaller z. The same sign drives both the tumble's angle and the
  // slide's offset.
  const float s = spacesToMove > 0 ? -1.0f : 1.0f;
  const float rotate = _gameConfig ? _gameConfig->BrickRotateSpeed : 0.3f;
  const float duration = rotate * (_brickConfig ? _brickConfig->RollAnimationDurationMul : 1.0f);
  for (int i = 0; i < steps; ++i) {
    const engine::Vector3 b = _damageableBounds.position.ToVector3();
    CheckIfRollingIntoEnemy();
    // Started without co_await, so the crushing runs alongside this step's movement.
    if (_brickConfig && _brickConfig->CrushBricksInFrontWhenRolling)
      StartRoutine(CrushHittablesInFutureRolledBounds(spacesToMove, duration * 0.5f));
    const std::string* pivotName =
        _prefabsConfig && !_prefabsConfig->PivotPointPrefab.empty() ? &_prefabsConfig->PivotPointPrefab.name : nullptr;
    engine::Transform* container = transform().parent();
    // Without the roll animation or a pivot prefab there is no pivot, and the step becomes a slide
    // of one unit.
    engine::GameObject* pivot =
        tumbles && pivotName ? engine::ObjectPool::Instance().Spawn(*pivotName, container) : nullptr;
    if (pivot) {
      // The bottom edge on the side it tumbles toward.
      const engine::Vector3 edge =
          spacesToMove > 0 ? b - engine::Vector3(0.5f, 0.5f, 0.5f) : b + engine::Vector3(0.5f, 0.5f, 0.5f);
      // With a positive count and bounds at (2, 0, 5) the pivot goes to (1.5, -0.5, 4.5). Turning
      // by -90 degrees about x there carries the cell's centre from z 5 to z 4 at the same height.
      pivot->transform().SetLocalPosition(edge);
      pivot->transform().SetLocalRotation(engine::Quaternion::identity);
      _pivot = pivot;
      _container = container;
      transform().SetParent(&pivot->transform(), true);
      // Kill() and OnDisable() bring the brick out of a step cut short.
      auto tumble =
          engine::Tween::Rotate(pivot->transform(), {s * 90, 0, 0}, duration, engine::RotateMode::LocalAxisAdd)
              .SetEase(engine::Ease::OutBounce);
      co_await tumble;
      LeavePivot();
    } else {
      auto slide = engine::Tween::BlendableMoveBy(transform(), {0, 0, s}, duration).SetEase(engine::Ease::OutBounce);
      co_await slide;
    }
    // The next step takes its pivot edge from _damageableBounds, so they must match the new place
    // before the loop goes on.
    CalculateBrickBoundsInt();
  }
  if (auto* label = _healthText.Get())
    if (auto* model = _model.Get())
      label->transform().SetPosition(model->transform().position() + _healthTextOffsetToBrick);
  // Fades the label back in only after it has been placed at its offset from the model.
  if (tumbles) FadeInOutTextAlpha(1, 0.3f, 0);

  ShieldAbility* shield = nullptr;
  if (auto* controller = _playerController.Get())
    if (auto* character = controller->Character()) shield = character->Shield();
  if (shield)
    GridBox::ForEachCell(_damageableBounds, [&](engine::Vector3Int cell) {
      KillShieldPiecesAt(*shield, cell);
      return true;
    });
  bool attacking = false;
  GridBox::ForEachCell(_damageableBounds, [&](engine::Vector3Int cell) {
    // The walk stops at the first cell that can strike, so a brick several cells wide attacks
    // once.
    if (RollEndStrikesFrom(cell)) {
      AttackPlayer();
      attacking = true;
      return false;
    }
    return true;
  });
  // When the brick attacks, the special-routine flag is left set here.
  if (!attacking) SetIsDoingSpecialRoutine(false);
  _rollRoutine.Reset();
}

void BrickVaried::LeavePivot() {
  engine::GameObject* pivot = _pivot.Get();
  // After a normal step, a kill or a disable, the first call does the work and clears _pivot;
  // later calls return here.
  if (!pivot) return;
  if (auto* container = _container.Get())
    transform().SetParent(container, true);
  else
    transform().SetParent(nullptr, true);
  _pivot = nullptr;
  auto& pool = engine::ObjectPool::Instance();
  // Guards against handing back a pivot that the pool no longer counts as spawned.
  if (pool.IsSpawned(pivot)) pool.Despawn(pivot);
  CalculateBrickBoundsInt();
}

void BrickVaried::Kill() {
  LeavePivot();
  Brick::Kill();
}

void BrickVaried::OnDisable() {
  LeavePivot();
  Brick::OnDisable();
}

int BrickVaried::FallTargetLevel() const {
  auto* section = Section();
  auto* bricks = section ? section->Bricks() : nullptr;
  if (!bricks) return 0;
  // The tallest stack decides: heights of 1, 3 and 0 under the cells give 3. Starting from 0 makes
  // the ground the lowest result.
  int level = 0;
  for (const auto& box : CellBoxes())
    GridBox::ForEachCell(box, [&](engine::Vector3Int cell) {
      level = std::max(level, bricks->GetHeightAtXZPositionLocal(cell.x, cell.z));
      return true;
    });
  return level;
}

void BrickVaried::DecreaseYLevel() {
  if (GridPosition().y < 1) return;
  const int level = FallTargetLevel();
  // The bounds take the landing level before the fall is shown, so readers see the target cell
  // during the drop. A custom shape gets its bounds only when the tween ends.
  if (!_usesCustomShapeBounds) _damageableBounds.position.y = level;
  _isFallingY = true;
  engine::Tween::KillTweensOf(&transform());
  // A quarter second per unit: falling from 3 to 1 takes 0.5 s. The clamp avoids a negative
  // duration if the brick is already lower.
  const float duration = std::max(0.0f, (transform().position().y - static_cast<float>(level)) * 0.25f);
  engine::Ref<BrickVaried> self(this);
  engine::Tween::MoveY(transform(), static_cast<float>(level), duration)
      .SetEase(engine::Ease::OutBounce)
      .OnKill([self] {
        BrickVaried* brick = self.Get();
        // The brick may be gone by the time the tween ends, so the callback holds a Ref and checks
        // it.
        if (!brick) return;
        brick->_isFallingY = false;
        brick->CalculateBrickBoundsInt();
        if (auto* s = brick->Section())
          if (auto* pathfinding = s->Pathfinding()) pathfinding->UpdatePathfindingForDamageable(*brick);
      });
}

void BrickVaried::DressModel(engine::GameObject& model) {
  // A long slab of dark timber banded in iron, so its tumbles read.
  BrickModelParts::Paint(model, {0.45f, 0.3f, 0.2f, 1});
  for (float x : {-0.3f, 0.3f})
    BrickModelParts::Add(model, "Band", engine::PrimitiveType::Box, {x, 0, 0}, {0.06f, 1.03f, 1.03f},
                         {0.3f, 0.3f, 0.35f, 1});
}

}  // namespace Quenzo
