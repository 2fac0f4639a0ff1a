/*
 * Runs an enemy's life on a level board, or as an ally of the player. Init fills it once from its
 * data record, sets its health and starts its behaviour graph; after that the game's calls reach
 * the graph as named events. Damage stuns a survivor, while death ends the stun, lets go of
 * carried things, reports itself and then hands over to the base class. The transform holds the
 * feet, half a unit below the cell's centre, and Update keeps whole-cell bounds in step with it.
 * The animated kind builds on these steps with a model, shield, health bar, ragdoll and a fade
 * that ends in removal.
 */
#include "enemies/Enemy.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "analytics/AnalyticsService.h"
#include "combat/AimingTrigger.h"
#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CustomProjectile.h"
#include "combat/DamageableMaterialUtils.h"
#include "combat/GameFlow.h"
#include "combat/HealthBarUI.h"
#include "combat/HealthBars.h"
#include "combat/PlayerController.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "config/PrefabsConfig.h"
#include "config/QuestConfig.h"
#include "config/ResourceConfig.h"
#include "enemies/EnemyAnimationClips.h"
#include "enemies/EnemyAttack.h"
#include "enemies/EnemyGraphs.h"
#include "enemies/EnemyMovementTools.h"
#include "enemies/EnemyShield.h"
#include "enemies/EnemyStunStars.h"
#include "enemies/EnemySummonedBricks.h"
#include "enemies/kinds/EnemyRagdoll.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "level/generation/Level.h"
#include "level/objects/Brick.h"
#include "level/objects/BrickServices.h"
#include "level/objects/Dropper.h"
#include "level/sections/GridBox.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"
#include "platform/behaviour/BehaviourGraph.h"
#include "platform/pathfinding/PathFollower.h"

namespace Quenzo {

namespace {

// Counted from the last SetAsMarkedForKill call, not from the first, so a mark lasts as long as
// the aim line keeps renewing it.
constexpr float cUnmarkAfterSeconds = 0.5f;
// Compared with the world height of the transform, while cells and bounds use local positions.
constexpr float cBelowSectionHeight = -3.0f;

// The pale spirit look of an ally, one material per name.
std::shared_ptr<engine::Material> FriendMaterial(const std::string& name) {
  // The cache lives as long as the program, and allies with the same material name share one
  // object: recolouring it for one ally recolours them all.
  static std::map<std::string, std::shared_ptr<engine::Material>> materials;
  auto& material = materials[name];
  if (!material) {
    material = std::make_shared<engine::Material>(nullptr, name);
    material->SetColor({0.55f, 0.85f, 1.0f, 1});
  }
  return material;
}

// The horizontal direction with length 1, or exactly zero when almost nothing horizontal is left.
// Callers compare the result with zero, so the short case must not return a tiny vector. Example:
// (3, 7, 4) becomes (3, 0, 4), has length 5 and gives (0.6, 0, 0.8).
engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0;
  const float length = v.Magnitude();
  return length <= 1e-5f ? engine::Vector3::zero : v / length;
}

}  // namespace

// Null when the enemy has no board or the board carries no section, so callers test the result
// before using it.
LevelSection* Enemy::Section() const {
  auto* board = Board();
  return board ? board->GetComponent<LevelSection>() : nullptr;
}

// Not normalised again after the height is dropped: the length is 1 only while the enemy stands
// upright.
engine::Vector3 Enemy::FlatFacingDirection() const {
  engine::Vector3 f = transform().forward();
  f.y = 0;
  return f;
}

// ---------------------------------------------------------------- set-up

void Enemy::Init(const Quenzo::EnemyData& data, LevelSection* section) {
  // The base set-up runs on every call, while everything below the guard runs once. A later call
  // with other data therefore leaves level, size, health and graph as they are.
  Hittable::Init(section);
  if (_enemyInitialized) return;
  _enemyInitialized = true;
  _enemyLevel = data.EnemyLevel;
  _size = data.Size;
  transform().SetLocalScale({_size, _size, _size});
  _enemyData = data;
  _isStationary = data.IsStationary;
  // An attack that was already assigned is kept; the component search is only a fallback.
  if (!_mainAttack) _mainAttack = GetComponent<EnemyAttack>();
  const int health = _enemyConfig ? _enemyConfig->StartingHealthForLevel(_enemyLevel) : _startingHealth;
  SetHealth(static_cast<float>(health), health);
  // An absent ID and an empty one both mean no drop. This test is also what allows the optional to
  // be dereferenced in the block below.
  if (data.DropsResource && !data.DropResourceID.value_or("").empty()) {
    _dropsResource = true;
    _resourceCountToDrop = data.ResourceCountToDrop;
    auto* finder = ConfigFinder::Instance();
    auto* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
    _dropResourceConfig = spawnables ? spawnables->GetResourceFromID(*data.DropResourceID) : nullptr;
    if (!_dropResourceConfig)
      engine::Log::Error("LevelConstructor: Could not find the ResourceConfig with the ID '" + *data.DropResourceID +
                         "'");
  }
  // Comes last because it restarts the graph, which should find level, size and health already
  // filled in.
  SetupFSM();
}

// Uses a graph the enemy already holds or has among its children, and otherwise creates one from
// the configuration. The choice between the ally's and the enemy's graph reads _isFriend, so that
// flag must be set before Init. Without any graph the enemy still exists, but its events go
// nowhere.
void Enemy::SetupFSM() {
  if (!_behaviourGraph) _behaviourGraph = GetComponentInChildren<platform::BehaviourGraph>(true);
  if (!_behaviourGraph) {
    engine::GameObject* graph = nullptr;
    const engine::TemplateRef* prefab = nullptr;
    if (_enemyConfig) prefab = _isFriend ? &_enemyConfig->FriendFSMPrefab : &_enemyConfig->DefaultFSMPrefab;
    if (prefab && !prefab->empty())
      graph = prefab->Instantiate(&transform());
    else
      engine::Log::Error("Enemy " + name() + " has no FSM");
    _behaviourGraph = graph ? graph->GetComponent<platform::BehaviourGraph>() : nullptr;
  }
  if (!_behaviourGraph) {
    engine::Log::Error("Not FSM found for enemy '" + name() + "'");
    return;
  }
  _behaviourGraph->Restart();
}

// Init must run first: the positioning step takes the scale from _size, which Init fills.
void Enemy::InitOnBoard(const Quenzo::EnemyData& data, LevelSection& section) {
  Init(data, &section);
  PositionEnemyAtStartPosition(data, section);
}

// Also replaces the stored data record, which RecordFromSelf later starts from. The call that
// parks the enemy names Hittable explicitly, so the overrides, which register the enemy with the
// section and hide its model, do not run here.
void Enemy::PositionEnemyAtStartPosition(const Quenzo::EnemyData& data, LevelSection& section) {
  if (!_initialized) Hittable::Init(&section);
  _enemyData = data;
  const engine::Vector3 cell = data.GridPosition;
  // Cell (3, 1, 4) puts the feet at (3, 0.5, 4). RefreshBounds turns that back into level 1, since
  // floor(0.5 + 0.5) is 1.
  transform().SetLocalPosition({cell.x, cell.y - 0.5f, cell.z});
  RefreshBounds();
  transform().SetLocalEulerAngles(data.Rotation);
  transform().SetLocalScale({_size, _size, _size});
  // Parked beyond the far edge; the section gives it its waiting slot once it has laid out
  // its waiting rows.
  if (section._isPlaying && cell.z >= static_cast<float>(section.GridSize().y)) Hittable::SetOutsideLevelSection();
  _isReady = true;
}

// Starts from the stored record, so fields not rewritten here, such as the ID of the dropped
// resource, survive. The live state then overwrites the rest.
Quenzo::EnemyData Enemy::RecordFromSelf() const {
  Quenzo::EnemyData data = _enemyData;
  if (_enemyConfig) data.ID = _enemyConfig->ID;
  data.EnemyLevel = _enemyLevel;
  data.IsStationary = _isStationary;
  // One axis is enough, because set-up scales all three axes by the same size.
  data.Size = transform().localScale().x;
  engine::Vector3 p = transform().localPosition();
  // Positions snap to whole numbers unless the configuration asks to keep fractions; an enemy
  // without a configuration is rounded too.
  if (!_enemyConfig || _enemyConfig->RoundPositionOnSave)
    p = {static_cast<float>(engine::Mathf::RoundToInt(p.x)), static_cast<float>(engine::Mathf::RoundToInt(p.y)),
         static_cast<float>(engine::Mathf::RoundToInt(p.z))};
  data.GridPosition = p;
  data.Rotation = transform().localEulerAngles();
  data.DropsResource = _dropsResource;
  data.ResourceCountToDrop = _resourceCountToDrop;
  return data;
}

// The order matters: the ally flag first, then the set-up that reads it, then the move to the
// player. The section passed on is null, so code reached from here must cope without one.
void Enemy::InitAsFriend(const EquipableSkillElementConfig& config) {
  auto* players = Service<PlayerController>::Get();
  Character* character = players ? players->Character() : nullptr;
  _friendCharacter = character;
  // Before the set-up: its graph and its movement tools are the ally's.
  _isFriend = true;
  Init(RecordFromSelf(), nullptr);
  if (character) TeleportToCharacter(*character);
  // Our levels have no floor under the roads for a falling body: an ally keeps the
  // template's body and walks on its agent, like every enemy.
  if (auto* tools = GetComponent<EnemyMovementTools>())
    tools->ToggleRunOrWalkSpeed(EnemyMovementTools::MovementType::Running);
  _friendEquipableSkillConfig = config.FriendElement();
  gameObject().SetLayer(engine::LayerMask::NameToLayer("FriendAI"));
  _isReady = true;
  engine::Log::Info("[Enemy] '" + _name + "' fights for the player");
  // The trigger counts only while the character is aiming. The battle starts at once only if that
  // trigger's board still has living damageables; otherwise no battle event is sent here.
  AimingTrigger* trigger =
      character && character->GetCharacterMode() == CharacterMode::Aiming ? character->ActiveAimingTrigger() : nullptr;
  BattleBoard* board = trigger ? trigger->Board() : nullptr;
  auto* flow = Service<GameFlow>::Get();
  if (board && flow && flow->HasAliveDamageablesInsideSection(*board)) BattleBegin();
}

void Enemy::TeleportToCharacter(Quenzo::Character& character) {
  // Dropping the height of a point on the unit sphere gives a spot anywhere within 2 units of the
  // character, not always at that distance. Example: (0.6, 0.8, 0) gives an offset of (1.2, 0, 0).
  const engine::Vector3 u = engine::Random::onUnitSphere();
  // The old path belongs to the place being left; dropped first, it cannot lead the agent back
  // there.
  if (auto* ai = AI()) ai->SetPath(nullptr);
  transform().SetPosition(character.transform().position() + engine::Vector3(2 * u.x, 0, 2 * u.z));
}

void Enemy::KillVelocity() {
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(engine::Vector3::zero);
    body->SetAngularVelocity(engine::Vector3::zero);
  }
}

// ---------------------------------------------------------------- damage, stun and death

float Enemy::AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                       bool isCriticalHit) {
  // A dead enemy takes nothing and shows no hit marker, and the player's damage count stays as it
  // is.
  if (!Alive()) return 0;
  const float dealt = Damageable::AddDamage(damageAmount, damageType, stateParams, isCriticalHit);
  // The marker shows the damage asked for, while the player's count below adds the damage the base
  // class reports as dealt. The two can differ.
  if (auto* markers = Service<HitMarkers>::Get())
    markers->ShowHitMarker(*this, damageAmount, isCriticalHit, damageType);
  if (auto* controller = _playerController.Get())
    if (auto* character = controller->Character())
      if (auto* projectiles = character->CharacterProjectiles()) projectiles->IncrementDamageDelt(dealt);
  // Tested again because the damage just applied may have killed the enemy.
  if (Alive()) Stun();
  return dealt;
}

// A new hit replaces the running routine, so the stun lasts its full time from the latest hit.
// With a stun of 1 second and hits at 0 and 0.6, it ends at 1.6. Stars already shown stay and are
// used again.
void Enemy::Stun() {
  if (!Alive()) return;
  if (_stunnedCoroutine) StopRoutine(_stunnedCoroutine);
  _stunnedCoroutine = StartRoutine(StunRoutine());
}

engine::Routine Enemy::StunRoutine() {
  _isStunned = true;
  ShowStunStars();
  const auto* game = ConfigFinder::Game();
  co_await engine::WaitForSeconds(game ? game->EnemyStunTime : 1.0f);
  EndStun();
}

// Ends a stun early, for death or for the start of a turn. It may be called with no stun running:
// there is then no routine to stop and no stars to give back.
void Enemy::FinishStun() {
  // Its routine goes with it: left running, it would end a later stun early.
  if (_stunnedCoroutine.IsRunning()) StopRoutine(_stunnedCoroutine);
  EndStun();
}

// The stars are only a look: without a point to hang them on or a template to spawn, the stun goes
// on unseen.
void Enemy::ShowStunStars() {
  engine::Transform* point = _stunPositionTransform.Get();
  if (!point) return;
  engine::ParticleSystem* stars = _stunnedParticle.Get();
  if (!stars) {
    const auto* finder = ConfigFinder::Instance();
    const PrefabsConfig* prefabs = finder ? finder->PrefabsConfig() : nullptr;
    if (!prefabs || prefabs->EnemyStunStarsVFX.empty()) return;
    // Has to come before the spawn, which asks the pool for the stars by this same name.
    EnemyStunStars::RegisterTemplate(prefabs->EnemyStunStarsVFX.name);
    engine::GameObject* go = engine::ObjectPool::Instance().Spawn(prefabs->EnemyStunStarsVFX.name, point);
    stars = go ? go->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!stars) {
      // An object without a particle system is of no use here, but it still goes back to the pool
      // instead of staying attached to the enemy.
      if (go) engine::ObjectPool::Instance().Despawn(go);
      return;
    }
    _stunnedParticle = stars;
  } else if (!stars->isPlaying()) {
    stars->Play();
  }
  // Runs for new and kept stars alike. A pooled object may still carry the parent and pose of its
  // last use, so all of it is set again.
  engine::Transform& t = stars->transform();
  t.SetParent(point, false);
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalScale({0.8f, 0.8f, 0.8f});
  t.SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
}

// The reference is cleared along with the despawn, because the pool may hand the same stars to
// another enemy. The handle is only reset, not stopped, since StunRoutine itself ends through
// here.
void Enemy::EndStun() {
  if (engine::ParticleSystem* stars = _stunnedParticle.Get())
    engine::ObjectPool::Instance().Despawn(&stars->gameObject());
  _stunnedParticle = nullptr;
  _stunnedCoroutine.Reset();
  _isStunned = false;
}

// Does not test Alive() itself; BelowSectionCheck and Squash do so before they call it.
void Enemy::Kill() {
  // The graph hears of the death before anything else changes.
  SendEvent("KILLED");
  FinishStun();
  // Carried things and summoned bricks are dealt with before the base class completes the death.
  if (CarryingDamageables()) DropCarriedDamagables();
  EnemySummonedBricks::KillSummonedBricksOf(*this);
  if (_dropsResource) DropResource();
  auto* section = Section();
  AnalyticsService::TrackEnemyKilled(_enemyConfig ? _enemyConfig->ID : _enemyData.ID.value_or(""),
                                     section ? section->UniqueID() : "null", section ? section->CurrentTurn() : 0);
  Hittable::Kill();
  // GameFlow hears last, when the base class has already finished the death.
  if (auto* flow = Service<GameFlow>::Get()) flow->EnemyKilled(*this);
}

// Drops only health, and only while the player's character is below full health. Other resource
// types end here without a message, and the new meta mode drops nothing at all.
void Enemy::DropResource() {
  const auto* game = ConfigFinder::Game();
  if (game && game->NewMetaMode()) return;
  if (!_dropResourceConfig) {
    engine::Log::Error("Unknown resource id to drop '" + _enemyData.DropResourceID.value_or("") + "'");
    return;
  }
  if (_dropResourceConfig->ResourceConfigType != ResourceConfig::ResourceType::Health) return;
  auto* controller = _playerController.Get();
  Character* character = controller ? controller->Character() : nullptr;
  if (!character || character->Health() == character->MaxHealth()) return;
  if (auto* dropper = Service<Dropper>::Get())
    dropper->SpawnAndDropWorldResourceFromEnemy(transform(), _dropResourceConfig, _resourceCountToDrop, true, 2);
  auto* section = Section();
  AnalyticsService::TrackEnemyDrop(_enemyConfig ? _enemyConfig->ID : _enemyData.ID.value_or(""),
                                   _dropResourceConfig->UniqueID, _resourceCountToDrop,
                                   section ? section->UniqueID() : "null");
}

void Enemy::SendGraphEvent(const char* event) {
  if (platform::BehaviourGraph* graph = BehaviourGraph()) graph->SendEvent(event);
}

// This kind has no fade, so removal and completion both happen within the call. The completion may
// be empty.
void Enemy::LeaveBoardAfterDeath(const std::function<void()>& completion) {
  Removed();
  if (completion) completion();
}

void Enemy::Removed() {
  // Names the base version on purpose: an enemy removed while alive sends no KILLED event, drops
  // nothing, and is not reported to analytics or GameFlow as a kill.
  if (Alive()) Hittable::Kill();
  gameObject().SetActive(false);
  Damageable::Removed();
}

// ---------------------------------------------------------------- the game's events

void Enemy::SendEvent(const std::string& name) {
  if (auto* graph = _behaviourGraph.Get()) graph->SendEvent(name);
}

// Catches enemies that fell off the board. Those waiting outside the section are exempt. It can
// kill, so callers test Alive() again before sending their own event.
void Enemy::BelowSectionCheck() {
  if (Alive() && !_isOutsideSection && transform().position().y < cBelowSectionHeight) Kill();
}

void Enemy::BattleBegin() {
  if (!Alive()) return;
  BelowSectionCheck();
  if (Alive()) SendEvent("BATTLE BEGIN");
}

void Enemy::BattleComplete() {
  if (Alive()) SendEvent("BATTLE COMPLETE");
}

void Enemy::GraphFriendTurnBegin() { SendEvent("FRIEND TURN BEGIN"); }

void Enemy::ResetFSM() {
  if (Alive()) SendEvent("RESET");
}

void Enemy::EnemyTurnStart() {
  BelowSectionCheck();
  // The stun ends before the event goes out, so the graph starts its turn with a free enemy. If
  // the check above killed it, Kill has already cleared the stun.
  if (_isStunned) FinishStun();
  if (Alive()) SendEvent("ENEMY TURN START");
}

void Enemy::EnemyLateTurn() {
  BelowSectionCheck();
  if (_isStunned) FinishStun();
  if (Alive()) SendEvent("ENEMY LATE TURN START");
}

void Enemy::PlayerEnteredAimMode() {
  // Stays false until balls are fired, and decides whether a mark that runs out is reported to the
  // graph.
  _ballsFiredThisAim = false;
  if (Alive()) SendEvent("PLAYER ENTERED AIM MODE");
}

void Enemy::PlayerFiredBalls() {
  _ballsFiredThisAim = true;
  if (Alive()) SendEvent("PLAYER FIRED BALLS");
}

void Enemy::RefreshPathFindingFSM() {
  // Without movement tools there is never a path to follow.
  if (Alive() && HasMovementTools()) SendEvent("REFRESH PATHFINDING");
}

void Enemy::SetAsMarkedForKill(int /*bounceCount*/, engine::Vector3 markedDirection) {
  _markedDirection = markedDirection;
  // Renewed on every call, even for an enemy already marked. Marked at 10.0 and again at 10.2, it
  // loses the mark in the first Update at or after 10.7.
  _timeOfLastMarkedForKill = engine::Time::time();
  _frameOfLastMarkedForKill = engine::Time::frameCount();
  // The graph hears of a mark once, not on every frame the aim line rests on the enemy.
  if (_isMarkedForKill) return;
  if (Alive()) SendEvent("MARKED BY AIMLINE");
  _isMarkedForKill = true;
}

void Enemy::UnmarkedForKill() {
  _isMarkedForKill = false;
  // Once the balls are away the mark runs out silently, so the graph is not told that the aim line
  // moved off.
  if (!_ballsFiredThisAim && Alive()) SendEvent("UNMARKED BY AIMLINE");
}

void Enemy::Update() {
  if (_isMarkedForKill && TimeSinceMarkedForKill() >= cUnmarkAfterSeconds) UnmarkedForKill();
  // Walking and tweens move the transform without telling the bounds, so they are worked out again
  // every frame.
  RefreshBounds();
}

void Enemy::RefreshBounds() {
  // The pivot stands on the floor of its cell, half a level below the cell's centre.
  const engine::Vector3 p = transform().localPosition();
  // The height uses floor because a plain cast rounds towards zero: feet at -0.7 give floor(-0.2)
  // = -1, where a cast would give 0.
  _damageableBounds.position = {engine::Mathf::RoundToInt(p.x), static_cast<int>(std::floor(p.y + 0.5f)),
                                engine::Mathf::RoundToInt(p.z)};
  // One cell, whatever the enemy's scale.
  _damageableBounds.size = {1, 1, 1};
}

// ---------------------------------------------------------------- board life

void Enemy::SetOutsideLevelSection() {
  Hittable::SetOutsideLevelSection();
  if (auto* section = Section()) section->AddDamageableOutsideLevelSection(*this);
}

void Enemy::SpawnIntoLevelSection(SpawnMode spawnMode, engine::Vector3Int cell, bool hasSpawnEffect) {
  Hittable::SpawnIntoLevelSection(spawnMode, cell, hasSpawnEffect);
  // Feet on the floor of the cell's level.
  transform().SetLocalPosition(
      {static_cast<float>(cell.x), static_cast<float>(cell.y) - 0.5f, static_cast<float>(cell.z)});
  RefreshBounds();
  auto* section = Section();
  if (auto* enemies = section ? section->Enemies() : nullptr) enemies->AddEnemy(*this);
  if (auto* trigger = section ? section->GetAimingTrigger() : nullptr) {
    // Turns the enemy towards the aiming trigger, in the horizontal plane only. Standing exactly
    // on it leaves no direction to look in, so the rotation is then kept.
    const engine::Vector3 d = Flat(trigger->transform().position() - transform().position());
    if (d != engine::Vector3::zero) transform().SetRotation(engine::Quaternion::LookRotation(d));
  }
  SendEvent("REFRESH PATHFINDING");
}

int Enemy::ExperienceWorth(const PlayerConfig& player) const {
  if (!_enemyConfig) return 0;
  return _enemyConfig->IsBoss ? player.BossXP : player.EnemyXP;
}

void Enemy::StartedCarrying() {
  auto* board = Board();
  if (auto* c = Collider(); board && c) board->ScanPathfindingWithin(c->bounds());
  gameObject().SetLayer(_initialLayerMask);
}

void Enemy::GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                          engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) {
  // The enemy fills its cell: a ball bounces off the cell's face it meets, as off a brick.
  // Off the round body itself a ball could be sent straight along a row, between the side
  // walls, and never come back.
  const bool xMeets = normal.x * hitDirection.x < 0, zMeets = normal.z * hitDirection.z < 0;
  // Stays the real normal if the ball moves towards neither face.
  engine::Vector3 face = normal;
  // A face counts only if the ball moves towards it; if both do, the larger part of the normal
  // wins and a tie goes to x. With normal (0.6, 0, -0.8) and direction (-0.6, 0, 0.8) both are met
  // and z is larger, so the face is (0, 0, -1). With direction (0.1, 0, 1) and normal (0.8, 0,
  // -0.6) only z is met, so it wins although x is larger.
  if (xMeets && (!zMeets || std::abs(normal.x) >= std::abs(normal.z)))
    face = {normal.x > 0 ? 1.0f : -1.0f, 0, 0};
  else if (zMeets)
    face = {0, 0, normal.z > 0 ? 1.0f : -1.0f};
  Hittable::GetBounceData(record, projectile, hitPosition, hitDirection, face, isAimingTrigger);
}

void Enemy::OfferHitToBallKind(CustomProjectile& kind, engine::Vector3 direction) { kind.HitEnemy(*this, direction); }

void Enemy::MoveEnemyToRolledPosition(int rollCount, Brick& brick) {
  // Stays set until the tween below completes, so the landing can be told from ordinary standing.
  _landingFromRolling = true;
  const engine::BoundsInt box = brick.GetRolledBrickBoundsInt(rollCount);
  const engine::Vector3 p = transform().localPosition();
  const engine::Vector3 to(static_cast<float>(static_cast<int>(p.x)),
                           static_cast<float>(box.position.y + box.size.y) + 0.5f, static_cast<float>(box.position.z));
  // The tween may outlast the enemy, so its callback holds a reference it can test instead of a
  // bare pointer. The move takes half a second per roll: 3 rolls last 1.5 seconds.
  engine::Ref<Enemy> self(this);
  engine::Tween::LocalMove(transform(), to, static_cast<float>(rollCount) * 0.5f).OnComplete([self] {
    if (auto* e = self.Get()) e->_landingFromRolling = false;
  });
}

// Looks at where the bricks will be after their next turn, not at where they are now. Without a
// section or its bricks nothing can be in the way, so the cell counts as clear.
bool Enemy::CheckIfPositionIsClearInFutureBounds(engine::Vector3Int cell) const {
  auto* section = Section();
  auto* bricks = section ? section->_levelSectionBricks.Get() : nullptr;
  if (!bricks) return true;
  for (const auto& box : bricks->NextTurnRotatedBounds())
    if (GridBox::Contains(box, cell)) return false;
  return true;
}

// A blocked cell leads to Squash, which can still spare the enemy, for instance when its
// configuration forbids squashing.
void Enemy::AttemptToMoveIntoPositionFromRoll(engine::Vector3Int cell) {
  if (CheckIfPositionIsClearInFutureBounds(cell))
    SlapToPosition(cell.ToVector3());
  else
    Squash();
}

void Enemy::SlapToPosition(engine::Vector3 target) {
  // The cell is the grid's; the enemy stands on its floor.
  engine::Tween::LocalMove(transform(), {target.x, target.y - 0.5f, target.z}, 0.5f);
}

void Enemy::DecreaseYLevel() {
  const engine::Vector3 p = transform().localPosition();
  // Already on the lowest level: feet at -0.5 give 0 and stay. Feet at 0.5 give 1 and drop to
  // -0.5.
  if (std::floor(p.y + 0.5f) <= 0) return;
  // A move still running on this transform would pull against the drop.
  engine::Tween::KillTweensOf(&transform());
  engine::Ref<Enemy> self(this);
  engine::Tween::LocalMoveY(transform(), p.y - 1, 0.25f).SetEase(engine::Ease::OutBounce).OnComplete([self] {
    auto* e = self.Get();
    // Pathfinding is updated only after the landing, when the enemy is where it will stay, and
    // only if enemy and board still exist.
    if (auto* board = e ? e->Board() : nullptr) board->UpdatePathfindingFor(*e);
  });
}

void Enemy::Squash() {
  // An enemy that is being dropped is left alone, as is one whose configuration forbids it. An
  // enemy without a configuration can be squashed.
  if (!Alive() || _isBeingDropped) return;
  if (_enemyConfig && !_enemyConfig->CanBeSquashedFromBrick) return;
  engine::Tween::Scale(transform(), {1.2f, 0.1f, 1.2f}, 0.25f).SetEase(engine::Ease::OutSine);
  Kill();
}

// ---------------------------------------------------------------- turning

bool Enemy::IsFacingDirection(engine::Vector3 direction) const {
  const engine::Vector3 d = Flat(direction);
  // A dot product above 0.99 allows about 8 degrees either way. A zero direction gives 0 and so
  // never counts as faced.
  return engine::Dot(d, FlatFacingDirection()) > 0.99f;
}

// Turns by one frame's share, so it has to be called every frame until the enemy faces the
// direction. It stops once IsFacingDirection is satisfied, which can be a few degrees short of
// exact.
void Enemy::TurnToFaceDirection(engine::Vector3 direction) {
  const engine::Vector3 d = Flat(direction);
  if (d == engine::Vector3::zero || IsFacingDirection(d)) return;
  const engine::Quaternion current = transform().rotation();
  const engine::Quaternion target = engine::Quaternion::LookRotation(d, transform().up());
  const float speed = _enemyConfig ? _enemyConfig->TurningSpeed : 100.0f;
  const float step = speed * engine::Time::deltaTime();
  const float angle = engine::Quaternion::Angle(current, target);
  // The share of the remaining angle covered this frame: speed 100 and a frame of 0.02 seconds
  // give a step of 2, so with 80 left t is 0.025. The cap at 1 prevents overshooting, and the test
  // for zero prevents a division by zero.
  const float t = angle <= 0 ? 1.0f : std::min(1.0f, step / angle);
  transform().SetRotation(engine::Quaternion::Slerp(current, target, t));
}

bool Enemy::IsDirectionToLeftOfOurDirection(engine::Vector3 direction) const {
  const float length = direction.Magnitude();
  const engine::Vector3 d = length <= 1e-5f ? engine::Vector3::zero : direction / length;
  const engine::Vector3 f = transform().forward();
  return d.z * f.x - d.x * f.z < 0;
}

// Waits one frame, not the whole duration: a caller that awaits it goes on while the tween is
// still turning the body. The agent stays stopped until something calls ReleaseAgent.
engine::Routine Enemy::TurnByAngle(float angle, float duration) {
  StopAgent();
  engine::Vector3 euler = transform().eulerAngles();
  euler.y += angle;
  engine::Tween::Rotate(transform(), euler, duration);
  co_await engine::NextFrame();
}

platform::PathFollower* Enemy::AI() const { return GetComponent<platform::PathFollower>(); }

bool Enemy::HasMovementTools() const { return GetComponent<EnemyMovementTools>() != nullptr; }

// Answers whether there is anything left to wait for. An enemy without movement tools, or in a
// section without pathfinding, counts as ready, since nothing would ever initialise it.
bool Enemy::MovementToolsInitialized() const {
  const auto* tools = GetComponent<EnemyMovementTools>();
  if (!tools) return true;
  const LevelSection* section = Section();
  return tools->Initialized() || (section && !section->HasPathfinding());
}

void Enemy::CanMove(bool canMove) {
  if (auto* tools = GetComponent<EnemyMovementTools>()) tools->CanMove(canMove);
}

void Enemy::StopAgent() {
  if (auto* ai = AI()) ai->SetIsStopped(true);
}

void Enemy::ReleaseAgent() {
  if (auto* ai = AI()) ai->SetIsStopped(false);
}

// ---------------------------------------------------------------- the animated kind

Hittable* EnemyAnimated::Shield() const { return _enemyShield.Get(); }

bool EnemyAnimated::IsShieldAlive() const {
  const EnemyShield* shield = _enemyShield.Get();
  return shield && shield->Alive();
}

void EnemyAnimated::Init(const Quenzo::EnemyData& data, LevelSection* section) {
  // Read before Enemy::Init marks the enemy as initialised; the shield below is set up on the
  // first call only.
  const bool first = !Initialized();
  Enemy::Init(data, section);
  if (auto* tools = GetComponent<EnemyMovementTools>()) tools->Init(*this);
  // The rest scale that AddDamage springs back to after each hit.
  if (auto* model = _model.Get(); model && Alive()) _initialModelScale = model->transform().localScale();
  if (first) InitShield(section);
  if (_pelvisRigidbody) {
    // The bodies must be collected first, because EnableRagdoll works through the lists this
    // fills.
    FindRagdollRigidBodies();
    EnableRagdoll(false);
  }
  if (Alive()) {
    if (_enemyConfig) _name = _isFriend ? _enemyConfig->Name + " Spirit" : _enemyConfig->Name;
    // A new life's bar: one left from the last life goes back first.
    if (auto* old = _healthBarUI.Get()) old->Despawn();
    // TakeHealthBar returns at once while a bar is held, so the old reference has to be cleared
    // before it.
    _healthBarUI.Reset();
    TakeHealthBar();
  } else {
    gameObject().SetActive(false);
  }
}

// Can be called again later: it does nothing while a bar is held, and tries afresh if the bars'
// service was not there before. An enemy waiting outside gets its bar hidden.
void EnemyAnimated::TakeHealthBar() {
  auto* bars = Service<HealthBars>::Get();
  if (_healthBarUI || !Alive() || !bars || !_enemyConfig || _enemyConfig->HealthBarType == HealthBarType::None) return;
  auto* bar = bars->ShowHealthBar(*this, _enemyConfig->HealthBarType, EnemyLevel(), Shield());
  if (!bar) return;
  _healthBarUI = bar;
  bar->ShowName();
  if (IsOutsideSection()) ShowHealthBar(false);
}

void EnemyAnimated::OnDisable() {
  // Gives the bar back only while it still shows this enemy; by now it may be serving another
  // target.
  if (auto* bar = _healthBarUI.Get(); bar && bar->Target() == this) bar->Despawn();
  _healthBarUI.Reset();
}

void EnemyAnimated::InitAsFriend(const EquipableSkillElementConfig& config) {
  Enemy::InitAsFriend(config);
  if (!_enemyConfig || _enemyConfig->FriendMaterial.empty()) return;
  engine::GameObject* model = _model.Get();
  auto* renderer =
      model ? model->GetComponentInChildren<engine::Renderer>() : GetComponentInChildren<engine::Renderer>();
  if (renderer) renderer->SetSharedMaterial(FriendMaterial(_enemyConfig->FriendMaterial));
}

// The shield has 0.3 of the quest's boss health: 1000 gives 300. Without a quest the shield is
// switched off and forgotten, so IsShieldAlive is false and the health bar gets no shield to show.
void EnemyAnimated::InitShield(LevelSection* section) {
  EnemyShield* shield = _enemyShield.Get();
  if (!shield) return;
  // An ally has no section: its shield is as strong as those of the level being played.
  std::shared_ptr<QuestConfig> quest = section ? section->_questConfig : nullptr;
  if (!quest && !section)
    if (auto* level = engine::GameObject::FindObjectOfType<Level>()) quest = level->GetQuestConfig();
  if (!quest) {
    engine::Log::Error("[EnemyAnimated] No quest gives the shield of '" + name() + "' its health; the shield is off");
    shield->EnableShieldCollision(false);
    shield->gameObject().SetActive(false);
    _enemyShield = nullptr;
    return;
  }
  shield->Init(0.3f * static_cast<float>(quest->BossHealth));
}

float EnemyAnimated::AddDamage(float damageAmount, DamageType damageType,
                               std::optional<DamageableStateParams> stateParams, bool isCriticalHit) {
  const float dealt = Enemy::AddDamage(damageAmount, damageType, stateParams, isCriticalHit);
  if (auto* model = _model.Get()) {
    // The last hit's spring is stopped first. The squeeze starts from the stored rest scale and
    // not the current one, so quick hits cannot shrink the model step by step.
    engine::Tween::KillTweensOf(&model->transform());
    model->transform().SetLocalScale(_initialModelScale * 0.975f);
    engine::Tween::Scale(model->transform(), _initialModelScale, 0.3f).SetEase(engine::Ease::OutElastic);
  }
  _timeOfLastTakeDamage = engine::Time::time();
  return dealt;
}

void EnemyAnimated::Kill() {
  Enemy::Kill();
  StopAgent();
  // With the collider off, the body no longer takes part in collisions while it settles and fades.
  if (auto* c = Collider()) c->SetEnabled(false);
  if (_settleRoutine.IsRunning()) StopRoutine(_settleRoutine);
  _settleRoutine = StartRoutine(FreezeRigidbodyOnceSettledRoutine());
  if (auto* bar = _healthBarUI.Get(); bar && bar->Target() == this) bar->Despawn();
  _healthBarUI.Reset();
}

void EnemyAnimated::SetOutsideLevelSection() {
  Enemy::SetOutsideLevelSection();
  if (auto* model = _model.Get()) model->SetActive(false);
  // Its bar waits hidden with it.
  ShowHealthBar(false);
}

void EnemyAnimated::SpawnIntoLevelSection(SpawnMode spawnMode, engine::Vector3Int cell, bool hasSpawnEffect) {
  Enemy::SpawnIntoLevelSection(spawnMode, cell, hasSpawnEffect);
  if (auto* model = _model.Get()) model->SetActive(true);
  ShowHealthBar(true);
}

// May be called several times. While a fade runs, further completions join the queue and no second
// fade starts; after the fade they are called at once. A body that is inactive or not limp skips
// the wait.
void EnemyAnimated::FadeAwayBody(std::function<void()> completion) {
  if (_fadedAway) {
    if (completion) completion();
    return;
  }
  if (completion) _fadeCompletions.push_back(std::move(completion));
  if (_fading) return;
  _fading = true;
  // A limp body is seen to fall before it goes.
  if (_ragdollEnabled && BodySettling() && gameObject().activeInHierarchy()) {
    StartRoutine(FadeAwayRoutine());
    return;
  }
  DissolveAway();
}

engine::Routine EnemyAnimated::FadeAwayRoutine() {
  float waited = 0;
  // The time limit makes sure a body that never comes to rest still fades.
  while (BodySettling() && waited < cLongestSettleSeconds) {
    waited += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  DissolveAway();
}

// Without a model there is nothing to dissolve, yet the end is still reached, so waiting
// completions are called.
void EnemyAnimated::DissolveAway() {
  auto* model = _model.Get();
  if (!model) {
    FinishFadeAway();
    return;
  }
  engine::Ref<EnemyAnimated> self(this);
  DamageableMaterialUtils::Disolve(*this, [self] {
    if (auto* e = self.Get()) e->FinishFadeAway();
  });
}

void EnemyAnimated::FinishFadeAway() {
  // Keeps the removal and the completions from running twice.
  if (_fadedAway) return;
  _fadedAway = true;
  _fading = false;
  if (auto* m = _model.Get()) m->SetActive(false);
  Removed();
  // Taken into a local list before any is called. A completion may call FadeAwayBody again, and
  // the list being walked must not change under it.
  auto completions = std::move(_fadeCompletions);
  _fadeCompletions.clear();
  for (auto& c : completions) c();
}

// ---------------------------------------------------------------- clips, sleep, ragdoll

bool EnemyAnimated::HasClip(std::string_view clip) const {
  const auto* player = GetComponent<engine::Animation>();
  return player && player->GetClip(clip);
}

// Returns null when the player or the clip is missing, and callers use that to choose another
// clip. A fade of 0 switches at once, without blending.
engine::AnimationState* EnemyAnimated::PlayClip(std::string_view clip, float fade, int layer) {
  auto* player = GetComponent<engine::Animation>();
  if (!player || !player->GetClip(clip)) return nullptr;
  return fade > 0 ? player->CrossFade(clip, fade, layer) : player->Play(clip, layer);
}

void EnemyAnimated::PutToSleep() {
  if (IsOutsideSection()) return;
  // A sleeper under a stack has nowhere to lie down.
  const bool lieDown = HasClip(EnemyClips::cSleepingClip) && !CarryingDamageables();
  PlayClip(lieDown ? EnemyClips::cSleepingClip : EnemyClips::cIdleClip, 0);
  _isSleeping = true;
  StopAgent();
}

engine::Routine EnemyAnimated::WakeUpEnemyRoutine() {
  // The enemy may be destroyed during the wait below, so this reference is tested before any
  // member is touched again.
  engine::Ref<EnemyAnimated> self(this);
  if (_isSleeping) {
    engine::AnimationState* state = PlayClip(EnemyClips::cGetUpClip, 0.2f);
    if (!state) state = PlayClip(EnemyClips::cIdleClip, 0.5f);
    // A looping clip never ends, so waiting for it would keep the enemy from ever waking.
    if (state && !state->clip().loop) co_await state->WaitForEnd();
    if (!self) co_return;
  }
  bool busy = IsDoingSpecialRoutine();
  if (auto* flow = Service<GameFlow>::Get(); flow && Board())
    busy = busy || flow->BricksAreDoingSpecialRoutine(*Board());
  // During a special routine of the enemy or of the board's bricks the agent stays stopped; the
  // enemy counts as awake all the same.
  if (!busy) ReleaseAgent();
  _isSleeping = false;
}

void EnemyAnimated::ShowHealthBar(bool show) {
  if (auto* bar = _healthBarUI.Get()) bar->gameObject().SetActive(show);
}

void EnemyAnimated::FindRagdollRigidBodies() {
  // Both lists are rebuilt on each call, so repeated set-ups do not hold a body twice.
  _ragdollRigidbodies.clear();
  _ragdollPoses.clear();
  engine::Rigidbody* pelvis = _pelvisRigidbody.Get();
  if (!pelvis) return;
  const int layer = engine::LayerMask::NameToLayer("CharacterRagdoll");
  for (auto* body : pelvis->GetComponentsInChildren<engine::Rigidbody>(true)) {
    // Bodies on other layers are not part of the ragdoll and keep their own physics settings.
    if (body->gameObject().layer() != layer) continue;
    _ragdollRigidbodies.emplace_back(body);
    _ragdollPoses.push_back(
        {engine::Ref<engine::Rigidbody>(body), body->transform().localPosition(), body->transform().localRotation()});
  }
}

// Switches between a body posed by clips and one moved by physics; the two must not drive the
// bones together. Relies on the lists from FindRagdollRigidBodies, and with empty lists only the
// clips are switched.
void EnemyAnimated::EnableRagdoll(bool enabled) {
  _ragdollEnabled = enabled;
  // The clips pose a living body only.
  if (auto* player = GetComponent<engine::Animation>()) player->SetEnabled(!enabled);
  for (const auto& ref : _ragdollRigidbodies) {
    auto* body = ref.Get();
    if (!body) continue;
    body->SetDetectCollisions(enabled);
    body->SetVelocity(engine::Vector3::zero);
    body->SetAngularVelocity(engine::Vector3::zero);
    body->SetIsKinematic(!enabled);
    body->SetMass(enabled ? 0.5f : 1.0f);
    // Lifts the freeze that FreezeRigidbodyOnceSettledRoutine puts on the pelvis; left in place,
    // it would hold the body still in its next fall.
    if (!enabled) body->SetConstraints(engine::RigidbodyConstraints::None);
  }
  if (enabled) return;
  // Stiff again: standing as it was built (a body reused after a death lay on the floor).
  for (const auto& pose : _ragdollPoses)
    if (auto* body = pose.body.Get()) {
      body->transform().SetLocalPosition(pose.localPosition);
      body->transform().SetLocalRotation(pose.localRotation);
      if (auto* fall = body->GetComponent<EnemyRagdollTopple>()) fall->ResetFall();
    }
}

engine::Routine EnemyAnimated::FreezeRigidbodyOnceSettledRoutine() {
  // A body just released has hardly any speed and would pass for settled, so the fall gets half a
  // second to start. That time counts towards the limit as well.
  co_await engine::WaitForSeconds(0.5f);
  engine::Rigidbody* body = _pelvisRigidbody.Get();
  float waited = 0.5f;
  // A fall over turns without moving its feet: it is still while neither moves.
  while (body && waited < cLongestSettleSeconds &&
         (body->velocity().Magnitude() > 0.01f || body->angularVelocity().Magnitude() > 0.01f)) {
    waited += engine::Time::deltaTime();
    co_await engine::NextFrame();
    // Fetched again after every frame, since the body may be gone by then.
    body = _pelvisRigidbody.Get();
  }
  if (!body) co_return;
  // Fixes the settled body in place and takes it out of collisions, so later contacts cannot move
  // it.
  body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
  body->SetVelocity(engine::Vector3::zero);
  body->SetAngularVelocity(engine::Vector3::zero);
  body->SetDetectCollisions(false);
}

}  // namespace Quenzo
