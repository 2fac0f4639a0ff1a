/*
 * Runs one brick on the board from spawn to removal: its health and colour, the cells it fills,
 * its rolls along the section and its final strike at the player. Init comes first, with the
 * config already set, because it records or restores the model and label that later steps animate.
 * Spawning, rolling and landing all measure the cell bounds again from the model's position, and
 * the searches for enemies and other bricks read those bounds. Long actions are routines and
 * tweens under a special-routine flag, and a kill, a despawn or a new Init stops a roll or attack.
 * Tween callbacks hold an engine::Ref and check it, since the brick may be gone when they fire.
 */
#include "level/objects/Brick.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/AimingTrigger.h"
#include "combat/BattleServices.h"
#include "combat/BounceRule.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/DamageableStates.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "combat/ShieldAbility.h"
#include "config/AllSpawnablesConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/GameConfig.h"
#include "config/ProjectileConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "foundation/Common.h"
#include "foundation/Service.h"
#include "level/objects/BrickPalette.h"
#include "level/objects/BrickServices.h"
#include "level/objects/Dropper.h"
#include "level/objects/WorldText.h"
#include "level/objects/effects/EffectComponents.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/GridBox.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionPathfinding.h"

namespace Quenzo {

namespace {

// A health kept to whole numbers without ever converting infinity or NaN.
int TruncatedHealth(float health) {
  // Written as a negated comparison so that NaN, for which every comparison is false, also gives
  // 0. A health of 7.9 gives 7.
  if (!(health > 0)) return 0;
  // The largest int rounds up to 2147483648 as a float, so `>=` already catches the first value
  // that would not fit.
  if (health >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(health);
}

// ID() returns a reference, so the fallback needs a string that outlives the call.
const std::string& EmptyID() {
  static const std::string empty;
  return empty;
}

}  // namespace

// ---------------------------------------------------------------- properties

namespace {
constexpr const char* cPhantomBrickID = "phantombrick";
}

// Looked up through the board at each call rather than kept, and null while the brick has no board
// or the board has no section. Callers have to check it.
LevelSection* Brick::Section() const {
  auto* board = Board();
  return board ? board->GetComponent<LevelSection>() : nullptr;
}

// A brick without a config counts as a hit; only the one config ID is excluded.
bool Brick::CountsAsHit() const { return !(_brickConfig && _brickConfig->ID == cPhantomBrickID); }

const std::string& Brick::ID() const { return _brickConfig ? _brickConfig->ID : EmptyID(); }

bool Brick::IsEnviromentBrick() const { return _brickConfig && _brickConfig->Type == BrickType::Enviroment; }

// The instance ID keeps one brick's tweens apart from another's, so asking whether a drop is
// playing answers for this brick alone.
std::string Brick::TweenIdOf(const char* suffix) const {
  return std::string(suffix) + std::to_string(gameObject().GetInstanceID());
}

// Levels 1 to 9 index the table directly, so level 1 gives 2, level 3 gives 10 and level 9 gives
// 200. Level 0 and anything out of range give 1, which leaves the health unchanged.
int Brick::HealthMultiplierFromHealthType(int healthLevel) {
  static constexpr int multipliers[] = {1, 2, 5, 10, 20, 40, 50, 75, 100, 200};
  return healthLevel >= 1 && healthLevel <= 9 ? multipliers[healthLevel] : 1;
}

// With the fallback of 25 and health level 3 the result is 25 * 10 = 250.
int Brick::GetMaxHealth() const {
  const int maxHealth = _brickConfig ? _brickConfig->MaxHealth : 25;
  return maxHealth * HealthMultiplierFromHealthType(_brickHealthLevel);
}

// ---------------------------------------------------------------- life

void Brick::Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) {
  // Tweens and routines from an earlier life go first; left running, they would keep moving the
  // brick after its new placement.
  engine::Tween::KillTweensOf(&transform());
  StopRollAndAttackRoutines();
  Hittable::Init(levelSection);
  if (auto* finder = ConfigFinder::Instance()) _gameConfig = finder->GameConfig();

  engine::GameObject* model = _model.Get();
  WorldText* label = _healthText.Get();
  // Only the first Init reads the label's and model's resting values. A reused brick may come back
  // shrunk, raised or hidden, so reading them again would make those leftovers the new resting
  // pose; it is put back to the recorded one instead.
  if (_everInitialized) {
    if (label) {
      // A brick back from the pool shows its label again (its death hid it).
      label->gameObject().SetActive(true);
      label->transform().SetLocalPosition(_initialHealthPosition);
      label->color = _initialHealthTextColor;
    }
    if (model) {
      model->transform().SetLocalPosition(_modelInitialPosition);
      model->transform().SetLocalScale(_modelInitialScale);
    }
  } else {
    if (auto* finder = ConfigFinder::Instance()) _prefabsConfig = finder->PrefabsConfig();
    if (label) {
      _initialHealthPosition = label->transform().localPosition();
      _initialHealthForward = label->transform().forward();
      _initialHealthTextColor = label->color;
      if (model) _healthTextOffsetToBrick = label->transform().position() - model->transform().position();
    }
    if (model) {
      _modelInitialScale = model->transform().localScale();
      _modelInitialPosition = model->transform().localPosition();
    }
    _everInitialized = true;
  }

  _isDoingSpecialRoutine = false;
  // Infinity and NaN become 0 here, so no later sum or text has to deal with them. The starting
  // health is the whole part: 12.7 is kept as _health while _startingHealth becomes 12.
  _health = std::isfinite(brickData.Health) ? brickData.Health : 0.0f;
  _startingHealth = TruncatedHealth(_health);
  _brickHealthLevel = brickData.BrickHealthLevel;
  _forceNotRolling = brickData.ForceNotRolling;
  if (model) model->SetActive(true);
  _rollCount = 0;

  // The rest of Init reads the config without checking, so a missing one is replaced by a default
  // and reported.
  if (!_brickConfig) {
    engine::Log::Error("No BrickConfig passed into this brick... using default value");
    _brickConfig = std::make_shared<Quenzo::BrickConfig>();
  }
  _isInflictable = _brickConfig->CanTakeDamage;
  if (auto* states = DamagebleStates()) states->SetCanBeInflicted(_brickConfig->CanTakeDamage);

  // A brick that is not alive with the health it was given is put away here, before its colliders,
  // label or bounds are touched.
  if (!Alive()) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  if (auto* c = Collider()) c->SetEnabled(true);
  if (auto* m = _meshCollider.Get()) m->SetEnabled(true);
  transform().SetLocalEulerAngles({static_cast<float>(brickData.XLocalRotation),
                                   static_cast<float>(brickData.YLocalRotation),
                                   static_cast<float>(brickData.ZLocalRotation)});
  if (auto* trail = _attackTrailRenderer.Get()) trail->SetActive(false);
  // The block still holds the last colour of an earlier life, and PlayBreakVFX reads its colour
  // from here, so it starts empty.
  _propBlock = engine::MaterialPropertyBlock();

  UpdateHealthTextValue(_health);
  // The cells are known at once for whoever asks this frame, and again after the frame,
  // once whatever placed the brick has settled.
  CalculateBrickBoundsInt();
  StartRoutine(RefreshBoundsAfterFrame());
  SetDamageModel();
  SetTrueColor();
  if (auto* rubble = _killedContainer.Get()) rubble->SetActive(false);
  // Measured before the model is turned below, so that the label can be put back to the same
  // offset afterwards.
  if (label && model) _healthTextOffsetToBrick = label->transform().position() - model->transform().position();

  if (_brickConfig->CanRandomRotateModel && model) {
    // A draw of 0.4 gives 1.6, rounded to 2 quarters or 180 degrees. Results 0 and 4 each get half
    // the share of the others but are the same heading, so the four headings come out equally
    // likely.
    const int quarter = engine::Mathf::RoundToInt(engine::Random::Range(0.0f, 1.0f) * 4.0f);
    model->transform().SetLocalRotation(engine::Quaternion::Euler({0, static_cast<float>(quarter) * 90.0f, 0}));
  }
  if (label) {
    // If the label hangs under the model, the turn has swung it round; this returns it to the
    // offset taken before.
    if (model) label->transform().SetPosition(model->transform().position() + _healthTextOffsetToBrick);
    if (_brickConfig->AlwaysShowHealth) SetHealthTextAlpha(1);
  }
  _initialized = true;
}

engine::Routine Brick::RefreshBoundsAfterFrame() {
  co_await engine::NextFrame();
  CalculateBrickBoundsInt();
}

// Returns what the base class took off, or 0 when the brick is dead, cannot take damage or is not
// in its normal state. A living brick wobbles in either case, so a hit on one that cannot be hurt
// still shows.
float Brick::AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                       bool isCriticalHit) {
  float taken = 0;
  if (Alive()) {
    engine::GameObject* model = _model.Get();
    // The drop-in tween moves the model and calls Landing when it completes, so a hit in mid-drop
    // must not cut it. Any other model tween is ended so that it does not fight the wobble.
    if (model && !engine::Tween::IsPlayingById(TweenIdOf(cDropInTweenID)))
      engine::Tween::KillTweensOf(&model->transform());
    if (model) {
      const float scale = _brickConfig ? _brickConfig->DamageTakenScale : 0.8f;
      // The squeeze starts from the recorded scale, not the current one, so quick hits in a row do
      // not shrink the model further and further.
      model->transform().SetLocalScale(_modelInitialScale * scale);
      engine::Tween::Scale(model->transform(), _modelInitialScale, 0.4f).SetEase(engine::Ease::OutElastic);
    }
    if (_brickConfig && _brickConfig->CanTakeDamage && _brickState == Quenzo::BrickState::Normal) {
      // Read before the base call lowers it. The damage credited to the player is capped by it: a
      // hit of 50 on a brick with 20 left adds 20.
      const float before = _health;
      if (auto* controller = _playerController.Get())
        if (auto* character = controller->Character())
          if (auto* projectiles = character->CharacterProjectiles())
            projectiles->IncrementDamageDelt(std::min(damageAmount, before));
      taken = Damageable::AddDamage(damageAmount, damageType, stateParams, isCriticalHit);
      if (auto* markers = Service<HitMarkers>::Get())
        markers->ShowHitMarker(*this, damageAmount, isCriticalHit, damageType);
      // Model, text and colour are all derived from _health, so they follow the base call that
      // changes it.
      SetDamageModel();
      if (_health - taken > 0) Battle::PlaySound("BrickTakeDamage");
      if (_brickConfig->ChangeColorBasedOnHealth) FlashWhite();
      UpdateHealthTextValue(_health);
      SetTrueColor();
    }
  }
  // Set for every call, even when nothing was taken.
  _timeOfLastTakeDamage = engine::Time::time();
  return taken;
}

// Does nothing at or above the starting health. The old value is kept so that the label can count
// from it to the new one while the brick flashes green.
void Brick::Heal(float amount) {
  if (!Alive() || _health >= static_cast<float>(_startingHealth)) return;
  const float before = _health;
  Damageable::Heal(amount);
  FlashColor({0, 1, 0, 1});
  UpdateHealthTextValueAnimated(before, _health);
}

// The routines stop first so that a roll or strike cannot go on moving a dead brick. Loot,
// counters and carried objects are dealt with before Removed and the base kill, while the brick
// still has its place on the board.
void Brick::Kill() {
  StopRollAndAttackRoutines();
  if (auto* model = _model.Get()) model->SetActive(false);
  engine::Collider* collider = Collider();
  if (collider) collider->SetEnabled(false);
  if (auto* section = Section())
    if (auto* pathfinding = section->_levelSectionPathfinding.Get())
      pathfinding->ScanGraphWithinBounds(collider ? collider->bounds() : engine::Bounds(Position(), {1, 1, 1}));
  if (auto* m = _meshCollider.Get()) m->SetEnabled(false);
  const bool areaDamage = _brickConfig && _brickConfig->DoesAreaDamage;
  if (!areaDamage) Battle::PlaySound("SmallVibration");
  // Rubble is left only by a brick on the ground row; one broken higher up would leave it hanging
  // in the air.
  if (auto* rubble = _killedContainer.Get(); rubble && GridPosition().y == 0) {
    // The tiny random lift, at most 0.001, keeps overlapping pieces of rubble from lying at
    // exactly the same height, and the random turn makes them look less alike.
    rubble->transform().SetPosition(rubble->transform().position() +
                                    engine::Vector3(0, engine::Random::Range(0.0f, 0.001f), 0));
    rubble->transform().SetRotation(
        engine::Quaternion::Euler({0, static_cast<float>(engine::Random::Range(0, 360)), 0}));
    rubble->SetActive(true);
  }
  if (auto* label = _healthText.Get()) label->gameObject().SetActive(false);
  PlayBreakVFX();
  Battle::PlaySound("BrickSmash", _brickConfig ? static_cast<int>(_brickConfig->BrickMaterialSFXType) : 0);
  DropLoot();
  // Bricks that cannot take damage are left out of the quest and skill counts.
  if (auto* counters = Service<BrickKillCounters>::Get(); counters && _brickConfig && _brickConfig->CanTakeDamage) {
    counters->AddBricksBrokenFromQuest(1);
    counters->AddSkillProgress(1);
  }
  if (CarryingDamageables()) DropCarriedDamagables();
  Removed();
  if (auto* counters = Service<BrickKillCounters>::Get(); counters && ID() == cSkillBrickID)
    counters->IncrementSkillsToAwardFromSkillBrickThisTurn(1);
  Hittable::Kill();
  // The blast starts after the kill is counted, so the kill counts among this turn's and
  // the flag it sets holds the enemy turn until the blast has spread.
  if (areaDamage && gameObject().activeInHierarchy()) StartRoutine(DealAreaDamageRoutine(_brickConfig->DamageType));
}

// Two separate drops: a resource set on the brick's own config falls each time, while the gem
// depends on the game mode, a chance and the brick's CanDropResource.
void Brick::DropLoot() {
  if (!_brickConfig) return;
  auto* dropper = Service<Dropper>::Get();
  if (!dropper) return;
  const engine::Vector3 at = transform().position();
  if (_brickConfig->ResourceConfig)
    dropper->SpawnAndDropWorldResourceIntendedForPlayer(_brickConfig->ResourceConfig, at, false, true, 2);
  GameConfig* game = _gameConfig ? _gameConfig : ConfigFinder::Game();
  if (!game || game->NewMetaMode()) return;
  // With a chance of 0.1 a draw of 0.05 goes on to the gem and a draw of 0.3 ends here.
  const float draw = engine::Random::Range(0.0f, 1.0f);
  if (draw > game->ChanceOfGemFromBrick || !_brickConfig->CanDropResource) return;
  auto* finder = ConfigFinder::Instance();
  const AllSpawnablesConfig* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  if (spawnables && spawnables->GemResourceConfig)
    dropper->SpawnAndDropWorldResourceIntendedForPlayer(spawnables->GemResourceConfig, at, false, true, 2);
}

engine::Routine Brick::DealAreaDamageRoutine(DamageType damageType) {
  // The flag stays set across the wait and is cleared even when there is no section, so it cannot
  // be left hanging by a brick without one.
  SetIsDoingSpecialRoutine(true);
  if (auto* section = Section()) {
    // The blast scales with the health the brick started with, since its current health is spent
    // by now: an AreaDamageAmount of 0.5 on a brick that began with 100 deals 50.
    const float amount = _brickConfig->AreaDamageAmount * static_cast<float>(_startingHealth);
    co_await section->AreaDamageRoutine(Position(), _brickConfig->DamageRadius, amount, damageType, false, true);
  }
  SetIsDoingSpecialRoutine(false);
}

// Takes the brick off the board without loot, sound, break effect or kill counters;
// OutOfBoundsCheck uses it for strays.
void Brick::InstantKill() {
  _health = 0;
  if (auto* model = _model.Get()) model->SetActive(false);
  if (auto* label = _healthText.Get()) label->gameObject().SetActive(false);
  if (auto* c = Collider()) c->SetEnabled(false);
  StopRollAndAttackRoutines();
  Removed();
}

void Brick::Despawn() {
  StopRollAndAttackRoutines();
  // A blocked brick holds a second model from the pool. Going back to normal returns that model
  // and restores materials and colliders, so the next user of this brick does not inherit them.
  ChangeBrickState(Quenzo::BrickState::Normal);
  auto& pool = engine::ObjectPool::Instance();
  // A brick that did not come from the pool cannot be given back to it and is only switched off.
  if (pool.IsSpawned(&gameObject()))
    pool.Despawn(&gameObject());
  else
    gameObject().SetActive(false);
  Damageable::Despawn();
}

void Brick::Despawn(float delay) { StartRoutine(DespawnAfter(delay)); }

engine::Routine Brick::DespawnAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  Despawn();
}

// Full health means the truncated starting value, so a brick set up with 12.7 comes back with 12.
// The bounds wait a frame, so the straightened rotation has settled before they are measured.
void Brick::ReviveToFullHealth() {
  _health = static_cast<float>(_startingHealth);
  transform().SetLocalRotation(engine::Quaternion::identity);
  StartRoutine(RefreshBoundsAfterFrame());
  if (auto* model = _model.Get()) model->SetActive(true);
  if (auto* c = Collider()) c->SetEnabled(true);
  UpdateHealthTextValue(_health);
  SetDamageModel();
}

// The base class fills the record first, then a blocked brick or one that cannot take damage
// overrides the bounce with a plain reflection. The direction is normalised before it is
// reflected.
void Brick::GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                          engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) {
  Hittable::GetBounceData(record, projectile, hitPosition, hitDirection, normal, isAimingTrigger);
  const bool cannotTakeDamage = _brickConfig && !_brickConfig->CanTakeDamage;
  if (_brickState == Quenzo::BrickState::Blocked || cannotTakeDamage) {
    record.MadeBounce = true;
    record.BounceDirection = BounceRule::ReflectOffHorizontal(hitDirection.Normalized(), normal);
  }
}

void Brick::ChangeBrickState(Quenzo::BrickState brickState) {
  switch (brickState) {
    case Quenzo::BrickState::Normal:
      ReturnToNormalBrickState();
      return;
    case Quenzo::BrickState::Blocked:
      PutInBlockedBrickState();
      return;
    case Quenzo::BrickState::Transparent:
      PutInTransparentBrickState();
      return;
  }
  // Reached only by a value outside the three cases, for each of them returns.
  engine::Log::Error("No functionality ready for this brickstate" + std::to_string(static_cast<int>(brickState)));
}

void Brick::PutInBlockedBrickState() {
  // The width tested next comes from these bounds, so they have to be current.
  CalculateBrickBoundsInt();
  if (_damageableBounds.size.x != 1) return;
  _isInflictable = false;
  engine::GameObject* model = _model.Get();
  if (model) model->SetActive(false);
  if (_gameConfig && !_gameConfig->BlockedBrickModel.empty() && model) {
    auto* parent = model->transform().parent();
    if (auto* blocked = engine::ObjectPool::Instance().Spawn(_gameConfig->BlockedBrickModel.name, parent)) {
      blocked->transform().SetLocalPosition(model->transform().localPosition());
      blocked->transform().SetRotation(model->transform().rotation());
      _blockedBrickModel = blocked;
    }
  }
  _brickState = Quenzo::BrickState::Blocked;
}

// Makes the brick something to see but not to hit: faded text and colour, no damage, and a
// collider that is both a trigger and disabled. ReturnToNormalBrickState undoes each of these.
void Brick::PutInTransparentBrickState() {
  SetHealthTextAlpha(0.3f);
  engine::Color colour = GetTrueColor();
  colour.a = 0.3f;
  for (auto& entry : _rendererAndColor) {
    auto* renderer = entry.Renderer.Get();
    if (!renderer) continue;
    // The see-through variant of the renderer's own material stands for the shared
    // transparent brick material; it keeps the base texture the initial material had.
    if (const auto& initial = entry.InitialMaterial())
      if (auto seeThrough = Battle::AlphaVariant(initial)) renderer->SetSharedMaterial(seeThrough);
    // The colour comes after the material swap because the property it is written to is chosen
    // from the renderer's current shared material.
    UpdateColorOnRenderer(*renderer, colour);
    if (const auto& initial = entry.InitialMaterial(); initial && initial->HasProperty("_BaseTexture"))
      if (auto material = renderer->sharedMaterial(); material && material->HasProperty("_BaseTexture"))
        UpdateTextureOnRenderer(*renderer, initial->GetTexture("_BaseTexture"));
  }
  _isInflictable = false;
  if (auto* c = Collider()) {
    c->SetTrigger(true);
    c->SetEnabled(false);
  }
  _brickState = Quenzo::BrickState::Transparent;
}

void Brick::ReturnToNormalBrickState() {
  SetHealthTextAlpha(1);
  _isInflictable = !_brickConfig || _brickConfig->CanTakeDamage;
  // What has to be undone depends on the state being left, which is overwritten at the end. Coming
  // from Normal, only the text, the damage setting and the small punch apply.
  const Quenzo::BrickState from = _brickState;
  if (from == Quenzo::BrickState::Blocked) {
    if (auto* blocked = _blockedBrickModel.Get()) {
      blocked->SetActive(false);
      if (engine::ObjectPool::Instance().IsSpawned(blocked)) engine::ObjectPool::Instance().Despawn(blocked);
    }
    _blockedBrickModel = nullptr;
    if (auto* model = _model.Get()) model->SetActive(true);
  } else if (from == Quenzo::BrickState::Transparent) {
    // The collider is solid again before the bounds and the pathfinding are brought up to date, so
    // that both are worked out for a brick that blocks.
    if (auto* c = Collider()) {
      c->SetEnabled(true);
      c->SetTrigger(false);
    }
    CalculateBrickBoundsInt();
    auto* section = Section();
    if (section)
      if (auto* pathfinding = section->_levelSectionPathfinding.Get())
        pathfinding->UpdatePathfindingForDamageable(*this);
    for (auto& entry : _rendererAndColor)
      if (auto* renderer = entry.Renderer.Get(); renderer && entry.InitialMaterial())
        renderer->SetSharedMaterial(entry.InitialMaterial());
    // Runs after the initial materials are back, since colouring passes over renderers that are
    // not on them.
    SetTrueColor();
    // Enemies may have walked in while the brick was transparent. Now that it is solid, any enemy
    // in its columns is squashed; the search takes x and z only, so height does not matter.
    if (auto* enemies = section ? section->_levelSectionEnemies.Get() : nullptr) {
      GridBox::ForEachCell(_damageableBounds, [&](engine::Vector3Int cell) {
        for (Hittable* enemy : enemies->GetAliveEnemiesInsideSectionAtXZPositionLocal(cell.x, cell.z)) enemy->Squash();
        return true;
      });
    }
  }
  if (auto* model = _model.Get())
    engine::Tween::PunchScale(model->transform(), transform().localScale() * 1.025f, 0.1f, 10, 1.0f);
  _brickState = Quenzo::BrickState::Normal;
}

void Brick::DeActivateBrick() {
  if (auto* model = _model.Get()) model->SetActive(false);
  if (auto* label = _healthText.Get()) label->gameObject().SetActive(false);
  if (auto* c = Collider()) c->SetEnabled(false);
  PlayBreakVFX();
}

// ---------------------------------------------------------------- grid

engine::Collider* Brick::GridCollider() const {
  // Some bricks carry a separate collider for the cells they claim. It is used only when the
  // override is on and the reference is set; otherwise the hit collider decides.
  if (_overrideBoundsCollider)
    if (auto* c = _boundsCollider.Get()) return c;
  return Collider();
}

// The world point that cell (0, 0, 0) stands for. Subtracting it turns world positions into cells
// of the section; without a section the brick is measured from itself.
engine::Vector3 Brick::BoundsReference() const {
  if (auto* section = Section()) return section->WorldCell().ToVector3();
  return transform().position();
}

namespace {

engine::Vector3Int SizeOf(engine::Collider* collider) {
  if (!collider) return {1, 1, 1};
  // The collider is switched on only while it is measured and then put back as it was, so a brick
  // whose collider is off can be sized without starting to block. Without a collider the size is
  // one cell.
  const bool wasEnabled = collider->enabled();
  collider->SetEnabled(true);
  // Extents are half sizes, so 2 * 0.49 = 0.98 rounds to one cell and a collider slightly smaller
  // than its cell still fills it.
  const engine::Vector3 e = collider->bounds().extents;
  collider->SetEnabled(wasEnabled);
  return {engine::Mathf::RoundToInt(2 * e.x), engine::Mathf::RoundToInt(2 * e.y), engine::Mathf::RoundToInt(2 * e.z)};
}

}  // namespace

// Turns the model's place into the box of cells the brick fills. It reads the model rather than
// the brick's own transform, so calling it while the model is in mid-drop gives cells up in the
// air until it is called again.
void Brick::CalculateBrickBoundsInt() {
  engine::Collider* collider = GridCollider();
  const engine::Vector3Int size = SizeOf(collider);
  const engine::Vector3 reference = BoundsReference();
  const engine::Vector3 model = _model ? _model->transform().position() : transform().position();
  // A cell is centred on its whole number. With the section at x 10 and a model two cells wide
  // centred at 12.5, this gives 12.5 - 10 - 1 = 1.5, which is lifted to 2: the brick fills cells 2
  // and 3.
  const engine::Vector3 lowest = model - reference - size.ToVector3() * 0.5f;
  // A hair under each whole number so that float noise in a placed model never lifts it a cell.
  auto ceil = [](float f) { return engine::Mathf::CeilToInt(f - 1e-4f); };
  const engine::Vector3Int position{ceil(lowest.x), ceil(lowest.y), ceil(lowest.z)};
  // An uneven shape is described by markers, one cell for each. Unset markers are skipped, and the
  // list is rebuilt so that old cells do not stay in it.
  if (_usesCustomShapeBounds) {
    _customBrickBounds.clear();
    for (const auto& marker : _customBrickBoundsPositions) {
      if (auto* t = marker.Get()) {
        const engine::Vector3 p = t->position();
        const engine::Vector3 rounded(static_cast<float>(engine::Mathf::RoundToInt(p.x)),
                                      static_cast<float>(engine::Mathf::RoundToInt(p.y)),
                                      static_cast<float>(engine::Mathf::RoundToInt(p.z)));
        const engine::Vector3 local = rounded - reference;
        _customBrickBounds.push_back({{engine::Mathf::RoundToInt(local.x), engine::Mathf::RoundToInt(local.y),
                                       engine::Mathf::RoundToInt(local.z)},
                                      {1, 1, 1}});
      }
    }
  }
  // Set for custom shapes too, as the overall box.
  _damageableBounds = {position, size};
}

void Brick::SetOverridenBoundsColliderActiveState(bool active) {
  if (!_overrideBoundsCollider) return;
  if (auto* c = _boundsCollider.Get()) c->SetEnabled(active);
}

namespace {

// The z change and whether the height and depth swap for a roll of n cells.
std::pair<int, bool> RollChange(int n, int height, bool tumbles) {
  // A brick that only slides keeps its shape and moves one cell towards lower z for each roll.
  if (!tumbles) return {-n, false};
  const int h = height > 1 ? height : 0;
  // Falling forward, a brick of height 2 comes to lie on the two cells ahead, so one roll moves
  // its lowest z by -2, while one of height 1 moves by -1.
  const int dz = n < 2 ? -(height > 1 ? height : n) : -n - h;
  // After an odd number of quarter turns the brick lies down, so height and depth trade places;
  // after an even number it stands as before.
  const bool swap = n > 0 && n % 2 == 1;
  return {dz, swap};
}

}  // namespace

// Foretells the cells after the given rolls without moving anything. The place comes from the
// stored bounds and the size from the collider: a tumbling brick of size (1, 2, 1) at z 5 gives
// size (1, 1, 2) at z 3 for one roll.
engine::BoundsInt Brick::GetRolledBrickBoundsInt(int rollCount) const {
  const engine::Vector3Int size = SizeOf(GridCollider());
  engine::BoundsInt box{_damageableBounds.position, size};
  const bool tumbles = _brickConfig && _brickConfig->CanRollAnimation;
  const auto [dz, swap] = RollChange(rollCount, _damageableBounds.size.y, tumbles);
  box.position.z += dz;
  if (swap) std::swap(box.size.y, box.size.z);
  return box;
}

// The markers' present cells are moved along z as one block; their arrangement is not turned. The
// list is rebuilt in a member and a copy is returned, so a caller's result does not change with
// the next call.
std::vector<engine::BoundsInt> Brick::GetRolledCustomBoundsInt(int rollCount) {
  _futureCustomBrickBounds.clear();
  const engine::Vector3 reference = BoundsReference();
  const bool tumbles = _brickConfig && _brickConfig->CanRollAnimation;
  const int dz = RollChange(rollCount, _damageableBounds.size.y, tumbles).first;
  for (const auto& marker : _customBrickBoundsPositions) {
    if (auto* t = marker.Get()) {
      const engine::Vector3 p = t->position();
      const engine::Vector3Int cell{engine::Mathf::RoundToInt(engine::Mathf::RoundToInt(p.x) - reference.x),
                                    engine::Mathf::RoundToInt(engine::Mathf::RoundToInt(p.y) - reference.y),
                                    engine::Mathf::RoundToInt(engine::Mathf::RoundToInt(p.z) - reference.z)};
      _futureCustomBrickBounds.push_back({{cell.x, cell.y, cell.z + dz}, {1, 1, 1}});
    }
  }
  return _futureCustomBrickBounds;
}

// A brick normally measures its cells only when it has moved. One being carried moves with its
// carrier, so it is measured every frame, as is one that asks for it.
void Brick::Update() {
  if (_initialized && Alive() && (_isBeingCarried || _forceRefreshBoundsInt)) CalculateBrickBoundsInt();
}

// ---------------------------------------------------------------- rolling

void Brick::StopRollAndAttackRoutines() {
  // Taken before the routines are stopped, because the tweens on the transform are ended only if a
  // roll or attack was running. Otherwise a fall that is under way would be cut short too.
  const bool any = _rollRoutine.IsRunning() || _attackPlayerRoutine.IsRunning();
  if (_rollRoutine.IsRunning()) StopRoutine(_rollRoutine);
  if (_attackPlayerRoutine.IsRunning()) StopRoutine(_attackPlayerRoutine);
  _rollRoutine.Reset();
  _attackPlayerRoutine.Reset();
  if (any) engine::Tween::KillTweensOf(&transform());
}

// One roll at a time: a second call while one runs is dropped, not queued. Carried, dead or
// inactive bricks do not roll.
void Brick::RollBrick(int rollCount) {
  if (_rollRoutine.IsRunning() || _isBeingCarried || !Alive()) return;
  if (!gameObject().activeInHierarchy()) return;
  _rollRoutine = StartRoutine(RollRoutine(rollCount));
}

// The limit is on the squared distance, so a piece has to stand within 0.00001 of the cell's own
// position, both taken in the section's local space.
void Brick::KillShieldPiecesAt(ShieldAbility& shield, engine::Vector3Int cell) {
  const engine::Vector3 at = cell.ToVector3();
  // By index: a killed piece may take itself out of the list.
  for (std::size_t i = 0; i < shield._activeShieldAbilityPiecesInSection.size(); ++i)
    if (ShieldAbilityPiece* piece = shield._activeShieldAbilityPiecesInSection[i].Get();
        piece && (piece->transform().localPosition() - at).SqrMagnitude() < 1e-10f)
      piece->Kill();
}

// Takes the rolls one cell at a time, then settles what the brick has come to rest on. A positive
// count moves it towards lower z, zero or less towards higher z; with 0 no step is taken but the
// checks at the end still run.
engine::Routine Brick::RollRoutine(int rollCount) {
  SetIsDoingSpecialRoutine(true);
  const int steps = std::abs(rollCount);
  _rollCount += steps;
  const float rotateSpeed = _gameConfig ? _gameConfig->BrickRotateSpeed : 0.3f;
  const float duration = rotateSpeed * (_brickConfig ? _brickConfig->RollAnimationDurationMul : 1.0f);
  for (int i = 0; i < steps; ++i) {
    // Asked before the slide starts, so enemies get the chance to step away from the cells about
    // to be filled.
    CheckIfRollingIntoEnemy();
    // The hop goes up for 0.2 s and down by the same amount for 0.1 s, so it adds nothing to the
    // final height. Blendable tweens add up, which lets hop, turn and slide move the same
    // transform together.
    engine::Tween::BlendableMoveBy(transform(), {0, 0.415f, 0}, 0.2f).SetEase(engine::Ease::InSine);
    engine::Tween::BlendableMoveBy(transform(), {0, -0.415f, 0}, 0.1f).SetDelay(0.2f).SetEase(engine::Ease::OutSine);
    if (_brickConfig && _brickConfig->CanRollAnimation) {
      float angle = -90;
      // The sign turns over for an odd height and again for a roll that is not positive: height 1
      // with count 1 gives 90, height 2 with count 1 gives -90.
      if (_damageableBounds.size.y % 2 == 1) angle = -angle;
      if (rollCount <= 0) angle = -angle;
      engine::Tween::BlendableRotateBy(transform(), engine::Vector3::right * angle, duration, engine::Space::World)
          .SetEase(engine::Ease::OutBounce);
    }
    const engine::Vector3 step = rollCount >= 1 ? engine::Vector3(0, 0, -1) : engine::Vector3(0, 0, 1);
    auto slide = engine::Tween::BlendableMoveBy(transform(), step, duration).SetEase(engine::Ease::OutBounce);
    co_await slide;
    // The next step foretells its cells from these bounds, so they have to be measured after each
    // slide and not just at the end.
    CalculateBrickBoundsInt();
  }
  // The turns may have carried the label round with the brick, so it is put back at its offset
  // from the model.
  if (auto* label = _healthText.Get())
    if (auto* model = _model.Get())
      label->transform().SetPosition(model->transform().position() + _healthTextOffsetToBrick);

  ShieldAbility* shield = nullptr;
  if (auto* controller = _playerController.Get())
    if (auto* character = controller->Character()) shield = character->Shield();
  bool attacking = false;
  GridBox::ForEachCell(_damageableBounds, [&](engine::Vector3Int cell) {
    // Shield pieces in a cell break before the strike from that cell is decided, so they are used
    // up even when the brick goes on to attack.
    if (shield) KillShieldPiecesAt(*shield, cell);
    if (RollEndStrikesFrom(cell)) {
      AttackPlayer();
      attacking = true;
      return false;
    }
    SetIsDoingSpecialRoutine(false);
    PostRoll();
    return true;
  });
  // A striking brick keeps the flag, because the attack routine has taken it over and clears it
  // once the strike is done.
  if (!attacking) SetIsDoingSpecialRoutine(false);
  _rollRoutine.Reset();
}

// True when the cell lies in the aiming zone or below the first playable row: with playable rows
// from z 1, a cell at z 0 strikes. Without a section nothing does.
bool Brick::RollEndStrikesFrom(engine::Vector3Int cell) const {
  auto* section = Section();
  if (!section) return false;
  if (AimingTrigger* trigger = section->GetAimingTrigger();
      trigger && GridBox::Contains(trigger->AimingTriggerBounds(), cell))
    return true;
  // The line follows only bricks that can be hurt, so one that cannot may stand in front of
  // the zone; off the playable rows it still strikes, or it would be removed there.
  const LevelSectionBounds* bounds = section->Bounds();
  const BoundsGenerator* generator = bounds ? bounds->GetBoundsGenerator() : nullptr;
  return generator && cell.z < generator->PlayableAreaBoundsIntLocal().position.z;
}

// Looks one roll ahead and asks each living enemy in those cells to move one row towards lower z,
// so an enemy at (3, 0, 5) is offered (3, 0, 4).
void Brick::CheckIfRollingIntoEnemy() {
  auto* section = Section();
  auto* enemies = section ? section->_levelSectionEnemies.Get() : nullptr;
  if (!enemies) return;
  std::vector<engine::BoundsInt> boxes;
  if (_usesCustomShapeBounds)
    boxes = GetRolledCustomBoundsInt(1);
  else
    boxes.push_back(GetRolledBrickBoundsInt(1));
  for (const auto& box : boxes) {
    GridBox::ForEachCell(box, [&](engine::Vector3Int cell) {
      for (const auto& ref : enemies->EnemiesInsideSection()) {
        BoardEnemy* enemy = ref.Get();
        if (enemy && enemy->Alive() && enemy->GridPosition() == cell)
          enemy->AttemptToMoveIntoPositionFromRoll(cell + engine::Vector3Int{0, 0, -1});
      }
      return true;
    });
  }
}

// Collects what a roll would crush. A brick counts only if it is no larger than this one, by the
// length of its size: (1, 1, 1) measures about 1.73 and (2, 1, 1) about 2.45, so the wide one
// crushes the small one but not the reverse. Bosses and mini-bosses are left out.
std::vector<Hittable*> Brick::GetHittablesFromRolledBounds(int rollCount) {
  std::vector<Hittable*> found;
  auto* section = Section();
  auto* bricks = section ? section->_levelSectionBricks.Get() : nullptr;
  auto* enemies = section ? section->_levelSectionEnemies.Get() : nullptr;
  std::vector<engine::BoundsInt> boxes;
  if (_usesCustomShapeBounds)
    boxes = GetRolledCustomBoundsInt(rollCount);
  else
    boxes.push_back(GetRolledBrickBoundsInt(rollCount));
  auto length = [](engine::Vector3Int s) { return s.ToVector3().Magnitude(); };
  // A target covering several of the cells is met once for each, and has to be listed once so that
  // it is killed once.
  auto listed = [&](Hittable* h) { return std::find(found.begin(), found.end(), h) != found.end(); };
  for (const auto& box : boxes) {
    GridBox::ForEachCell(box, [&](engine::Vector3Int cell) {
      if (Brick* other = bricks ? bricks->GetBrickAtGridPositionLocal(cell) : nullptr)
        if (other->Alive() && other != this && !listed(other) &&
            length(other->DamageableBounds().size) <= length(_damageableBounds.size))
          found.push_back(other);
      if (BoardEnemy* enemy = enemies ? enemies->GetAliveEnemyInsideSectionAtGridPositionLocal(cell) : nullptr) {
        const EnemyConfig* config = enemy->Config();
        if (!listed(enemy) && !(config && (config->IsBoss || config->IsMiniBoss))) found.push_back(enemy);
      }
      return true;
    });
  }
  return found;
}

// The targets are gathered after the delay, so whatever has moved in or out by then is judged by
// where it stands at that moment.
engine::Routine Brick::CrushHittablesInFutureRolledBounds(int rollCount, float delay) {
  co_await engine::WaitForSeconds(delay);
  for (Hittable* h : GetHittablesFromRolledBounds(rollCount)) h->Kill();
}

// Lets a brick sink onto whatever is now below it; one already on the ground row stays as it is.
void Brick::DecreaseYLevel() {
  if (_damageableBounds.position.y < 1) return;
  auto* section = Section();
  auto* bricks = section ? section->_levelSectionBricks.Get() : nullptr;
  const engine::Vector3Int cell = GridPosition();
  const int level = bricks ? bricks->GetHeightAtXZPositionLocal(cell.x, cell.z) : 0;
  // The landing level is written before the fall starts, so anyone asking meanwhile gets the cells
  // the brick will rest on. The full measurement follows on landing.
  _damageableBounds.position.y = level;
  _isFallingY = true;
  engine::Tween::KillTweensOf(&transform());
  const float from = transform().localPosition().y;
  // A quarter of a second for each cell: from 3 down to 1 takes 0.5 s. A brick at or under its
  // level gets 0, never a negative time.
  const float duration = std::max(0.0f, (from - static_cast<float>(level)) * 0.25f);
  engine::Ref<Brick> self(this);
  engine::Tween::LocalMoveY(transform(), static_cast<float>(level), duration)
      .SetEase(engine::Ease::OutBounce)
      .OnComplete([self] {
        Brick* brick = self.Get();
        if (!brick) return;
        brick->_isFallingY = false;
        brick->CalculateBrickBoundsInt();
        if (auto* s = brick->Section())
          if (auto* pathfinding = s->_levelSectionPathfinding.Get())
            pathfinding->UpdatePathfindingForDamageable(*brick);
      });
}

void Brick::OutOfBoundsCheck() {
  if (!Alive() || _isOutsideSection) return;
  auto* section = Section();
  auto* bounds = section ? section->_levelSectionBounds.Get() : nullptr;
  const BoundsGenerator* generator = bounds ? bounds->GetBoundsGenerator() : nullptr;
  if (!generator) return;
  const engine::BoundsInt& full = generator->FullSectionBoundsIntWorld();
  const engine::Vector3 p = Position();
  // The height is taken from the middle of the section rather than from the brick, so only x and z
  // decide whether it is outside.
  const engine::Vector3Int cell{engine::Mathf::RoundToInt(p.x), full.position.y + full.size.y / 2,
                                engine::Mathf::RoundToInt(p.z)};
  if (GridBox::Contains(generator->PlayableAreaBoundsIntWorld(), cell)) return;
  // A roll, a strike or another special routine can carry the brick off the playable rows on
  // purpose, so it is left alone until that has ended.
  if (_isDoingSpecialRoutine || _rollRoutine.IsRunning() || _attackPlayerRoutine.IsRunning()) return;
  const engine::Vector3Int g = GridPosition();
  engine::Log::Error("Brick Found outside playable area: '" + section->UniqueID() + "' Current Grid Position = '(" +
                     std::to_string(g.x) + ", " + std::to_string(g.y) + ", " + std::to_string(g.z) +
                     ")' doing Instakill");
  InstantKill();
}

// The model and the bounds collider are switched off while the brick waits outside;
// SpawnIntoLevelSection switches both on again.
void Brick::SetOutsideLevelSection() {
  Hittable::SetOutsideLevelSection();
  if (auto* section = Section()) section->AddDamageableOutsideLevelSection(*this);
  if (auto* model = _model.Get()) model->SetActive(false);
  if (_overrideBoundsCollider)
    if (auto* c = _boundsCollider.Get()) c->SetEnabled(false);
}

void Brick::SpawnIntoLevelSection(SpawnMode spawnMode, engine::Vector3Int cell, bool hasSpawnEffect) {
  if (!Alive()) return;
  Hittable::SpawnIntoLevelSection(spawnMode, cell, hasSpawnEffect);
  // Measured while the model still rests on its cell. The entrances below move only the model, so
  // the board already knows the brick's final cells during the animation.
  CalculateBrickBoundsInt();
  engine::GameObject* model = _model.Get();
  if (model) model->SetActive(true);
  if (_overrideBoundsCollider)
    if (auto* c = _boundsCollider.Get()) c->SetEnabled(true);
  if (auto* section = Section())
    if (auto* bricks = section->_levelSectionBricks.Get()) {
      const engine::Vector3 p = transform().localPosition();
      bricks->AddOrUpdateBrickInLevelAtGridPositionLocal(
          *this, {engine::Mathf::RoundToInt(p.x), engine::Mathf::RoundToInt(p.y), engine::Mathf::RoundToInt(p.z)},
          true);
    }
  // No entrance is animated and Landing is not called on this path.
  if (hasSpawnEffect) {
    CalculateBrickBoundsInt();
    return;
  }
  const float fall = _gameConfig ? _gameConfig->DamageableDropFallSpeed : 0.2f;
  engine::Ref<Brick> self(this);
  // A brick without a model still takes the fall's time before it lands.
  auto landAfterFall = [&](bool afterDrop) {
    engine::Tween::Float(0, 1, fall, [](float) {}).SetTarget(this).OnComplete([self, afterDrop] {
      if (auto* b = self.Get()) b->Landing(afterDrop);
    });
  };
  if (spawnMode == SpawnMode::FromGround) {
    if (!model) {
      landAfterFall(false);
      return;
    }
    engine::Vector3 p = _modelInitialPosition;
    // Starts its own height below the ground, so a brick two cells high rises from -2 and is
    // hidden at first.
    p.y = -static_cast<float>(_damageableBounds.size.y);
    model->transform().SetLocalPosition(p);
    engine::Tween::LocalMoveY(model->transform(), _modelInitialPosition.y, fall)
        .SetEase(engine::Ease::InSine)
        .OnComplete([self] {
          if (auto* b = self.Get()) b->Landing(false);
        });
  } else if (spawnMode == SpawnMode::DropIn) {
    if (!model) {
      landAfterFall(true);
      return;
    }
    const int height = _gameConfig ? _gameConfig->DamageableStartingHeight : 20;
    engine::Vector3 p = _modelInitialPosition;
    // With the fallback height of 20, a model resting at 0 starts at 20 and grows from nothing
    // while it falls.
    p.y += static_cast<float>(height);
    model->transform().SetLocalPosition(p);
    model->transform().SetLocalScale(engine::Vector3::zero);
    engine::Tween::Scale(model->transform(), _modelInitialScale, fall);
    engine::Tween::LocalMoveY(model->transform(), _modelInitialPosition.y, fall)
        .SetEase(engine::Ease::InSine)
        .SetId(TweenIdOf(cDropInTweenID))
        .OnComplete([self] {
          if (auto* b = self.Get()) b->Landing(true);
        });
  }
}

// Drops the brick to a given cell. It is placed there for a moment to measure its cells and update
// the pathfinding, then put back where it was for the visible fall, so the landing place is
// claimed before the brick arrives.
void Brick::FallTo(engine::Vector3Int cell) {
  const engine::Vector3 startPosition = transform().position();
  const engine::Quaternion startRotation = transform().rotation();
  transform().SetLocalPosition(cell.ToVector3());
  transform().SetLocalRotation(engine::Quaternion::identity);
  RefreshBounds();
  if (auto* board = Board()) board->UpdatePathfindingFor(*this);
  transform().SetPositionAndRotation(startPosition, startRotation);

  engine::Ref<Brick> self(this);
  engine::Tween::LocalRotate(transform(), engine::Vector3::zero, 0.5f, engine::RotateMode::FastBeyond360)
      .OnComplete([self] {
        if (auto* b = self.Get()) b->transform().SetLocalRotation(engine::Quaternion::identity);
      });
  // Half a second for each unit of height: from 3 to cell height 0 takes 1.5 s.
  const float duration = std::fabs(static_cast<float>(cell.y) - transform().position().y) * 0.5f;
  engine::Tween::LocalMove(transform(), cell.ToVector3(), duration)
      .SetEase(engine::Ease::OutBounce)
      .OnComplete([self, cell] {
        auto* b = self.Get();
        if (!b) return;
        b->transform().SetLocalPosition(cell.ToVector3());
        b->CalculateBrickBoundsInt();
        auto* board = b->Board();
        // The ground may have sunk during the fall, for instance when a brick below was broken. If
        // the column is now lower than the brick, it falls on from here.
        if (board && board->HeightAt(cell.x, cell.z) < b->GridPosition().y) b->DecreaseYLevel();
      });
  // The carried and dropped flags hang on a timer of their own, whose target is the brick and not
  // its transform. Ending the movement tweens, as DecreaseYLevel does, therefore does not leave
  // them set.
  engine::Tween::Float(0, 1, duration, [](float) {}).SetTarget(this).OnComplete([self] {
    if (auto* b = self.Get()) {
      b->_isBeingCarried = false;
      b->_isBeingDropped = false;
    }
  });
}

void Brick::LandOnBoard(engine::Vector3Int cell) {
  auto* section = Section();
  if (auto* bricks = section ? section->_levelSectionBricks.Get() : nullptr)
    bricks->AddOrUpdateBrickInLevelAtGridPositionLocal(*this, cell, false);
}

// Ends an entrance once the model is back in its resting place. Only a drop from above harms what
// stands there; a brick rising from the ground squashes no one.
void Brick::Landing(bool afterDrop) {
  CalculateBrickBoundsInt();
  if (auto* vfx = _enteredSectionVFX.Get()) vfx->Play();
  if (afterDrop) {
    auto* section = Section();
    auto* enemies = section ? section->_levelSectionEnemies.Get() : nullptr;
    std::vector<engine::BoundsInt> boxes =
        _usesCustomShapeBounds ? _customBrickBounds : std::vector<engine::BoundsInt>{_damageableBounds};
    for (const auto& box : boxes)
      GridBox::ForEachCell(box, [&](engine::Vector3Int cell) {
        if (Hittable* enemy = enemies ? enemies->GetAliveEnemyInsideSectionAtGridPositionLocal(cell) : nullptr) {
          const auto& carried = enemy->CarriedDamageables();
          const bool carriesThis = std::any_of(carried.begin(), carried.end(),
                                               [&](const engine::Ref<Hittable>& h) { return h.Get() == this; });
          // An enemy that carries this very brick is spared, or the brick would squash its own
          // carrier on arrival.
          if (!carriesThis) enemy->Squash();
        }
        return true;
      });
  }
  if (auto* model = _model.Get()) engine::Tween::PunchPosition(model->transform(), engine::Vector3::up, 0.2f, 1, 0.5f);
  SetBeingSpawnedState(false);
}

// The guard keeps a second call from starting another strike while the first is in flight.
void Brick::AttackPlayer() {
  if (_attackPlayerRoutine.IsRunning() || !Alive()) return;
  _attackPlayerRoutine = StartRoutine(AttackPlayerRoutine());
}

// The brick rises, waits its turn, flies at the player, deals its remaining health as damage and
// is gone. The colliders go off first so that nothing can be hit or blocked by it on the way.
engine::Routine Brick::AttackPlayerRoutine() {
  if (auto* c = Collider()) c->SetEnabled(false);
  if (auto* c = _boundsCollider.Get()) c->SetEnabled(false);
  if (auto* m = _meshCollider.Get()) m->SetEnabled(false);
  SetIsDoingSpecialRoutine(true);
  const engine::Color flash = _gameConfig ? _gameConfig->BrickAttackFlashColor : engine::Color{1, 0, 0, 1};
  RepeatedFlashColor(flash, 15, 0.2f);
  Battle::PlaySound("BricksRaise");

  auto* section = Section();
  // A copy, so the waits and offsets below keep using the cell the brick struck from even if its
  // bounds are measured again in flight.
  const engine::Vector3Int b = _damageableBounds.position;
  const int width = section ? section->GridSize().x : 0;
  // On a board 7 wide, columns 0 to 3 turn by 360 and columns 4 to 6 by -360, so the two sides
  // spin in opposite directions.
  const float spin = b.x > width / 2 ? -360.0f : 360.0f;
  engine::Tween::BlendableRotateBy(transform(), {0, spin, 0}, 1.5f, engine::Space::World)
      .SetDelay(static_cast<float>(b.y) * 0.1f)
      .SetEase(engine::Ease::OutSine);
  const engine::Vector3 from = transform().position();
  const int columnsFromCentre = width / 2 - b.x;  // whole columns, as the board counts them
  // Pushes the brick away from the centre by 0.74 for each column: at width 7, column 4 gives 3 -
  // 4 = -1 and so moves 0.74 to the right, while column 3 stays. Column 5 would reach 6.48 and is
  // held at 6 by the clamp below.
  float raisedX = from.x + static_cast<float>(columnsFromCentre) * -0.74f;
  // The fan spreads the outer columns past the side walls: the brick stays over the board.
  if (section && width > 0) {
    const float firstColumn = static_cast<float>(section->WorldCell().x);
    raisedX = std::clamp(raisedX, firstColumn, firstColumn + static_cast<float>(width - 1));
  }
  const engine::Vector3 raised(raisedX, from.y + static_cast<float>(b.y) * 0.2f + 4.0f, from.z);
  const float rise = _gameConfig ? _gameConfig->BrickMoveToAttackPositionSpeed : 0.5f;
  auto rising = engine::Tween::Move(transform(), raised, rise).SetEase(engine::Ease::OutSine);
  co_await rising;
  co_await engine::WaitForSeconds(0.1f);
  // Bricks attacking together strike one after another: a quarter of a second later for each row
  // of height, then 0.15 s for each place in the row. The third column in the list at height 2
  // waits 0.5 + 0.3 s.
  if (b.y > 0) co_await engine::WaitForSeconds(static_cast<float>(b.y) * 0.25f);
  if (auto* bricks = section ? section->_levelSectionBricks.Get() : nullptr) {
    const auto xs = bricks->GetAllXPositionsAtLowestHeight(b.z);
    const auto it = std::find(xs.begin(), xs.end(), b.x);
    if (it != xs.end()) co_await engine::WaitForSeconds(static_cast<float>(it - xs.begin()) * 0.15f);
  }
  if (auto* trail = _attackTrailRenderer.Get()) trail->SetActive(true);
  engine::Tween::BlendableRotateBy(transform(), {720, 0, 0}, 0.2f, engine::Space::Self);
  Battle::PlaySound("BrickTweenAttack");
  auto* players = _playerController.Get();
  Character* character = players ? players->Character() : nullptr;
  // Aims one unit above the character's position. Without a character the brick flies back to
  // where it rose from and deals no damage.
  const engine::Vector3 target = character ? character->transform().position() + engine::Vector3(0, 1, 0) : from;
  auto strike = engine::Tween::Move(transform(), target, 0.2f).SetEase(engine::Ease::InSine);
  co_await strike;

  Battle::PlaySound("BrickAttackHitPlayer");
  // The damage is what health was left, so it has to be dealt before the health is set to 0.
  if (character) character->AddDamageFromBrick(TruncatedHealth(_health));
  if (auto* model = _model.Get()) model->SetActive(false);
  if (auto* label = _healthText.Get()) label->gameObject().SetActive(false);
  if (auto* blocked = _blockedBrickModel.Get()) {
    if (engine::ObjectPool::Instance().IsSpawned(blocked)) engine::ObjectPool::Instance().Despawn(blocked);
    _blockedBrickModel = nullptr;
  }
  if (auto* trail = _attackTrailRenderer.Get()) trail->SetActive(false);
  PlayBreakVFX();
  engine::CameraShake::ShakeAllCameras();
  _health = 0;
  Removed();
  engine::Tween::KillTweensOf(&transform());
  SetIsDoingSpecialRoutine(false);
  FinishAttackPlayerSequence();
  // The roll that led here may still count as running; it is stopped so that it does not go on
  // with a dead brick.
  if (_rollRoutine.IsRunning()) StopRoutine(_rollRoutine);
  _attackPlayerRoutine.Reset();
  // The game hears of the death as of any other, without the kill's drops and falls, so
  // the hittable's own kill is passed over on purpose.
  Damageable::Kill();  // NOLINT(bugprone-parent-virtual-call)
}

// ---------------------------------------------------------------- visuals

engine::Color Brick::GetTrueColor() const {
  // White leaves the material's own look, for bricks whose colour does not follow their health.
  if (_brickConfig && !_brickConfig->ChangeColorBasedOnHealth) return {1, 1, 1, 1};
  auto* section = Section();
  if (!section) {
    engine::Log::Error("level section is null");
    return {1, 1, 1, 1};
  }
  if (!section->_questConfig) {
    engine::Log::Error("Quest config is null");
    return {1, 1, 1, 1};
  }
  // The scale ends at 1.3 times the quest's highest brick health, but not under 50. With a range
  // ending at 100 the top is 130 and a health of 65 sits halfway; with 20 it would be 26, so 50 is
  // used. The palette is asked first and the config's gradient is the fallback.
  const float top = std::max(static_cast<float>(section->_questConfig->BrickHealthRangeMaxEnd()) * 1.3f, 50.0f);
  if (auto* palette = Service<BrickPalette>::Get())
    if (auto colour = palette->BrickColorForHealth(engine::Mathf::Clamp01(_health / top))) return *colour;
  if (!_gameConfig) return {1, 1, 1, 1};
  return _gameConfig->BrickColorGradient.Evaluate(_health / top);
}

void Brick::SetTrueColor() {
  if (_brickConfig && _brickConfig->ChangeColorBasedOnHealth && !_rendererAndColor.empty())
    UpdateColorOnAllRenderers(GetTrueColor());
}

// Renderers that are not on their initial material are passed over, so a flash or a health change
// does not recolour a swapped one.
void Brick::UpdateColorOnAllRenderers(engine::Color colour) {
  for (auto& entry : _rendererAndColor)
    if (auto* renderer = entry.Renderer.Get())
      if (entry.UsingInitialMaterial()) UpdateColorOnRenderer(*renderer, colour);
}

void Brick::UpdateColorOnRenderer(engine::Renderer& renderer, engine::Color colour) {
  // The renderer's present overrides are read first, so writing the colour does not throw away
  // others such as the texture. The block is shared by all renderers of the brick and keeps the
  // last colour for PlayBreakVFX.
  renderer.GetPropertyBlock(_propBlock);
  auto material = renderer.sharedMaterial();
  if (material && material->HasProperty("_Color"))
    _propBlock.SetColor("_Color", colour);
  else if (material && material->HasProperty("_BaseColor"))
    _propBlock.SetColor("_BaseColor", colour);
  else
    engine::Log::Error("[Brick] " + gameObject().name() + ": its material has neither _Color nor _BaseColor");
  renderer.SetPropertyBlock(_propBlock);
}

void Brick::UpdateTextureOnRenderer(engine::Renderer& renderer, const std::shared_ptr<engine::Texture>& texture) {
  auto material = renderer.sharedMaterial();
  if (!material || !material->HasProperty("_BaseTexture")) {
    engine::Log::Error(
        "Property _BaseTexture name not found on this game objects material while trying to update texture: " +
        gameObject().name());
    return;
  }
  renderer.GetPropertyBlock(_propBlock);
  _propBlock.SetTexture("_BaseTexture", texture);
  renderer.SetPropertyBlock(_propBlock);
}

// Jumps halfway to the given colour and fades back in a second. On a white brick a green flash
// starts at (0.5, 1, 0.5).
void Brick::FlashColor(engine::Color colour) {
  const engine::Color base = GetTrueColor();
  const engine::Color flash{base.r + (colour.r - base.r) * 0.5f, base.g + (colour.g - base.g) * 0.5f,
                            base.b + (colour.b - base.b) * 0.5f, base.a + (colour.a - base.a) * 0.5f};
  UpdateColorOnAllRenderers(flash);
  const std::string id = std::to_string(gameObject().GetInstanceID()) + "_col";
  // An earlier flash still fading would write its own colours every frame against the new one.
  engine::Tween::KillById(id);
  engine::Ref<Brick> self(this);
  engine::Tween::Float(
      0, 1, 1,
      [self, flash, base](float t) {
        if (auto* b = self.Get()) {
          t = std::clamp(t, 0.0f, 1.0f);
          b->UpdateColorOnAllRenderers({flash.r + (base.r - flash.r) * t, flash.g + (base.g - flash.g) * t,
                                        flash.b + (base.b - flash.b) * t, flash.a + (base.a - flash.a) * t});
        }
      })
      .SetId(id)
      .SetTarget(this)
      .OnComplete([self, base] {
        if (auto* b = self.Get()) b->UpdateColorOnAllRenderers(base);
      });
}

void Brick::RepeatedFlashColor(engine::Color colour, int repetitions, float delay) {
  if (gameObject().activeInHierarchy()) StartRoutine(RepeatedFlashColorRoutine(colour, repetitions, delay));
}

// Flips each material between the flash colour and its initial one. At 15 repetitions 0.2 s apart
// it runs for 3 s; an odd count ends on the flash colour when it began on another.
engine::Routine Brick::RepeatedFlashColorRoutine(engine::Color colour, int repetitions, float delay) {
  for (int i = 0; i < repetitions; ++i) {
    for (auto& entry : _rendererAndColor) {
      auto* renderer = entry.Renderer.Get();
      auto material = renderer ? renderer->material() : nullptr;
      if (!material) continue;
      const engine::Color now = material->color();
      // Compared by squared distance, since a colour read back need not match bit for bit.
      const float d = (now.r - colour.r) * (now.r - colour.r) + (now.g - colour.g) * (now.g - colour.g) +
                      (now.b - colour.b) * (now.b - colour.b) + (now.a - colour.a) * (now.a - colour.a);
      material->SetColor(d < 1e-10f ? entry.InitialColor() : colour);
    }
    co_await engine::WaitForSeconds(delay);
  }
}

void Brick::UpdateHealthTextValue(float health) {
  WorldText* label = _healthText.Get();
  if (!label) return;
  _initialHealthTextColor = label->color;
  label->color = {1, 1, 1, 1};
  // Anything up to 1 shows as "1", so a brick with 0.4 left never reads as 0. The cap of 2e9 keeps
  // the rounding inside the range of an int.
  label->text = health > 1 ? Common::FormatNumberIntoReadableString(engine::Mathf::RoundToInt(std::min(health, 2e9f)))
                           : std::string("1");
  label->color.a = _brickConfig && _brickConfig->AlwaysShowHealth ? 1.0f : 0.0f;
}

// Counts the text from the old to the new value in one second.
void Brick::UpdateHealthTextValueAnimated(float from, float to) {
  WorldText* label = _healthText.Get();
  if (!label) return;
  engine::Ref<Brick> self(this);
  const int a = engine::Mathf::RoundToInt(from), b = engine::Mathf::RoundToInt(to);
  engine::Tween::Float(static_cast<float>(a), static_cast<float>(b), 1,
                       [self](float v) {
                         if (auto* brick = self.Get())
                           if (auto* l = brick->_healthText.Get())
                             l->text = Common::FormatNumberIntoReadableString(engine::Mathf::RoundToInt(v));
                       })
      .SetTarget(this)
      .OnComplete([self] {
        // The health may have changed again during the count, so the label ends on the current
        // value and not on the target it started with. A dead brick keeps its label as it is.
        if (auto* brick = self.Get())
          if (brick->Alive()) brick->UpdateHealthTextValue(brick->Health());
      });
}

void Brick::SetHealthTextAlpha(float alpha) {
  if (auto* label = _healthText.Get()) label->color = {1, 1, 1, alpha};
}

void Brick::FadeInOutTextAlpha(float alpha, float time, float delay) {
  WorldText* label = _healthText.Get();
  if (!label) return;
  // One fade at a time on a label: an earlier one would go on writing its alpha. The starting
  // alpha is read at the call, not when the delay has passed.
  engine::Tween::KillTweensOf(label);
  engine::Ref<WorldText> ref(label);
  engine::Tween::Float(label->color.a, alpha, time,
                       [ref](float a) {
                         if (auto* l = ref.Get()) l->color.a = a;
                       })
      .SetDelay(delay)
      .SetTarget(label);
}

void Brick::SetDamageModel() {
  const int count = static_cast<int>(_damageModels.size());
  if (count < 1) {
    _damageModelIndex = -1;
    return;
  }
  // A starting health below 1 counts as fully worn rather than dividing by zero.
  const float lost = _startingHealth > 0 ? 1.0f - _health / static_cast<float>(_startingHealth) : 1.0f;
  // With three models, 100 health at the start and 60 left, 0.4 * 3 = 1.2 gives model 1. At no
  // health the result is 3 and is held at 2, the last one.
  const float raw = std::floor(std::clamp(lost, 0.0f, 1.0f) * static_cast<float>(count));
  _damageModelIndex = std::clamp(static_cast<int>(raw), 0, count - 1);
  for (int i = 0; i < count; ++i)
    if (auto* m = _damageModels[i].Get()) m->SetActive(i == _damageModelIndex);
}

// Uses the colour last written to the property block. If no _Color was set there, the effect plays
// in its own colours.
void Brick::PlayBreakVFX() {
  ParticleSystemWrapper* vfx = _breakVFX.Get();
  if (!vfx) return;
  vfx->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::up));
  const bool shown = _propBlock.HasProperty("_Color");
  // The pieces are of the colour the brick last showed.
  if (auto* pieces = vfx->ParticleSystem(); pieces && shown && _brickConfig && _brickConfig->ChangeColorBasedOnHealth)
    pieces->main.startColor = _propBlock.GetColor("_Color");
  if (shown && _brickConfig && _brickConfig->ChangeBrickBrokenVFXColorToBrickColor)
    vfx->Play(_propBlock.GetColor("_Color"));
  else
    vfx->Play();
}

void Brick::AnimateScaleIn() {
  if (auto* model = _model.Get()) {
    model->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    engine::Tween::Scale(model->transform(), engine::Vector3::one, 0.5f).SetEase(engine::Ease::OutBack);
  }
}

// An empty block lifts the brick's overrides, so the materials' own values show again.
void Brick::ResetPropertyBlocks() {
  for (auto& entry : _rendererAndColor)
    if (auto* renderer = entry.Renderer.Get()) renderer->SetPropertyBlock(engine::MaterialPropertyBlock());
}

// ---------------------------------------------------------------- what the board asks of a brick

engine::Vector3 Brick::NearestPointTo(engine::Vector3 centre, engine::Vector3Int boardWorldCell) const {
  // Begins with the brick's own position and takes any cell of its footprint that is nearer. For a
  // brick at x 3 filling cells 2 to 4 in a board at 0, a centre at x 9 in the same row gives 4.
  engine::Vector3 p = Position();
  for (const auto& box : Footprint())
    GridBox::ForEachCell(box, [&](engine::Vector3Int c) {
      const engine::Vector3 cell = (c + boardWorldCell).ToVector3();
      if (engine::Distance(cell, centre) < engine::Distance(p, centre)) p = cell;
      return true;
    });
  return p;
}

std::optional<engine::Vector3Int> Brick::RoomToEnter() const {
  // The override collider decides when there is one, as it does for the grid cells. Without any
  // collider the brick asks for a single cell.
  engine::Collider* collider = _overrideBoundsCollider && BoundsCollider() ? BoundsCollider() : Collider();
  if (!collider) return engine::Vector3Int{1, 1, 1};
  const engine::Vector3 s = collider->bounds().Size();
  return engine::Vector3Int{engine::Mathf::RoundToInt(s.x), engine::Mathf::RoundToInt(s.y),
                            engine::Mathf::RoundToInt(s.z)};
}

}  // namespace Quenzo
