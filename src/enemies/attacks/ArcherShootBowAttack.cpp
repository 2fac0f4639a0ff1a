/*
 * Shoots an arrow at the player's character in two stages joined by _projectile. While the load
 * clip plays, its animation events take an arrow from the pool into the hand and align it; the
 * attack routine then turns the archer, frees the arrow and waits until its flight is over. Once
 * it has found an arrow, the routine clears _projectile on each way out, so that the next load can
 * take a new one. AddTo sets up the hand, the clips and the events this depends on.
 */
#include "enemies/attacks/ArcherShootBowAttack.h"

#include "combat/Character.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/attacks/AttackRules.h"
#include "enemies/attacks/ProjectileAttackDamageable.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

namespace {
// A turn that cannot finish (a stunned turning speed) gives up after this long.
constexpr float cMaxTurnSeconds = 3;
}  // namespace

// The names must match the events that AddTo puts on the load clip; others are ignored.
void ArcherShootBowAttack::OnAnimationEvent(std::string_view functionName) {
  if (functionName == "TakeArrow")
    TakeArrow();
  else if (functionName == "TweenArrowToCorrectForward")
    TweenArrowToCorrectForward();
}

void ArcherShootBowAttack::TakeArrow() {
  // A second arrow would overwrite the reference to the first, which could then no longer be
  // returned to the pool from here.
  if (_projectile) {
    engine::Log::Error("Cant take arrow");
    return;
  }
  engine::GameObject* go = engine::ObjectPool::Instance().Spawn(_projectileAttackPrefab.name);
  auto* arrow = go ? go->GetComponent<ProjectileAttackDamageable>() : nullptr;
  if (!arrow) {
    // An object without the projectile component goes straight back, so the pool does not lose it.
    if (go) engine::ObjectPool::Instance().Despawn(go);
    return;
  }
  arrow->ToggleModelActive(true);
  arrow->ToggleTrail(false);
  engine::Transform* hand = _archerRightHand ? _archerRightHand.Get() : &transform();
  go->transform().SetParent(hand, false);
  go->transform().SetLocalPosition(engine::Vector3::zero);
  go->transform().SetLocalRotation(engine::Quaternion::identity);
  _projectile = arrow;
}

void ArcherShootBowAttack::TweenArrowToCorrectForward() {
  ProjectileAttackDamageable* arrow = _projectile.Get();
  if (!arrow) return;
  engine::Tween::LocalRotate(arrow->transform(), _localRotationOffsetForArrow, 0.15f);
  // The event comes at 0.3 seconds of a 0.6 second clip, so at normal speed this move ends
  // together with the clip.
  engine::Tween::LocalMove(arrow->transform(), _localPositionOffsetForArrow, 0.3f);
}

// The target passed in is ignored: the shot goes to the player's character.
engine::Routine ArcherShootBowAttack::AttackRoutine(engine::Ref<Damageable> /*target*/) {
  Enemy* enemy = OwnEnemy();
  if (!enemy) co_return;
  auto* player = enemy->GetComponent<engine::Animation>();
  // An archer already holding its bow drawn, as TakeCover leaves it, has its arrow and skips the
  // loading.
  if (player && !player->IsPlaying("ArcheryHoldArrow") && player->GetClip("ArcheryLoadArrow")) {
    player->Play("ArcheryLoadArrow");
    co_await engine::NextFrame();
    while (player->IsPlaying("ArcheryLoadArrow")) co_await engine::NextFrame();
  }
  // A local reference lets the routine follow this arrow through its waits and notice when it is
  // destroyed.
  engine::Ref<ProjectileAttackDamageable> arrow = _projectile;
  engine::Ref<Character> character(PlayerCharacter());
  if (!arrow) {
    engine::Log::Error("No Projectile Found");
    co_return;
  }
  if (!character || !enemy->Alive()) {
    engine::ObjectPool::Instance().Despawn(&arrow->gameObject());
    _projectile = nullptr;
    co_return;
  }
  float turned = 0;
  // Computed once before the loop so that the first facing test has a direction; the loop then
  // follows a moving character. When the time runs out the archer shoots in whatever direction it
  // has reached.
  engine::Vector3 d = character->transform().position() - enemy->transform().position();
  while (character && !enemy->IsFacingDirection(d) && turned < cMaxTurnSeconds) {
    d = character->transform().position() - enemy->transform().position();
    enemy->TurnToFaceDirection(d);
    turned += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Arrow, character and archer may each have gone during the turn, so all are tested again before
  // the shot.
  if (!arrow || !character || !enemy->Alive()) {
    if (arrow) engine::ObjectPool::Instance().Despawn(&arrow->gameObject());
    _projectile = nullptr;
    co_return;
  }
  const ThrowDamage damage = ThrowDamageFor(*enemy, 3);
  // The tweens aim at a pose relative to the hand. Left running, they would pull on the arrow
  // after it is detached, so they end before the parent changes.
  engine::Tween::KillTweensOf(&arrow->transform());
  arrow->transform().SetParent(nullptr, true);
  arrow->InitialiseAndAttackDamageable(*character, damage.baseDamage, damage.multiplier, damage.isCriticalHit,
                                       _projectileAttackParameters);
  // The clip is optional, but the routine lasts until the arrow's own routine ends, so whoever
  // awaits the attack also waits for the flight.
  if (player && player->GetClip("ArcheryReleaseArrow")) player->Play("ArcheryReleaseArrow");
  while (arrow && arrow->IsDoingRoutine()) co_await engine::NextFrame();
  _projectile = nullptr;
}

}  // namespace Quenzo

namespace Quenzo {

void ArcherShootBowAttack::AddTo(engine::GameObject& go, const EnemyConfig* config) {
  auto* attack = go.AddComponent<ArcherShootBowAttack>();
  auto* hand = engine::GameObject::Create("RightHand", &go.transform());
  hand->transform().SetLocalPosition({0.25f, 0.7f, 0.2f});
  attack->_archerRightHand = &hand->transform();
  if (config && config->ProjectileAttackParamaters) {
    attack->_projectileAttackParameters = *config->ProjectileAttackParamaters;
    attack->_projectileAttackPrefab = config->ProjectileAttackParamaters->ProjectilePrefab();
  }
  auto* player = go.GetComponent<engine::Animation>();
  if (!player) player = go.AddComponent<engine::Animation>();
  engine::AnimationClip load{"ArcheryLoadArrow", 0.6f, false, {}};
  // The arrow must be taken before it can be aligned, so TakeArrow has the earlier time, and both
  // lie within the clip's 0.6 seconds.
  load.AddEvent(0.15f, "TakeArrow").AddEvent(0.3f, "TweenArrowToCorrectForward");
  player->AddClip(std::move(load));
  player->AddClip({"ArcheryHoldArrow", 1.0f, true, {}});
  player->AddClip({"ArcheryReleaseArrow", 0.3f, false, {}});
}

}  // namespace Quenzo
