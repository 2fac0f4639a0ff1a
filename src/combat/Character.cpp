/*
 * Drives the character through its modes (running, aiming, shielding, waiting, dead) and through
 * the battle turn. Touching an aim line leads to aiming or shielding; firing starts coroutines
 * that launch the balls, wait for their return and hand the turn to the enemies, after which
 * aiming starts again. `_waitingForPlayerTurn` blocks steering for that time, and other flags let
 * the routines wait for one another. Death, revival and a reset go through
 * StopCharacterGameFlowLogic, which stops the stored routines and clears the flags.
 */
#include "combat/Character.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticsService.h"
#include "combat/AimingGuide.h"
#include "combat/AimingTrigger.h"
#include "combat/BackPackStack.h"
#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/BattleTutorials.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterFireAttackSkillManager.h"
#include "combat/CharacterMovementDirectional.h"
#include "combat/CharacterPart.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/DamageableStates.h"
#include "combat/GameFlow.h"
#include "combat/Projectile.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraShake.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
// Kill() spells this string out instead of using the constant, so the two have to change together.
constexpr const char* cMoveOnLineTweenID = "MoveToPositionOnLine";
// The longest the companions' attacks may hold the turn (the Zeus head's takes about 7 s).
constexpr float cCompanionTurnCapSeconds = 15.0f;
}  // namespace

void Character::Awake() {
  _characterBackPack = GetComponentInChildren<Quenzo::CharacterBackPack>(true);
  _characterProjectiles = GetComponentInChildren<Quenzo::CharacterProjectiles>(true);
  _characterProperties = GetComponentInChildren<Quenzo::CharacterProperties>(true);
  _aimingGuide = GetComponentInChildren<Quenzo::AimingGuide>(true);
  _characterMovement = GetComponent<Quenzo::CharacterMovementDirectional>();
  _rigidbody = GetComponent<engine::Rigidbody>();
  // Cleared first so that a second Awake would not list the parts twice.
  _parts.clear();
  for (auto* part : GetComponentsInChildren<CharacterPart>(true)) _parts.emplace_back(part);
}

void Character::Start() {
  if (_isPlayer && !_characterMovement) engine::Log::Warning("No character movement script attached to character!");
}

// The health fields are filled before the helpers' Init calls, which receive this character and
// may read them.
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
  // A missing game config leaves the shield as it was.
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

// The aim line's own board comes first; the registered board is the fallback, for instance after
// Reset has cleared the trigger.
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

void Character::EarnAbility(const AbilityConfig* ability) {
  if (ability) OnAbilityEarned.Invoke(ability);
}

void Character::VolleyReturned() { OnVolleyReturned.Invoke(); }

void Character::EquipmentChanged() { OnEquipmentChanged.Invoke(); }

void Character::ForEachWornItem(const std::function<void(const EquipmentConfig&, int)>& visit) const {
  for (const auto& part : _parts)
    if (auto* p = part.Get()) p->ForEachWornItem(visit);
}

void Character::EquipOutfit(const CatalogCharacterConfig& item) {
  for (const auto& part : _parts)
    if (auto* p = part.Get()) p->EquipOutfit(item);
}

bool Character::EquipItemWithoutSaving(const EquipmentConfig& item) {
  bool worn = false;
  // The call stands left of `||`, so every living part is offered the item even after one has put
  // it on.
  for (const auto& part : _parts)
    if (auto* p = part.Get()) worn = p->EquipItemWithoutSaving(item) || worn;
  return worn;
}

void Character::AddOrConsumeSkill(const std::shared_ptr<SkillConfig>& skill) {
  for (const auto& part : _parts)
    if (auto* p = part.Get()) p->AddOrConsumeSkill(skill);
}

void Character::PreviewMode(bool on) {
  if (auto* body = _rigidbody.Get(); body && on) body->SetIsKinematic(true);
}

// ---------------------------------------------------------------- modes

void Character::OnTriggerStay(engine::Collider& other) {
  if (!GameInProgress() || !Alive()) return;
  if (!other.gameObject().CompareTag("FireModeTrigger")) return;
  auto* trigger = other.gameObject().GetComponent<Quenzo::AimingTrigger>();
  // The trigger reports for as long as the character stands in it; requiring Running keeps an
  // aiming or shielding character from entering again.
  if (trigger && _characterMode == CharacterMode::Running && !_usingMagicAbility) HitAimingModeTrigger(*trigger);
}

namespace {
// The trigger's plane faces the player; the bricks lie the other way.
engine::Vector3 TowardBricks(const AimingTrigger& trigger) {
  // Turns the normal round and drops its height; a plane facing straight up or down leaves
  // nothing, and world forward stands in.
  engine::Vector3 d = trigger.Plane().normal * -1.0f;
  d.y = 0;
  return d.SqrMagnitude() > 1e-10f ? d.Normalized() : engine::Vector3::forward;
}
}  // namespace

void Character::HitAimingModeTrigger(Quenzo::AimingTrigger& trigger) {
  _activeAimingTrigger = &trigger;
  // The board takes the service slot even if the approach test below then returns.
  if (auto* board = trigger.Board()) board->MakeActive();
  const engine::Vector3 forward = TowardBricks(trigger);
  // Standing still gives 0 and walking away a negative value, so a character leaving the line
  // isn't pulled back into aiming: input (0, 0, -1) against forward (0, 0, 1) gives -1.
  if (engine::Dot(_inputDirection, forward) <= 0) return;
  auto* backpack = _characterBackPack.Get();
  auto* stack = backpack ? backpack->ProjectileStack() : nullptr;
  if (stack && stack->HasItems()) {
    EnterAimingMode(forward);
    // EnterAimingMode returns without changing the mode when no game is in progress, so the mode
    // is checked before a lesson starts.
    if (auto* tutorials = Service<BattleTutorials>::Get(); tutorials && _characterMode == CharacterMode::Aiming)
      tutorials->CharacterEnteredAimingAtTrigger(*this);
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
  // Aiming is entered again turn after turn, so the flow is asked whether this board's battle is
  // already open. OnBattleBegin goes out before the flow is told of the start.
  if (flow && board && !flow->HasSectionBattleBegun(*board)) {
    OnBattleBegin.Invoke();
    flow->SectionBattleBegin(*board);
  }
  OnEnteredAimingMode.Invoke();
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
  // The tween clears this flag in its completion callback; stopping it early needs the flag
  // cleared here, or Update would no longer hold the character to the line.
  _movingOnLine = false;
  engine::Tween::KillById(cMoveOnLineTweenID);
  OnBattleWon.Invoke();
}

// ---------------------------------------------------------------- every frame

void Character::Update() {
  // Holds the character on the aim line, so that steering while aiming or shielding moves it
  // sideways. The slide to the returned ball is left out, since its tween sets the whole position
  // itself.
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
  // The bomb is recognised by the identity of its config object, not by a name; a missing
  // catalogue makes every ball an ordinary one.
  const bool isMegaBomb = skills && skills->MegaBombProjectileConfig() &&
                          projectile.ProjectilesConfig() == skills->MegaBombProjectileConfig().get();
  if (isMegaBomb) {
    // The bomb shrinks away instead of joining the stack, and the ability is earned when the tween
    // ends. Character and ball are held as Refs because either may be destroyed within the 0.25 s.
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

// ---------------------------------------------------------------- health
// The player's rules on top of the health base: damage, healing, death and revival.

float Character::PlayerHealth() const { return std::nearbyint(std::clamp(_health, 0.0f, 999999.0f)); }

// `_startingHealth` is truncated to an integer, so a bare character given 0.5 would have 0; the
// floor of 1 keeps the maximum positive.
float Character::MaxHealth() const {
  auto* properties = _characterProperties.Get();
  const int max = properties ? properties->CharacterMaxHealth() : 0;
  // Without properties (a bare character) its starting health is its maximum.
  return static_cast<float>(max > 0 ? max : std::max(_startingHealth, 1));
}

void Character::AddDamageFromBrick(int damage) {
  if (!Alive()) return;
  AnalyticsService::TrackPlayerTookDamage(static_cast<int>(CharacterTakeDamageType::Brick), static_cast<float>(damage));
  // Clamping to the remaining health stops at exactly 0: 50 damage on 30 health takes 30. A
  // negative amount takes nothing.
  _health -= std::clamp(static_cast<float>(damage), 0.0f, _health);
  if (_health <= 0) Kill();
}

float Character::AddDamage(float damageAmount, DamageType /*damageType*/,
                           std::optional<DamageableStateParams> stateParams, bool /*isCriticalHit*/) {
  if (!Alive()) return damageAmount;
  float tracked = damageAmount;
  if (stateParams) {
    if (auto* states = DamagebleStates()) states->InflictState(*stateParams);
    // Analytics counts the state's whole expected damage with the hit: 3 s at 5 per second plus a
    // hit of 10 is tracked as 25, while the hit itself takes 10 from health.
    tracked = stateParams->Duration * stateParams->DPS + damageAmount;
  }
  AnalyticsService::TrackPlayerTookDamage(static_cast<int>(CharacterTakeDamageType::Enemy), tracked);
  _health -= std::clamp(damageAmount, 0.0f, _health);
  if (_health <= 0) Kill();
  return damageAmount;
}

void Character::GiveAmountOfHealthToPlayer(int amount) {
  // Healing stops at the maximum: 30 on top of 90 with a maximum of 100 gives 100.
  _health = std::clamp(_health + static_cast<float>(amount), 0.0f, MaxHealth());
}

void Character::SetHealthPercentage(float share) {
  const float max = MaxHealth();
  // `share` is a fraction, not a percentage number: 0.5 of a maximum of 100 sets 50, and anything
  // above 1 sets the maximum.
  _health = std::clamp(max * share, 0.0f, max);
}

void Character::Kill() {
  AnalyticsService::TrackPlayerDied();
  if (auto* projectiles = _characterProjectiles.Get()) projectiles->DropProjectilesOnDeath(0.18f);
  StopCharacterGameFlowLogic();
  engine::CameraShake::ShakeAllCameras();
  engine::Tween::KillById("MoveToPositionOnLine");
  _movingOnLine = false;
  // The health base tells the game of the death (a character's ends no battle).
  Damageable::Kill();
  _hasFiredBalls = _isFiringBalls = false;
  // StopCharacterGameFlowLogic above sets Running, so Dead has to be set after it.
  _characterMode = CharacterMode::Dead;
  if (auto* flow = Flow()) flow->ShowQuestFailedScreen();
}

void Character::Revive(float share, bool isSuperRevive) {
  (void)isSuperRevive;  // the super revival's strike belongs to the abilities
  SetHealthPercentage(share);
  StopCharacterGameFlowLogic();
  if (auto* projectiles = _characterProjectiles.Get()) projectiles->ReturnProjectilesToPlayer();
  _waitingForPlayerTurn = false;
  _hasFiredBalls = false;
  // EnterAimingMode below does nothing while no game is in progress; the character is then left in
  // Running.
  _characterMode = CharacterMode::Running;
  EnterAimingMode(engine::Vector3::forward);
}

// ---------------------------------------------------------------- steering and aiming
// How steering and aiming reach the character's movement, its turning and its placement.

namespace {
// Compares the squared length, so 1e-10 stands for a length of 0.00001 and no square root is
// needed.
bool IsZero(engine::Vector3 v) { return v.SqrMagnitude() < 1e-10f; }
}  // namespace

void Character::SetMovementDirection(float x, float y) {
  // HitAimingModeTrigger reads the latest input, so it is stored before any check can return; a
  // zero input is recorded too.
  _inputDirection = {x, 0, y};
  if (_characterMode != CharacterMode::Running && _characterMode != CharacterMode::Aiming) return;
  if (_waitingForPlayerTurn || IsZero(_inputDirection)) return;
  // Leaving the line takes a clear pull back, more than about 127 degrees from the bricks. With
  // the bricks along (0, 1), input (1, -1) gives -0.71 and starts running, while (2, -1) gives
  // -0.45 and slides along the line.
  if (engine::Dot(_directionToBricks.Normalized(), _inputDirection.Normalized()) < -0.6f) EnterRunningMode();
  if (auto* movement = _characterMovement.Get()) movement->MoveInDirection(_inputDirection.x, _inputDirection.z);
}

void Character::AimTouchMode(float x, float y) {
  if (_characterMode != CharacterMode::Aiming) return;
  AimInDirection({x, 0, y});
}

void Character::Aim(float x, float y) {
  if (_characterMode != CharacterMode::Aiming) return;
  const engine::Vector3 d(x, 0, y);
  // Any backward part ends the aim here, a stricter test than in SetMovementDirection. Running is
  // therefore entered first, since a slight pull back of -0.3 would not switch the mode there.
  if (engine::Dot(_directionToBricks.Normalized(), d.Normalized()) < 0) {
    EnterRunningMode();
    SetMovementDirection(x, y);
    return;
  }
  AimInDirection(d);
}

void Character::AimInDirection(engine::Vector3 direction) {
  // FireProjectiles launches along this stored direction, so it must follow the last aim.
  _aimDirection = direction;
  // A negligible push that turns the character toward the aim.
  if (auto* movement = _characterMovement.Get()) movement->MoveInDirection(direction.x * 0.001f, direction.z * 0.001f);
  auto* guide = _aimingGuide.Get();
  auto* projectiles = _characterProjectiles.Get();
  if (!guide) return;
  // The guide takes raw pointers, so references to destroyed balls are filtered out first.
  std::vector<Projectile*> balls;
  if (projectiles)
    for (const auto& ball : projectiles->EquipedProjectiles())
      if (ball) balls.push_back(ball.Get());
  guide->Aim(direction, _activeAimingTrigger.Get(), balls);
}

// Returns false when the player pulls back far enough to leave the shield, for example y = -0.7,
// and no turn is running. The method doesn't change the mode itself, so the caller has to act on
// the answer.
bool Character::SheildInDirection(float x, float y) {
  if (_characterMode != CharacterMode::Sheilding) return true;
  const auto* game = Config();
  const float speed = game ? game->ShieldMovementSpeed : 4.0f;
  if (auto* movement = _characterMovement.Get()) movement->MoveInDirection(x * speed, 0, engine::Vector3::forward);
  return !(y < -0.5f && !_waitingForPlayerTurn);
}

void Character::FaceDirection(engine::Vector3 direction) {
  auto* movement = _characterMovement.Get();
  if (!movement) return;
  // The start is captured once, so the quarter-second turn blends from a fixed facing rather than
  // from its own last step.
  const engine::Vector3 from = movement->DesiredForward();
  engine::Ref<CharacterMovementDirectional> ref(movement);
  engine::Tween::Float(0, 1, 0.25f, [ref, from, direction](float t) {
    if (auto* m = ref.Get()) m->SetDesiredForward(engine::Lerp(from, direction, t));
  });
}

void Character::MakeCharacterFaceForward() {
  auto* trigger = _activeAimingTrigger.Get();
  if (!trigger) return;
  engine::Vector3 d = trigger->Plane().normal * -1.0f;
  d.y = 0;
  FaceDirection(d);
}

void Character::Reset(engine::Vector3 position, engine::Quaternion rotation) {
  transform().SetPosition(position);
  transform().SetRotation(rotation);
  FaceDirection(rotation * engine::Vector3::forward);
  _characterMode = CharacterMode::Running;
  if (auto* body = _rigidbody.Get()) {
    // Setting the position leaves the body's old motion in place, which would carry the character
    // off its new spot.
    body->SetVelocity(engine::Vector3::zero);
    body->SetAngularVelocity(engine::Vector3::zero);
  }
  if (auto* movement = _characterMovement.Get()) movement->Stop();
  // Without a trigger Update stops holding the character to the old line, and ActiveBoard falls
  // back on the registered board.
  _activeAimingTrigger = nullptr;
  _collected = 0;
  if (auto* guide = _aimingGuide.Get()) guide->ResetAimingGuide();
  if (auto* shield = _shieldCollider.Get()) shield->SetActive(false);
  StopCharacterGameFlowLogic();
  _waitingForPlayerTurn = false;
  // Sent last, so listeners see the character placed and out of any turn.
  OnPlaced.Invoke();
}

void Character::SetCharacterMovementOverride(bool isOverride, CharacterMovementType type) {
  _hasMovementOverride = isOverride;
  _characterMovementType = type;
  // Ending an override puts the character in Running whatever its mode was; starting one leaves
  // the mode alone.
  if (!isOverride) _characterMode = CharacterMode::Running;
}

// ---------------------------------------------------------------- the turn
// The character's half of a battle turn: the volley, the wait for the balls, following the
// first ball back, and handing the turn to the enemies.

namespace {
constexpr float cBallHeight = -0.15f;
}  // namespace

void Character::FireProjectiles() {
  if (_aimDirection.SqrMagnitude() < 1e-10f) {
    engine::Log::Error("Aim direction is zero!");
    return;
  }
  if (auto* guide = _aimingGuide.Get()) guide->ResetAimingGuide();
  if (_characterMode == CharacterMode::Aiming) {
    OnFiredBalls.Invoke();
    auto* guide = _aimingGuide.Get();
    if (guide && guide->CurrentAimingMode() == AimingGuide::AimingMode::HeldAbility) {
      _fireHeldProjectileRoutine = StartRoutine(FireHandHeldProjectileRoutine(_aimDirection));
    } else {
      _fireProjectileInBackpackRoutine = StartRoutine(FireProjectilesInBackpackRoutine(_aimDirection));
      // Runs beside the volley routine: it watches for the first ball to come back and moves the
      // character there, while the other launches the balls and waits for them.
      _moveToFirstBallPositionRoutine = StartRoutine(MoveCharacterToFirstBallPosition());
    }
  }
}

engine::Routine Character::FireProjectilesInBackpackRoutine(engine::Vector3 aimDirection) {
  // From here until the turn ends SetMovementDirection refuses to steer.
  _waitingForPlayerTurn = true;
  _hasFiredBalls = true;
  if (auto* flow = Flow()) flow->BattleTurnBegin();

  auto* backpack = _characterBackPack.Get();
  auto* stack = backpack ? backpack->ProjectileStack() : nullptr;
  // The count is fixed before the first launch, so balls that return to the stack during the
  // volley don't lengthen it.
  const int count = stack ? stack->ItemsInBackPack() : 0;
  std::vector<Projectile*> fired;
  const engine::Vector3 start = transform().position();
  engine::Ref<Projectile> previous;
  _isFiringBalls = true;
  const auto* game = Config();
  const bool newMeta = game && game->NewMetaMode();
  const float spacing = ProjectileSpacing();
  engine::Ref<CharacterFireAttackSkillManager> attacks(
      gameObject().GetComponentInChildren<CharacterFireAttackSkillManager>(true));
  // Skill attacks before the volley are awaited, so no ball leaves until that routine is done.
  if (auto* manager = attacks.Get()) co_await manager->FirePreShotFireAttacks();

  for (int i = 0; i < count; ++i) {
    auto* board = ActiveBoard();
    // An earlier ball may have won the battle already; the rest then stay in the backpack.
    if (board && board->IsBattleComplete()) break;
    stack = backpack ? backpack->ProjectileStack() : nullptr;
    Projectile* ball = !stack    ? nullptr
                       : newMeta ? stack->GetAndRemoveHighestProjectile(fired)
                                 : stack->GetAndRemoveLowestProjectile();
    if (!ball) break;
    ball->transform().SetParent(nullptr, true);
    engine::Vector3 at = start;
    // A later ball starts one spacing behind the one before, not at the character. With a spacing
    // of 1.5 and a unit aim along z, a ball now at z 4 puts the next at 2.5. If that ball is gone,
    // the launch falls back on the start position.
    if (auto* last = previous.Get()) at = last->transform().position() - aimDirection * spacing;
    at.y = cBallHeight;
    ball->transform().SetPosition(at);
    ball->FireInDirection(aimDirection, previous.Get());
    fired.push_back(ball);
    previous = ball;
    Battle::PlaySound("FireBall", static_cast<int>(fired.size()));
    // Launches are spaced by distance, so a sped-up volley launches faster.
    while (true) {
      auto* b = previous.Get();
      if (!b) break;
      // The distance is measured before the frame wait, so even a ball already far enough costs
      // one frame. A ball destroyed in flight ends the wait through `previous`.
      const float distance = (b->transform().position() - transform().position()).Magnitude();
      co_await engine::NextFrame();
      if (distance >= spacing) break;
    }
  }
  if (auto* manager = attacks.Get()) co_await manager->FirePostShotFireAttacks();

  // This releases MoveCharacterToFirstBallPosition, which waits on the flag before it moves the
  // character.
  _isFiringBalls = false;
  MakeCharacterFaceForward();
  // A leftover wait is stopped first so that two of them can't both drive the time scale.
  if (_waitForBallsToReturnRoutine.IsRunning()) StopRoutine(_waitForBallsToReturnRoutine);
  _waitForBallsToReturnRoutine = StartRoutine(WaitForBallsToReturn());
  while (_waitForBallsToReturnRoutine.IsRunning()) co_await engine::NextFrame();
  if (auto* projectiles = _characterProjectiles.Get()) projectiles->BallsReturned();

  // Without turn-based play there is no enemy turn to wait for, so steering is given back here.
  if (!game || !game->TurnBased) {
    _waitingForPlayerTurn = false;
    EnterWaitMode();
    _fireProjectileInBackpackRoutine.Reset();
    co_return;
  }
  // The character's side takes its turn while the battle goes on with something to hit.
  if (auto* board = ActiveBoard(); board && !board->CompleteCheck())
    if (auto* flow = Flow(); flow && flow->HasAliveDamageablesInsideSection(*board)) VolleyReturned();
  co_await engine::WaitForEndOfFrame();
  _waitForTurnRoutine = StartRoutine(WaitForGameTurnEndRoutine());
  EnterWaitMode();
  _fireProjectileInBackpackRoutine.Reset();
}

// Fires the one held ball in place of the volley. The shot doesn't wait for the ball to come back
// and doesn't start WaitForGameTurnEndRoutine, so while the battle goes on the player aims again
// shortly after it.
engine::Routine Character::FireHandHeldProjectileRoutine(engine::Vector3 aimDirection) {
  _waitingForPlayerTurn = _hasFiredBalls = _firingHeldProjectile = true;
  co_await engine::WaitForSeconds(0.6f);
  if (auto* flow = Flow()) flow->BattleTurnBegin();
  _isFiringBalls = true;
  auto* projectiles = _characterProjectiles.Get();
  engine::Ref<Projectile> held(projectiles ? projectiles->HandHeldProjectile() : nullptr);
  if (auto* ball = held.Get()) {
    ball->transform().SetParent(nullptr, true);
    const engine::Vector3 p = transform().position();
    ball->transform().SetPosition({p.x, 0.1f, p.z});
    ball->FireInDirection(aimDirection, nullptr);
    Battle::PlaySound("FireBall", 1);
    Battle::PlaySound("LaunchMegaBomb");
    const float spacing = ProjectileSpacing();
    // The same spacing wait as in the volley, ended early if the ball is gone.
    while (auto* b = held.Get()) {
      const float distance = (b->transform().position() - transform().position()).Magnitude();
      co_await engine::NextFrame();
      if (distance >= spacing) break;
    }
  } else {
    engine::Log::Error("[Character does not seem to be holding a projectile to fire!]");
  }
  MakeCharacterFaceForward();
  _hasFiredBalls = _isFiringBalls = _firingHeldProjectile = false;
  if (auto* guide = _aimingGuide.Get()) guide->SetAimingMode(AimingGuide::AimingMode::StandardProjectiles);
  auto* board = ActiveBoard();
  if (!board || !board->IsBattleComplete()) {
    EnterWaitMode();
    co_await engine::WaitForSeconds(0.1f);
    if (auto* trigger = _activeAimingTrigger.Get()) EnterAimingMode(trigger->Plane().normal * -1.0f);
    _waitingForPlayerTurn = false;
  } else {
    EnterRunningMode();
    if (projectiles) projectiles->ReturnProjectilesToPlayer();
    _waitingForPlayerTurn = false;
  }
  _fireHeldProjectileRoutine.Reset();
}

// Speeds time up while a volley drags on: nothing is added in the first 5 s, nor while over 40% of
// the balls move and one has hit within 2.5 s. With 2 of 10 balls moving after 6 s and the last
// hit 3 s ago, the result is 0.8 * 4 + 1 = 4.2; a hit 1 s ago halves the extra and gives 2.6.
float Character::WaitTimeMultiplier(float secondsSinceVolley, int ballsMoving) const {
  auto* projectiles = _characterProjectiles.Get();
  const size_t equipped = projectiles ? projectiles->EquipedProjectiles().size() : 0;
  if (equipped == 0) return 1;
  const float f = static_cast<float>(ballsMoving) / static_cast<float>(equipped);
  const float sinceHit = projectiles->TimeSinceLastProjectileHit();
  const float base = secondsSinceVolley > 5 ? (1 - f) * 4 : 0;
  float value = 0;
  if (!(f > 0.4f && sinceHit < 2.5f)) value = sinceHit < 2 ? base * 0.5f : base;
  // The caller counts spawned balls as moving, but they aren't in `equipped`, so the share can
  // pass 1 and the extra turn negative: 12 moving of 10 gives -0.8, raised to 0 here.
  return std::max(value, 0.0f) + 1;
}

engine::Routine Character::WaitForBallsToReturn() {
  // The board is fixed for the whole wait, so a change of the active board doesn't alter what ends
  // it.
  engine::Ref<BattleBoard> board(ActiveBoard());
  const float start = engine::Time::time();
  bool moving = true;
  auto battleOver = [&] {
    auto* b = board.Get();
    return b && b->IsBattleComplete();
  };
  while (moving && !battleOver() && Alive()) {
    auto* projectiles = _characterProjectiles.Get();
    int travelling = 0;
    if (projectiles) {
      for (const auto& ball : projectiles->EquipedProjectiles())
        if (ball && ball->IsTraveling()) ++travelling;
      travelling += static_cast<int>(projectiles->SpawnedProjectilesInPlay().size());
    }
    if (auto* flow = Flow()) flow->SetTimeScale(WaitTimeMultiplier(engine::Time::time() - start, travelling));
    if (travelling <= 0) moving = false;
    auto* flow = Flow();
    // When nothing is alive inside the section but something still is outside it, the balls have
    // no target left in play and are called back early.
    if (projectiles && board && flow && !flow->HasAliveDamageablesInsideSection(*board) &&
        flow->HasAliveDamageablesOutsideSection(*board))
      projectiles->ReturnProjectilesToPlayer();
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
  _hasFiredBalls = false;
  // The loop may end at a raised speed, so normal time is restored for the rest of the turn.
  if (auto* flow = Flow()) flow->SetTimeScale(1);
  _waitForBallsToReturnRoutine.Reset();
}

engine::Routine Character::MoveCharacterToFirstBallPosition() {
  engine::Ref<BattleBoard> board(ActiveBoard());
  engine::Ref<Projectile> chosen;
  while (true) {
    auto* b = board.Get();
    if (!Alive() || (b && b->CompleteCheck())) break;
    if (auto* projectiles = _characterProjectiles.Get()) {
      for (const auto& ref : projectiles->EquipedProjectiles()) {
        Projectile* ball = ref.Get();
        if (!ball || !ball->CanCollect() || !ball->CrossedBackOverLine()) continue;
        if (!chosen) {
          // The first candidate must have been fired over 0.1 s ago, so a ball that has just been
          // launched isn't taken for a returning one.
          if (ball->TimeSinceFired() > 0.1f) chosen = ball;
        } else if (ball->TimeSinceCrossedLine() > chosen->TimeSinceCrossedLine()) {
          // The longest time since crossing marks the ball that came back first: 0.3 s wins over
          // 0.1 s.
          chosen = ball;
        }
      }
    }
    // The volley measures its launch spacing from the character's position, so the character stays
    // put until the last launch is done.
    if (chosen) {
      while (_isFiringBalls) co_await engine::NextFrame();
      if (auto* ball = chosen.Get()) MoveToPointOnLine(ball->ReturnPositionOnLine());
      co_await engine::NextFrame();
      break;
    }
    co_await engine::NextFrame();
  }
  _moveToFirstBallPositionRoutine.Reset();
}

void Character::MoveToPointOnLine(engine::Vector3 point) {
  _movingOnLine = true;
  const engine::Vector3 from = transform().position();
  // The character keeps its own height; the ball's is ignored.
  const engine::Vector3 to(point.x, from.y, point.z);
  const float distance = (to - from).Magnitude();
  const auto* player = Player();
  const float speed = player && player->MoveToPositionSpeed > 0 ? player->MoveToPositionSpeed : 3.0f;
  // An earlier slide would go on writing the position along with the new one.
  engine::Tween::KillById(cMoveOnLineTweenID);
  engine::Ref<Character> self(this);
  // The duration follows from the distance, so long and short slides have the same average speed:
  // 6 units at 3 per second take 2 s.
  engine::Tween::Float(0, 1, distance / speed,
                       [self, from, to](float t) {
                         if (auto* c = self.Get())
                           c->transform().SetPosition(engine::Lerp(from, to, std::clamp(t, 0.0f, 1.0f)));
                       })
      .SetEase(engine::Ease::InOutSine)
      .SetId(cMoveOnLineTweenID)
      .OnComplete([self] {
        if (auto* c = self.Get()) c->_movingOnLine = false;
      });
}

bool Character::PartsDoingTurnRoutine() const {
  for (const auto& part : _parts)
    if (auto* p = part.Get(); p && p->DoingTurnRoutine()) return true;
  return false;
}

engine::Routine Character::WaitForGameTurnEndRoutine() {
  // The caller enters Waiting right after starting this routine; the frame's wait keeps that from
  // overwriting the aiming mode set further down.
  co_await engine::NextFrame();
  engine::Ref<BattleBoard> board(ActiveBoard());
  // The companions' side of the turn first. Each attack ends on its own; the cap only
  // keeps a broken one from holding the battle.
  for (const float since = engine::Time::time(); PartsDoingTurnRoutine();) {
    if (engine::Time::time() - since >= cCompanionTurnCapSeconds) {
      engine::Log::Error("[Character] The companions' turn outlasted its cap; the enemies' turn goes on");
      break;
    }
    co_await engine::WaitForSeconds(0.1f);
  }
  auto* flow = Flow();
  if (flow && board) flow->EnemyTurnBegin(*board);
  // Bounded by the turn's cap, as every wait of the turn is.
  const float start = engine::Time::time();
  // The flow is fetched again on every pass because it may go away between waits; without a flow
  // or board the loop ends.
  while (board && (flow = Flow()) && flow->BricksAreDoingSpecialRoutine(*board)) {
    if (engine::Time::time() - start >= 6.0f) {
      engine::Log::Error("[Character] The bricks' special routines outlasted 6 s before the enemy turn; going on");
      break;
    }
    co_await engine::WaitForSeconds(0.1f);
  }
  auto* b = board.Get();
  // With no board or a won battle there is no enemy turn to run, so the balls just come home.
  if (!b || b->IsBattleComplete()) {
    if (auto* projectiles = _characterProjectiles.Get()) projectiles->ReturnProjectilesToPlayer();
  } else {
    // Aiming is entered before the enemies act, but `_waitingForPlayerTurn` stays set until the
    // flow reports the turn over, so SetMovementDirection still refuses to steer.
    if (auto* trigger = _activeAimingTrigger.Get()) EnterAimingMode(trigger->Plane().normal * -1.0f);
    if ((flow = Flow())) {
      flow->StartGameTurn(*b, 1);
      while ((flow = Flow()) && flow->GameTurnRunning()) co_await engine::NextFrame();
    }
  }
  _waitingForPlayerTurn = false;
  _waitForTurnRoutine.Reset();
}

void Character::StopFiringIfDoingFiringRoutine() {
  // Once the volley routine has handed over, the end of the turn is already under way and must not
  // be started a second time.
  if (!_fireProjectileInBackpackRoutine.IsRunning()) return;
  _hasFiredBalls = _isFiringBalls = false;
  StopRoutine(_fireProjectileInBackpackRoutine);
  _fireProjectileInBackpackRoutine.Reset();
  MakeCharacterFaceForward();
  EnterWaitMode();
  if (_waitForTurnRoutine.IsRunning()) StopRoutine(_waitForTurnRoutine);
  // Cutting the volley short still goes on to the usual end of the turn, with the enemies' side
  // after it.
  _waitForTurnRoutine = StartRoutine(WaitForGameTurnEndRoutine());
}

// A new turn routine must be added to this list, or death and a reset would leave it running.
void Character::StopTurnRoutines() {
  for (auto* handle : {&_waitForTurnRoutine, &_fireProjectileInBackpackRoutine, &_fireHeldProjectileRoutine,
                       &_waitForBallsToReturnRoutine, &_moveToFirstBallPositionRoutine}) {
    if (handle->IsRunning()) StopRoutine(*handle);
    handle->Reset();
  }
}

void Character::StopCharacterGameFlowLogic() {
  StopTurnRoutines();
  // Cleared by hand because a stopped routine doesn't reach the lines that would reset its flags.
  _waitingForPlayerTurn = _hasFiredBalls = _isFiringBalls = _firingHeldProjectile = false;
  _characterMode = CharacterMode::Running;
}

engine::Vector3 Character::Velocity() const {
  const engine::Rigidbody* body = _rigidbody.Get();
  return body ? body->velocity() : engine::Vector3::zero;
}

}  // namespace Quenzo
