/*
 * Carries a breakable object through its life on a board. Init caches components and clears the
 * flags, the waiting line and spawning switch the collider off and on, damage arrives at once or
 * through a repeating routine, and Kill ends that routine, the hit numbers and the particles
 * before telling the board. The board supplies the column heights used for falling and for
 * choosing landing cells, so Init has to hand it over first. Other objects are held as references
 * and looked up again at each use, because they may be gone when a tween or routine continues.
 */
#include "combat/Hittable.h"

#include <algorithm>

#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/BounceRule.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/HitPointUI.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/ProjectileConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

// ---------------------------------------------------------------- properties

engine::Vector3 Hittable::Position() const { return transform().position(); }

engine::Vector3Int Hittable::GridPosition() const {
  const engine::Vector3 p = transform().localPosition();
  return {engine::Mathf::RoundToInt(p.x), engine::Mathf::RoundToInt(p.y), engine::Mathf::RoundToInt(p.z)};
}

engine::Vector3 Hittable::Rotation() const { return transform().eulerAngles(); }

float Hittable::TimeSinceMarkedForKill() const { return engine::Time::time() - _timeOfLastMarkedForKill; }

// Works before Init has cached the collider by searching the object itself. The result can be
// null, so callers test it.
engine::Collider* Hittable::Collider() const {
  if (auto* c = _collider.Get()) return c;
  return GetComponent<engine::Collider>();
}

// Falls back to the object's own transform, so the result is never null.
engine::Transform* Hittable::HighestPoint() const {
  if (auto* t = _highestPoint.Get()) return t;
  return &transform();
}

// ---------------------------------------------------------------- life on the board

void Hittable::Init(BattleBoard* board) {
  // Runs for the first life only. A later Init may find the object still on the carried layer,
  // which must not be recorded as its initial one.
  if (!_initialized) {
    _collider = GetComponent<engine::Collider>();
    _meshCollider = GetComponent<engine::MeshCollider>();
    _initialLayerMask = gameObject().layer();
    _initialized = true;
  }
  // Undoes the layer change made by a carrier in an earlier life.
  gameObject().SetLayer(_initialLayerMask);
  _isBeingCarried = _isBeingDropped = _isDoingSpecialRoutine = _isOutsideSection = false;
  _isBeingSpawned = _isMarkedForKill = _isTargetedForAttack = _isFallingY = false;
  _isInflictable = true;
  _isNeededForComplete = true;
  Damageable::Init();
  _board = board;
  // RepeatedDamageRoutine fades back to the colours stored here.
  for (auto& entry : _rendererAndColor) entry.StoreInitialInfo(gameObject());
}

void Hittable::Kill() {
  Damageable::Kill();
  // Read before the flag is cleared below: a death during a special routine does not add to the
  // player's destroyed count.
  const bool wasDoingSpecialRoutine = _isDoingSpecialRoutine;
  _health = 0;
  _isFallingY = false;
  _isBeingDropped = false;
  if (!wasDoingSpecialRoutine) {
    auto* controller = _playerController.Get();
    auto* character = controller ? controller->Character() : nullptr;
    if (auto* projectiles = character ? character->CharacterProjectiles() : nullptr)
      projectiles->IncrementDamageablesDestroyed();
  }
  _isDoingSpecialRoutine = false;
  // A stopped routine never reaches its own clean-up, which is why the particles are returned
  // separately below.
  if (_repeatedDamageRoutine) StopRoutine(_repeatedDamageRoutine);
  for (auto& hitPoint : _hitPointsUI)
    if (auto* h = hitPoint.Get()) h->FadeHitPointAndDespawn();
  _hitPointsUI.clear();
  ReturnDamageOverTimeParticles();
  // The board hears of the death last, when health, flags, hit numbers and particles are already
  // settled.
  if (auto* board = _board.Get()) board->OnDamageableKilled(*this);
}

// Without a collider the ball cannot touch it while it waits; SpawnIntoLevelSection switches the
// collider on again.
void Hittable::SetOutsideLevelSection() {
  if (auto* c = Collider()) c->SetEnabled(false);
  _isOutsideSection = true;
}

void Hittable::SpawnIntoLevelSection(SpawnMode /*spawnMode*/, engine::Vector3Int cell, bool /*hasSpawnEffect*/) {
  SetBeingSpawnedState(true);
  // The move comes before the collider is enabled, so no contact can happen at the waiting place.
  transform().SetLocalPosition(cell.ToVector3());
  if (auto* c = Collider()) c->SetEnabled(true);
  _isOutsideSection = false;
  Battle::PlaySound("RollBrick", 0);
}

void Hittable::SetBeingSpawnedState(bool beingSpawned) {
  _isBeingSpawned = beingSpawned;
  _isSummoned = true;
}

void Hittable::SetAsMarkedForKill(int /*bounceCount*/, engine::Vector3 /*markedDirection*/) { _isMarkedForKill = true; }

// Lowers the object to the height of its column, or to 0 without a board. Something already on the
// bottom level stays put.
void Hittable::DecreaseYLevel() {
  const engine::Vector3Int cell = GridPosition();
  if (cell.y < 1) return;
  auto* board = _board.Get();
  const float target = board ? static_cast<float>(board->HeightAt(cell.x, cell.z)) : 0.0f;
  _isFallingY = true;
  // An earlier fall still running would keep pulling the same transform towards its own height.
  engine::Tween::KillTweensOf(&transform());
  // A quarter of a second for each unit: falling from 3 to 1 takes 0.5 s.
  const float duration = (transform().position().y - target) * 0.25f;
  engine::Ref<Hittable> self(this);
  engine::Tween::MoveY(transform(), target, duration)
      .SetEase(engine::Ease::OutBounce)
      .SetId("DecreaseYLevelTween")
      .OnComplete([self] {
        // The object may have been destroyed while the tween was running.
        auto* h = self.Get();
        if (!h) return;
        // Pathfinding is refreshed on landing, when the occupied cells are final. The falling flag
        // is still true during this call.
        if (auto* b = h->_board.Get()) b->UpdatePathfindingFor(*h);
        h->_isFallingY = false;
      });
}

// ---------------------------------------------------------------- the answer to a ball

void Hittable::GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 /*hitPosition*/,
                             engine::Vector3 hitDirection, engine::Vector3 normal, bool /*isAimingTrigger*/) {
  // The ball passes what the hit itself would break.
  if (_health - projectile.PreviewHitDamage(this) >= 0) {
    // A hit that leaves exactly 0 still bounces: health 5 against a preview of 5 reflects, while a
    // preview of 6 gives -1 and passes.
    record.MadeBounce = true;
    record.BounceDirection = BounceRule::ReflectOffHorizontal(hitDirection.Normalized(), normal);
  } else {
    record.MadeBounce = false;
    record.BounceDirection = hitDirection;
  }
}

// ---------------------------------------------------------------- hit numbers and looks

void Hittable::AddHitPointUI(HitPointUI* hitPoint) {
  // Null and duplicates are ignored, so Kill fades each number once.
  if (!hitPoint) return;
  for (auto& h : _hitPointsUI)
    if (h.Get() == hitPoint) return;
  _hitPointsUI.emplace_back(hitPoint);
}

// Sweeps out references whose number has already gone as well.
void Hittable::RemoveHitPointUI(HitPointUI* hitPoint) {
  std::erase_if(_hitPointsUI, [&](const engine::Ref<HitPointUI>& h) { return h.Get() == hitPoint || !h; });
}

void Hittable::ChangeColour(engine::Renderer* renderer, engine::Color colour, float fadeDuration) {
  if (!renderer) return;
  // The id is tied to the renderer, so a new fade replaces the one running on that renderer and
  // starts from the colour reached so far.
  const std::string id = "ChangeColour" + std::to_string(renderer->GetInstanceID());
  engine::Tween::KillById(id);
  engine::Ref<engine::Renderer> target(renderer);
  engine::Tween::To(
      [target] {
        auto* r = target.Get();
        return r ? r->material()->color() : engine::Color::white;
      },
      [target](engine::Color c) {
        if (auto* r = target.Get()) r->material()->SetColor(c);
      },
      colour, fadeDuration)
      .SetTarget(renderer)
      .SetId(id);
}

// ---------------------------------------------------------------- area damage

void Hittable::AddAreaDamage(AreaDamageType type, float repeatDelay, int repetitions, float damageAmount,
                             const std::string& particleTemplate, DamageType damageType) {
  switch (type) {
    case AreaDamageType::Onetime:
      AddDamage(damageAmount, damageType, std::nullopt, false);
      return;
    case AreaDamageType::Reptetition:
      // A second application replaces the ticks that remain instead of stacking with them.
      if (_repeatedDamageRoutine) StopRoutine(_repeatedDamageRoutine);
      _repeatedDamageRoutine =
          StartRoutine(RepeatedDamageRoutine(repeatDelay, repetitions, damageAmount, particleTemplate, damageType));
      return;
    case AreaDamageType::None:
      break;
  }
  engine::Log::Error(
      "Area Damage Type set to none whilst trying to add area damage. Check the projectilesconfig settings");
}

// The template name is taken by value because the routine outlives the call that started it; a
// reference could dangle after the first wait.
engine::Routine Hittable::RepeatedDamageRoutine(float repeatDelay, int repetitions, float damageAmount,
                                                std::string particleTemplate, DamageType damageType) {
  if (damageType == DamageType::Fire)
    for (auto& entry : _rendererAndColor) ChangeColour(entry.Renderer.Get(), engine::Color(0.5f, 0.5f, 0.5f, 1), 2);
  if (!particleTemplate.empty()) {
    // A routine cut short by a restart leaves its effect behind, so that one goes back before a
    // new one is spawned.
    ReturnDamageOverTimeParticles();
    if (auto* go = engine::ObjectPool::Instance().Spawn(particleTemplate, transform().position(),
                                                        engine::Quaternion::identity)) {
      _currentDamageOverTimeParticleSystem = go->GetComponent<engine::ParticleSystem>();
      if (auto* ps = _currentDamageOverTimeParticleSystem.Get()) ps->Play();
    }
  }
  int dealt = 0;
  // Waits first and then hurts: 3 repetitions with a delay of 0.5 land at 0.5, 1.0 and 1.5 s.
  while (dealt < repetitions && Alive()) {
    co_await engine::WaitForSeconds(repeatDelay);
    AddDamage(damageAmount, damageType, std::nullopt, false);
    ++dealt;
  }
  ReturnDamageOverTimeParticles();
  if (Alive())
    for (auto& entry : _rendererAndColor) ChangeColour(entry.Renderer.Get(), entry.InitialColor(), 2);
  // Clears the handle so that a later AddAreaDamage or Kill does not try to stop a finished
  // routine.
  _repeatedDamageRoutine.Reset();
}

// Does nothing when no effect is held. Resetting the reference keeps a second call from despawning
// the same pooled object again.
void Hittable::ReturnDamageOverTimeParticles() {
  if (auto* ps = _currentDamageOverTimeParticleSystem.Get()) {
    ps->Stop();
    engine::ObjectPool::Instance().Despawn(&ps->gameObject());
  }
  _currentDamageOverTimeParticleSystem.Reset();
}

// ---------------------------------------------------------------- carrying and dropping

void Hittable::Drop(BattleBoard& /*board*/, engine::Vector3Int cell) {
  auto* own = _board.Get();
  auto* parent = own ? own->DroppedParent() : nullptr;
  if (parent) transform().SetParent(parent, true);
  gameObject().SetLayer(_initialLayerMask);
  _isBeingDropped = true;
  FallTo(cell);
  if (!parent) return;
  // Carried ones land as a stack in list order: for a cell at y 2 the first lands at 2, the second
  // at 3, the third at 4.
  for (size_t i = 0; i < _carriedDamageables.size(); ++i)
    if (auto* carried = _carriedDamageables[i].Get())
      carried->LandOnBoard({cell.x, cell.y + static_cast<int>(i), cell.z});
}

void Hittable::TakeOwnershipAndCarryDamagables(const std::vector<Hittable*>& damageables) {
  _carriedDamageables.clear();
  // Null entries and the carrier itself are left out, since carrying itself would make Drop refer
  // back to the same object.
  for (Hittable* h : damageables)
    if (h && h != this) _carriedDamageables.emplace_back(h);
  const int carriedLayer = engine::LayerMask::NameToLayer("CarriedDamageable");
  for (auto& ref : _carriedDamageables) {
    if (auto* h = ref.Get()) {
      h->SetCarriedState(true);
      h->gameObject().SetLayer(carriedLayer);
    }
  }
  // The hook runs last, when the list is filled and the carried ones have their state and layer.
  StartedCarrying();
}

// Tries up to five random cells around the own column and falls back to the top of that column.
engine::Vector3Int Hittable::PickLandingCell(BattleBoard& board) {
  const engine::Vector3Int own = GridPosition();
  const engine::Vector3Int ownCell{own.x, board.HeightAt(own.x, own.z), own.z};
  for (int pick = 0; pick < 5; ++pick) {
    engine::Vector3Int cell{own.x + engine::Random::Range(-1, 2), own.y, own.z + engine::Random::Range(-1, 2)};
    // A pick beyond the board is pulled back onto the playable area before its height is read.
    if (!board.ContainsLocalPoint(cell.ToVector3())) cell = board.ClampToPlayableArea(cell);
    cell.y = board.HeightAt(cell.x, cell.z);
    // An environment column ends the search at once instead of using up another pick.
    if (board.IsEnvironmentColumn(cell.x, cell.z)) return ownCell;
    // The landing level is the column's height, so the brick underneath is one lower. A special
    // brick there rejects the pick.
    if (!board.IsSpecialBrickAt({cell.x, cell.y - 1, cell.z})) return cell;
  }
  return ownCell;
}

void Hittable::DropCarriedDamagables() {
  if (_carriedDamageables.empty()) return;
  auto* board = _board.Get();
  // Iterates over a copy because the loop erases from the member list while dropping.
  const auto carried = _carriedDamageables;
  for (auto& ref : carried) {
    Hittable* h = ref.Get();
    // Skipped entries are not dropped; the final clear removes them from the list.
    if (!h || !h->Alive() || !board) continue;
    h->Drop(*board, PickLandingCell(*board));
    std::erase_if(_carriedDamageables, [&](const engine::Ref<Hittable>& r) { return r.Get() == h; });
  }
  _carriedDamageables.clear();
}

}  // namespace Quenzo
