#include "combat/Character.h"

#include <algorithm>

#include "combat/AimingGuide.h"
#include "combat/AimingTrigger.h"
#include "combat/BackPackStack.h"
#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterMovementDirectional.h"
#include "combat/CharacterPart.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/GameFlow.h"
#include "combat/Projectile.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
constexpr const char* cMoveOnLineTweenID = "MoveToPositionOnLine";
}

void Character::Awake() {
  _characterBackPack = GetComponentInChildren<Quenzo::CharacterBackPack>(true);
  _characterProjectiles = GetComponentInChildren<Quenzo::CharacterProjectiles>(true);
  _characterProperties = GetComponentInChildren<Quenzo::CharacterProperties>(true);
  _aimingGuide = GetComponentInChildren<Quenzo::AimingGuide>(true);
  _characterMovement = GetComponent<Quenzo::CharacterMovementDirectional>();
  _rigidbody = GetComponent<engine::Rigidbody>();
  _parts.clear();
  for (auto* part : GetComponentsInChildren<CharacterPart>(true)) _parts.emplace_back(part);
}

void Character::Start() {
  if (_isPlayer && !_characterMovement) engine::Log::Warning("No character movement script attached to character!");
}

void Character::Init(bool isPlayer, std::string name, float health) {
  Damageable::Init();
  _isPlayer = isPlayer;
  _name = std::move(name);
  _health = health;
  // The maximum until the character's properties give one.
  _startingHealth = static_cast<int>(health);
  if (auto* properties = _characterProperties.Get()) properties->Init(*this);
  if (auto* guide = _aimingGuide.Get()) guide->Init(*this);
  if (auto* backpack = _characterBackPack.Get()) backpack->Init(*this);
  if (auto* projectiles = _characterProjectiles.Get()) projectiles->Init(*this);
  for (auto& part : _parts)
    if (auto* p = part.Get()) p->InitPart(*this);
  const auto* game = Config();
  if (game && !game->StartWithShield) {
    _hasShield = false;
    if (auto* shield = _shieldCollider.Get()) shield->SetActive(false);
  }
}

void Character::SetActiveAimingTrigger(Quenzo::AimingTrigger* trigger) { _activeAimingTrigger = trigger; }

void Character::SetHeldProjectileTransform(engine::Transform* held) { _heldProjectileTransform = held; }

void Character::SetShieldCollider(engine::GameObject* shield) { _shieldCollider = shield; }

GameFlow* Character::Flow() const { return Service<GameFlow>::Get(); }

const GameConfig* Character::Config() const { return ConfigFinder::Game(); }

const PlayerConfig* Character::Player() const {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->PlayerConfig() : nullptr;
}

BattleBoard* Character::ActiveBoard() const {
  if (auto* trigger = _activeAimingTrigger.Get())
    if (auto* board = trigger->Board()) return board;
  return Service<BattleBoard>::Get();
}

bool Character::GameInProgress() const {
  auto* flow = Flow();
  return flow && flow->IsGameInProgress();
}

float Character::ProjectileSpacing() const {
  const auto* game = Config();
  return game ? game->ProjectileSpacing() : 1.5f;
}

ShieldAbility* Character::Shield() const {
  for (auto& part : _parts)
    if (auto* shield = part ? part->Shield() : nullptr) return shield;
  return nullptr;
}

engine::Transform* Character::BackpackAnchor() const {
  for (auto& part : _parts)
    if (auto* anchor = part ? part->BackpackAnchor() : nullptr) return anchor;
  return nullptr;
}

void Character::ProjectileMadeHit(Projectile& projectile, engine::Vector3 bounceDirection) {
  OnProjectileMadeHit.Invoke(projectile, bounceDirection);
}

void Character::SkillBallAdded(SkillConfig* skill, int level) { OnSkillBallAdded.Invoke(skill, level); }

void Character::DamageableDestroyed() { OnDamageableDestroyed.Invoke(); }

void Character::EarnBombAbility() {
  auto* root = ConfigFinder::Instance();
  auto* catalogue = root ? root->AllAbilitiesConfig() : nullptr;
  if (catalogue) OnAbilityEarned.Invoke(catalogue->GetAbilityConfigFromID(cBombAbilityID).get());
}

void Character::VolleyReturned() { OnVolleyReturned.Invoke(); }

// ---------------------------------------------------------------- modes

void Character::OnTriggerStay(engine::Collider& other) {
  if (!GameInProgress() || !Alive()) return;
  if (!other.gameObject().CompareTag("FireModeTrigger")) return;
  auto* trigger = other.gameObject().GetComponent<Quenzo::AimingTrigger>();
  if (trigger && _characterMode == CharacterMode::Running && !_usingMagicAbility) HitAimingModeTrigger(*trigger);
}

namespace {
// The trigger's plane faces the player; the bricks lie the other way.
engine::Vector3 TowardBricks(const AimingTrigger& trigger) {
  engine::Vector3 d = trigger.Plane().normal * -1.0f;
  d.y = 0;
  return d.SqrMagnitude() > 1e-10f ? d.Normalized() : engine::Vector3::forward;
}
}  // namespace

void Character::HitAimingModeTrigger(Quenzo::AimingTrigger& trigger) {
  _activeAimingTrigger = &trigger;
  if (auto* board = trigger.Board()) board->MakeActive();
  const engine::Vector3 forward = TowardBricks(trigger);
  if (engine::Dot(_inputDirection, forward) <= 0) return;
  auto* backpack = _characterBackPack.Get();
  auto* stack = backpack ? backpack->ProjectileStack() : nullptr;
  if (stack && stack->HasItems()) {
    EnterAimingMode(forward);
  } else if (_hasShield) {
    EnterSheildMode();
  } else {
    engine::Log::Error("Character Hit aiming trigger but the character has no projectiles!");
    EnterWaitMode();
  }
}

void Character::EnterAimingMode(engine::Vector3 directionToBricks) {
  if (!GameInProgress()) return;
  _hasFiredBalls = _isFiringBalls = false;
  _directionToBricks = directionToBricks;
  _characterMode = CharacterMode::Aiming;
  if (auto* guide = _aimingGuide.Get()) guide->ResetAimingGuide();
  if (auto* shield = _shieldCollider.Get()) shield->SetActive(false);
  auto* flow = Flow();
  auto* board = ActiveBoard();
  if (flow && board && !flow->HasSectionBattleBegun(*board)) flow->SectionBattleBegin(*board);
}

void Character::EnterRunningMode() {
  _characterMode = CharacterMode::Running;
  if (auto* guide = _aimingGuide.Get()) guide->ResetAimingGuide();
  if (auto* shield = _shieldCollider.Get()) shield->SetActive(false);
}

void Character::EnterWaitMode() {
  if (!GameInProgress()) return;
  _characterMode = CharacterMode::Waiting;
  if (auto* trigger = _activeAimingTrigger.Get()) FaceDirection(TowardBricks(*trigger));
  if (auto* guide = _aimingGuide.Get()) guide->ResetAimingGuide();
}

void Character::EnterSheildMode() {
  if (!GameInProgress()) return;
  _characterMode = CharacterMode::Sheilding;
  if (auto* shield = _shieldCollider.Get()) shield->SetActive(true);
  if (auto* trigger = _activeAimingTrigger.Get()) FaceDirection(TowardBricks(*trigger));
}

void Character::QuestBattleComplete() {
  _movingOnLine = false;
  engine::Tween::KillById(cMoveOnLineTweenID);
}

// ---------------------------------------------------------------- every frame

void Character::Update() {
  if (auto* trigger = _activeAimingTrigger.Get();
      trigger && (_characterMode == CharacterMode::Aiming || _characterMode == CharacterMode::Sheilding) &&
      !_movingOnLine) {
    engine::Vector3 p = transform().position();
    p.z = trigger->LineZPosition();
    transform().SetPosition(p);
  }
}

// ---------------------------------------------------------------- balls on the ground

void Character::HitGroundProjectile(Projectile& projectile) {
  if (projectile.InBackPack()) return;
  Battle::PlaySound("MediumVibration");
  Battle::PlaySound("TweenResource");
  auto* finder = ConfigFinder::Instance();
  auto* skills = finder ? finder->AllSkillsConfig() : nullptr;
  const bool isMegaBomb = skills && skills->MegaBombProjectileConfig() &&
                          projectile.ProjectilesConfig() == skills->MegaBombProjectileConfig().get();
  if (isMegaBomb) {
    engine::Ref<Character> self(this);
    engine::Ref<engine::GameObject> ball(&projectile.gameObject());
    engine::Tween::Scale(projectile.transform(), engine::Vector3::zero, 0.25f).OnComplete([self, ball] {
      if (auto* go = ball.Get()) engine::Destroy(go);
      if (auto* character = self.Get()) character->EarnBombAbility();
    });
    return;
  }
  if (auto* projectiles = _characterProjectiles.Get()) projectiles->AddProjectileFromGroundToBackpack(projectile);
}

}  // namespace Quenzo
