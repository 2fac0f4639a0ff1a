/*
 * Moves a flying companion around its character, picks what it shoots at and launches the shots.
 * Physics steps sample the position into an old and a new value, and the velocity, facing and
 * leaning code reads that pair, so code that jumps the body elsewhere must reset both. Aim points
 * combine the sideways slot in `_targetOffset` with either the manager's eased directions or the
 * active aiming line, and following closes part of the gap to them. The state decides which slot
 * spacing applies, and config values fall back to constants when no config is set.
 */
#include "loadout/Sidekick.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "combat/AimingTrigger.h"
#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/Hittable.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "foundation/Service.h"
#include "loadout/EnemyAttackCharacterProjectile.h"
#include "loadout/SidekickManager.h"

namespace Quenzo {

using engine::Vector3;

namespace {

// The position pair is sampled once per physics step, so speeds divide by the fixed step and not
// the frame's. The floor keeps the division finite if that step is zero.
float FrameTime() { return std::max(engine::Time::fixedDeltaTime(), 1e-6f); }

}  // namespace

Vector3 Sidekick::Velocity() const { return (_newPosition - _oldPosition) * (1.0f / FrameTime()); }

Vector3 Sidekick::XYVelocity() const {
  const Vector3 d = _newPosition - _oldPosition;
  return Vector3(d.x / FrameTime(), 0, d.z / FrameTime());
}

// The config is kept by pointer, so it must outlive this sidekick. The followed character comes
// from the player controller; without one the sidekick stays where it is and `FixedUpdate` takes
// no samples.
void Sidekick::Init(const SidekickEquipableSkillElementConfig& config, Character* /*character*/) {
  Damageable::Init();
  SetHealth(config.Health, static_cast<int>(config.Health));
  _config = &config;
  auto* players = Service<PlayerController>::Get();
  _character = players ? players->Character() : nullptr;
  _sidekickState = SidekickState::FollowingPlayer;
  if (auto* character = _character.Get()) transform().SetPosition(character->transform().position() + _targetOffset);
  // Starting both samples at the same point makes the first velocity read zero and not the jump
  // from the spawn position.
  _oldPosition = _newPosition = transform().position();
  // One in twenty wears its rare look.
  _rareFeaturesOn = engine::Random::Range(0, 20) > 18;
}

void Sidekick::SetManager(SidekickManager* manager) { _manager = manager; }

// Lands 2 units above the character and at most 2 to the side along x or z. Both samples are reset
// so the jump isn't read as speed.
void Sidekick::TeleportToCharacter(const Character& character) {
  const Vector3 u = engine::Random::onUnitSphere();
  transform().SetPosition(character.transform().position() + Vector3(2 * u.x, 2, 2 * u.z));
  _oldPosition = _newPosition = transform().position();
}

void Sidekick::FollowTarget(Vector3 target, float speed, float dampening) {
  const Vector3 p = transform().position();
  if ((target - p).Magnitude() <= 0.005f) return;
  transform().SetPosition(p + (target - p) * ((1 - dampening) * engine::Time::deltaTime() * speed));
}

void Sidekick::MoveToTargetBezier(Vector3 target, float speed, float curveHeight, std::function<void()> onComplete,
                                  engine::Transform* movingTarget) {
  // A new move replaces the running one, whose `onComplete` then doesn't run.
  StopRoutine(_bezier);
  _bezier = StartRoutine(BezierRoutine(target, speed, curveHeight, std::move(onComplete), movingTarget));
}

// The moving target is held as a Ref and looked up again each frame, because the routine outlives
// the call. If it goes away, the curve ends at its last known position.
engine::Routine Sidekick::BezierRoutine(Vector3 target, float speed, float curveHeight,
                                        std::function<void()> onComplete, engine::Ref<engine::Transform> movingTarget) {
  const Vector3 p0 = transform().position();
  const Vector3 up = Vector3::up * curveHeight;
  const Vector3 p1 = p0 + up;
  // Fixed from the starting distance: 6 units at speed 3 take 2 seconds, even if the target moves
  // meanwhile. The floors avoid dividing by zero for a zero speed or a target already reached.
  const float duration = std::max((target - p0).Magnitude() / std::max(speed, 1e-3f), 1e-3f);
  float elapsed = 0;
  while (true) {
    elapsed += engine::Time::deltaTime();
    const float t = std::min(1.0f, elapsed / duration);
    if (auto* moving = movingTarget.Get()) target = moving->position();
    const Vector3 p2 = target + up, p3 = target;
    // The lift above the straight line is 3 * u * e * curveHeight, so a height of 2 peaks at 1.5
    // when e is 0.5. Ease-out reaches that a third of the way through the duration.
    const float e = engine::Evaluate(engine::Ease::OutSine, t), u = 1 - e;
    const Vector3 before = transform().position();
    transform().SetPosition(p0 * (u * u * u) + p1 * (3 * u * u * e) + p2 * (3 * u * e * e) + p3 * (e * e * e));
    Vector3 flat = transform().position() - before;
    flat.y = 0;
    // Faces along the ground track only, so climbing and diving don't pitch the body. A purely
    // vertical step keeps the last facing, as a zero vector gives no direction.
    if (flat.SqrMagnitude() >= 1e-10f) transform().SetForward(flat.Normalized());
    if (t >= 1) break;
    co_await engine::NextFrame();
  }
  // Cleared before the callback, so a new move started from inside `onComplete` keeps its handle.
  _bezier.Reset();
  if (onComplete) onComplete();
}

// Accumulates time spent slow and drops to zero on the first call at or above the threshold, so it
// measures one unbroken stretch.
void Sidekick::CheckIfMovingAboveThreshold(float threshold) {
  if (Velocity().Magnitude() < threshold)
    _timeSpentMovingBelowThreshold += engine::Time::deltaTime();
  else
    _timeSpentMovingBelowThreshold = 0;
}

// Above 1 unit per second sideways the body also pitches with its climb or dive; between the
// threshold and 1 it stays level. Vertical motion alone never turns it.
void Sidekick::RotateToFaceVelocity(float threshold) {
  const Vector3 flat = XYVelocity();
  if (flat.Magnitude() <= threshold) return;
  const Vector3 direction = flat.Magnitude() > 1 ? Velocity().Normalized() : flat.Normalized();
  if (direction.SqrMagnitude() < 1e-10f) return;
  transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), engine::Quaternion::LookRotation(direction),
                                                    engine::Time::deltaTime() * 10));
}

void Sidekick::UpdateTargetOffsetBasedOnIndex() {
  auto* manager = _manager.Get();
  const auto* player = ConfigFinder::Instance() ? ConfigFinder::Instance()->PlayerConfig() : nullptr;
  float x = 0;
  if (manager) {
    const auto& list = manager->ActiveSidekicks();
    const float n = static_cast<float>(list.size());
    float i = 0;
    for (size_t k = 0; k < list.size(); ++k)
      if (list[k].Get() == this) i = static_cast<float>(k);
    // Centres the row on zero: with three sidekicks and spacing 2 the slots are -2, 0 and 2. The
    // waiting state negates the result, which mirrors the order.
    auto slot = [&](float s) { return s * 0.5f + (s * i - s * n * 0.5f); };
    if (_sidekickState == SidekickState::FollowingPlayer)
      x = slot(player ? player->SidekickXSpacingWhenWalking : 2.0f);
    else if (_sidekickState == SidekickState::WaitingToAttack)
      x = -slot(player ? player->SidekickXSpacingWhenAiming : 4.0f);
  }
  Vector3 offset(x, 0, _config ? _config->OffsetWhenFollowingPlayer.z : 3.0f);
  if (manager) {
    for (const auto& other : manager->ActiveSidekicks()) {
      const Sidekick* s = other.Get();
      if (!s || s == this) continue;
      const Vector3 between = s->transform().position() - transform().position();
      if (between.Magnitude() < 0.1f && between.SqrMagnitude() > 1e-12f) offset = offset + between.Normalized() * 0.1f;
    }
  }
  _targetOffset = offset;
}

// The old sample must be taken before the new one is overwritten, or the velocity would read zero.
void Sidekick::FixedUpdate() {
  if (!FollowedCharacter()) return;
  _oldPosition = _newPosition;
  _newPosition = transform().position();
}

void Sidekick::LateUpdate() {
  auto* shadow = _blobShadow.Get();
  Character* character = FollowedCharacter();
  if (!shadow || !character || character->GetCharacterMode() != CharacterMode::Running) return;
  const auto* game = ConfigFinder::Game();
  engine::RaycastHit hit;
  // Undoes the body's turning and leaning so the shadow stays flat. When no ground lies within 20
  // units below, this is the only change made.
  shadow->transform().SetRotation(engine::Quaternion::identity);
  const Vector3 p = transform().position();
  if (!engine::Physics::Raycast(p, Vector3::down, hit, 20, game ? game->GroundLayers : 1)) return;
  const float d = hit.distance;
  // Puts the shadow under the hit point by 0.09 of the flying height: 0.18 at height 2, capped at
  // 0.4 from about 4.4 up.
  shadow->transform().SetPosition(
      Vector3(p.x, p.y - (d + std::clamp(d * cShadowDistanceThicknessMultiplier, 0.0f, 0.4f)), p.z));
}

Character* Sidekick::FollowedCharacter() const { return _character.Get(); }

BattleBoard* Sidekick::ActiveBoard() const { return Service<BattleBoard>::Get(); }

// The height is the configured world y, not added to the character's, so jumps don't carry over.
// Without a manager both directions are zero and the aim sits over the character's x and z.
Vector3 Sidekick::FollowingAim() const {
  Character* character = FollowedCharacter();
  auto* manager = _manager.Get();
  const Vector3 r = character ? character->transform().position() : transform().position();
  const Vector3 z = manager ? manager->EasedRotatorZDirection() : Vector3::zero;
  const Vector3 x = manager ? manager->EasedRotatorXDirection() : Vector3::zero;
  const Vector3 f = _config ? _config->OffsetWhenFollowingPlayer : Vector3(0, 2, 3);
  const float s = _targetOffset.x;
  return Vector3(r.x + z.x * f.z + x.x * s, f.y, r.z + z.z * f.z + x.z * s);
}

// Unlike the following aim, the height here is relative to the aiming line. `aim` is left
// untouched when false is returned.
bool Sidekick::WaitingAim(Vector3& aim) const {
  Character* character = FollowedCharacter();
  AimingTrigger* trigger = character ? character->ActiveAimingTrigger() : nullptr;
  if (!trigger) return false;
  const Vector3 w = _config ? _config->OffsetWhenWaitingToAttack : Vector3(0, 2, -3);
  aim = trigger->transform().position() + Vector3(_targetOffset.x, w.y, w.z);
  return true;
}

// Goes through the virtual `FollowTarget`, so a kind's own way of moving applies here too.
void Sidekick::FollowTo(Vector3 aim) {
  FollowTarget(aim, _config ? _config->FollowPlayerSpeed : 5.0f, _config ? _config->FollowTargetDampening : 0.01f);
}

void Sidekick::LeanAgainstSidewaysMotion() {
  const float dt = std::max(engine::Time::deltaTime(), 1e-6f);
  // Easing back to upright comes before the roll is added; without it the added roll would build
  // up frame after frame. A sideways step of 0.1 over 0.02 s adds 5 degrees, with the sign
  // opposite to the motion.
  transform().SetRotation(engine::Quaternion::Slerp(
      transform().rotation(), engine::Quaternion::LookRotation(Vector3::forward), engine::Time::deltaTime() * 3));
  const float dx = _newPosition.x - _oldPosition.x;
  transform().SetEulerAngles(transform().eulerAngles() + Vector3::forward * (-dx / dt));
}

// Without character properties the multiplier itself is the damage, never critical.
std::pair<float, bool> Sidekick::ClassicDamage(float multiplier) const {
  Character* character = FollowedCharacter();
  const auto* properties = character ? character->CharacterProperties() : nullptr;
  const DamageType type = _config ? _config->DamageType : DamageType::Standard;
  if (!properties) return {multiplier, false};
  return properties->GetDamageForDamageType(type, multiplier);
}

std::pair<float, bool> Sidekick::ProjectileDamage() const {
  const float multiplier = _config ? _config->DamageMultiplier : 5.0f;
  const auto* game = ConfigFinder::Game();
  if (game && game->NewMetaMode()) {
    const float perLevel = game->NewMetaBaseDamageMultiplierPerLevel +
                           (_config ? _config->ExtraDamageMultiplierPerLevelNewMetaMode() : 0.0f);
    // With multiplier 5, level 1 and 0.1 per level this gives (1 * 0.1 + 1) * 5 = 5.5. This path
    // never reports a critical hit.
    return {GetDamageNewMetaMode(multiplier, _newMetaModeLevel, perLevel), false};
  }
  return ClassicDamage(multiplier);
}

// Keeps one best candidate per family in a single pass, so the second family is ready as a
// fallback when the preferred one has none. Null means no board or nothing eligible.
Hittable* Sidekick::ChooseTarget(Vector3 from, bool enemiesFirst) const {
  BattleBoard* board = ActiveBoard();
  if (!board) return nullptr;
  Hittable* best[2] = {nullptr, nullptr};
  float bestDistance[2] = {1e30f, 1e30f};
  bool bestTargeted[2] = {true, true};
  const engine::Vector2Int size = board->GridSize();
  const engine::Vector3Int cell = board->WorldCell();
  const Vector3 centre(static_cast<float>(cell.x) + static_cast<float>(size.x) * 0.5f, 0,
                       static_cast<float>(cell.z) + static_cast<float>(size.y) * 0.5f);
  // The radius reaches well past the grid: a 7 by 9 board searches 32 units around its centre.
  for (Hittable* h : board->GetAliveDamageablesInRadius(centre, static_cast<float>(size.x + size.y) + 16.0f)) {
    if (!h || !h->Alive() || board->IsSpecialBrickAt(h->GridPosition())) continue;
    // Slot 0 is the preferred family: special-damage takers when `enemiesFirst` is set, the rest
    // otherwise.
    const int family = h->TakesSpecialEnemyDamage() == enemiesFirst ? 0 : 1;
    const float d = (h->transform().position() - from).Magnitude();
    const bool targeted = h->IsTargetedForAttack();
    // Untargeted ones first, then the nearest.
    if (best[family] &&
        (targeted > bestTargeted[family] || (targeted == bestTargeted[family] && d >= bestDistance[family])))
      continue;
    best[family] = h;
    bestDistance[family] = d;
    bestTargeted[family] = targeted;
  }
  return best[0] ? best[0] : best[1];
}

Vector3 Sidekick::RandomPointInBoard(float margin) const {
  BattleBoard* board = ActiveBoard();
  if (!board) return transform().position();
  const engine::Vector2Int size = board->GridSize();
  const engine::Vector3Int cell = board->WorldCell();
  // On a board 7 wide with margin 1 this is 4, so x runs from 1 to 5 past the board's cell. A
  // margin too large for the board gives zero width, not a negative range.
  const float w = std::max(0.0f, static_cast<float>(size.x - 1) - 2 * margin);
  const float d = std::max(0.0f, static_cast<float>(size.y - 1) - 2 * margin);
  return Vector3(static_cast<float>(cell.x) + margin + engine::Random::Range(0.0f, w), 0,
                 static_cast<float>(cell.z) + margin + engine::Random::Range(0.0f, d));
}

bool Sidekick::LaunchProjectile(Hittable* target, float scaleInSeconds, std::function<void(Vector3)> onDone) {
  if (!target) return false;
  // Marked before the shot flies, so other sidekicks choosing meanwhile prefer unmarked targets.
  // The completion callback clears the mark.
  target->SetAsTargetedForAttack(true);
  auto* go = engine::GameObject::Create("SidekickProjectile");
  go->transform().SetPosition(transform().position());
  go->transform().SetLocalScale(Vector3(0.35f, 0.35f, 0.35f));
  go->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Sphere;
  auto material = std::make_shared<engine::Material>(nullptr, "SidekickProjectile");
  material->SetColor(engine::Color{0.3f, 0.1f, 0.5f, 1});
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  auto* projectile = go->AddComponent<EnemyAttackCharacterProjectile>();
  const auto params = _config ? _config->ProjectileAttackParameters : std::nullopt;
  const float speed = params && params->ProjectileSpeed() > 0 ? params->ProjectileSpeed() : 12.0f;
  auto [damage, critical] = ProjectileDamage();
  engine::Ref<Hittable> targetRef(target);
  engine::Ref<engine::Transform> shot(&go->transform());
  engine::Ref<Sidekick> self(this);
  // Target, shot and sidekick may each be gone when the shot ends, so the callback holds Refs and
  // checks them. The mark is cleared even if this sidekick is gone, but `onDone` then isn't run.
  // It receives zero if the shot no longer exists.
  projectile->AttackWithDamage(*target, damage, critical, speed, 1.5f, scaleInSeconds,
                               [targetRef, shot, self, done = std::move(onDone)]() {
                                 if (auto* t = targetRef.Get()) t->SetAsTargetedForAttack(false);
                                 const auto* at = shot.Get();
                                 if (done && self.Get()) done(at ? at->position() : Vector3::zero);
                               });
  return true;
}

// A missing board counts as a finished battle, so the sidekick doesn't wait for an aiming line.
void Sidekick::SettleAfterAttack() {
  BattleBoard* board = ActiveBoard();
  _sidekickState =
      !board || board->IsBattleComplete() ? SidekickState::FollowingPlayer : SidekickState::WaitingToAttack;
}

// Swings between -height and +height on the shared game clock, so callers with the same frequency
// move in step.
float Sidekick::Bob(float frequency, float height) { return std::sin(engine::Time::time() * frequency) * height; }

void Sidekick::BuildBody(engine::GameObject& go, engine::Color tint, float size) {
  auto* body = engine::GameObject::Create("Body", &go.transform());
  body->transform().SetLocalScale(Vector3(size, size, size));
  body->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Sphere;
  auto material = std::make_shared<engine::Material>(nullptr, "Sidekick");
  material->SetColor(tint);
  body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  // Parented to the body, so its offset and size scale along: at size 0.5 the eye sits 0.21
  // forward of the centre.
  auto* eye = engine::GameObject::Create("Eye", &body->transform());
  eye->transform().SetLocalPosition(Vector3(0, 0.15f, 0.42f));
  eye->transform().SetLocalScale(Vector3(0.3f, 0.3f, 0.2f));
  eye->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Sphere;
  auto white = std::make_shared<engine::Material>(nullptr, "SidekickEye");
  white->SetColor(engine::Color{1, 1, 1, 1});
  eye->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(white);
}

}  // namespace Quenzo
