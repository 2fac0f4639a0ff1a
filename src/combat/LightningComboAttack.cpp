/*
 * Damages one target near a random board point, then draws a bolt from it to the upper part of the
 * screen. Attack does nothing without a board, a config or a target, and the visual part is
 * optional: an empty effect name skips the bolt but not the damage.
 */
#include "combat/LightningComboAttack.h"

#include "combat/BattleBoard.h"
#include "combat/Hittable.h"
#include "config/CardDifficulty.h"
#include "config/ComboAttackConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Service.h"

namespace Quenzo {

void LightningComboAttack::Attack() {
  auto* board = Service<BattleBoard>::Get();
  const auto* config = _comboAttackConfig.get();
  if (!board || !config) return;
  const engine::Vector3 point = board->GetRandomPositionWithinThePlayableBounds(0.25f);
  Hittable* target = board->GetClosestDamageable(point, false, true);
  const engine::Vector3 end = BoltEnd();
  // The strike still counts when nothing stands on the board.
  if (!target) return;
  // The board's targets are its bricks and its enemies.
  const float share =
      target->IsBoardBrick() ? config->PercentageOfDamageToDeal : config->PercentageOfDamageToDealEnemies;
  auto* cards = Service<CardDifficulty>::Get();
  const float difficulty = cards ? cards->DifficultyMultiplier() : 1.0f;
  // Taken before the damage, which may kill the target and change where it is.
  const engine::Vector3 from = target->transform().position();
  // Based on starting health, not what is left: a share of 0.2, a starting health of 50 and a
  // difficulty of 1.5 deal 15.
  target->AddDamage(share * static_cast<float>(target->StartingHealth()) * difficulty, DamageType::Standard,
                    std::nullopt, false);
  Strike(from, end);
}

engine::Vector3 LightningComboAttack::BoltEnd() const {
  // Where the combo counter sits on screen, at the top in the middle.
  engine::Camera* camera = engine::Camera::main();
  // Without a camera the bolt simply points upwards from this object.
  if (!camera) return transform().position() + engine::Vector3::up * _zDistance;
  const engine::Vector3 screen{static_cast<float>(engine::Screen::width()) * 0.5f,
                               static_cast<float>(engine::Screen::height()) * 0.85f, _zDistance};
  return camera->ScreenToWorldPoint(screen);
}

void LightningComboAttack::Strike(engine::Vector3 start, engine::Vector3 end) {
  if (_lightningEffect.empty()) return;
  auto& pool = engine::ObjectPool::Instance();
  const engine::Vector3 along = end - start;
  // A bolt of no length has no direction to look along, so it keeps the identity rotation.
  auto* bolt =
      pool.Spawn(_lightningEffect, start,
                 along.SqrMagnitude() > 0 ? engine::Quaternion::LookRotation(along) : engine::Quaternion::identity);
  if (!bolt) return;
  const engine::Vector3 scale = bolt->transform().localScale();
  // Length sets z outright instead of multiplying it, so a bolt reused from the pool does not keep
  // growing.
  bolt->transform().SetLocalScale({scale.x, scale.y, along.Magnitude() * 0.083f});
  if (auto* ps = bolt->GetComponent<engine::ParticleSystem>()) ps->Play();
  pool.Despawn(bolt, 5);
}

}  // namespace Quenzo
