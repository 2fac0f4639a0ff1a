#include "combat/Hittable.h"

#include <algorithm>

#include "combat/BounceRule.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CombatHooks.h"
#include "combat/HitPointUI.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/BrickConfig.h"
#include "config/ProjectileConfig.h"
#include "enemies/Enemy.h"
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
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionPathfinding.h"

namespace Quenzo {

// ---------------------------------------------------------------- properties

engine::Vector3 Hittable::Position() const { return transform().position(); }

engine::Vector3Int Hittable::GridPosition() const {
  const engine::Vector3 p = transform().localPosition();
  return {engine::Mathf::RoundToInt(p.x), engine::Mathf::RoundToInt(p.y), engine::Mathf::RoundToInt(p.z)};
}

engine::Vector3 Hittable::Rotation() const { return transform().eulerAngles(); }

float Hittable::TimeSinceMarkedForKill() const { return engine::Time::time() - _timeOfLastMarkedForKill; }

engine::Collider* Hittable::Collider() const {
  if (auto* c = _collider.Get()) return c;
  return GetComponent<engine::Collider>();
}

engine::Transform* Hittable::HighestPoint() const {
  if (auto* t = _highestPoint.Get()) return t;
  return &transform();
}

// ---------------------------------------------------------------- life on the board

void Hittable::Init(Quenzo::LevelSection* section) {
  if (!_initialized) {
    _collider = GetComponent<engine::Collider>();
    _meshCollider = GetComponent<engine::MeshCollider>();
    _initialLayerMask = gameObject().layer();
  }
  gameObject().SetLayer(_initialLayerMask);
  _isBeingCarried = _isBeingDropped = _isDoingSpecialRoutine = _isOutsideSection = false;
  _isBeingSpawned = _isMarkedForKill = _isTargetedForAttack = _isFallingY = false;
  _isInflictable = true;
  _isNeededForComplete = true;
  Damageable::Init();
  _levelSection = section;
  for (auto& entry : _rendererAndColor) entry.StoreInitialInfo(gameObject());
}

void Hittable::Kill() {
  Damageable::Kill();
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
  if (_repeatedDamageRoutine) StopRoutine(_repeatedDamageRoutine);
  for (auto& hitPoint : _hitPointsUI)
    if (auto* h = hitPoint.Get()) h->FadeHitPointAndDespawn();
  _hitPointsUI.clear();
  ReturnDamageOverTimeParticles();
  if (auto* section = _levelSection.Get()) section->OnDamageableKilled(*this);
}

void Hittable::SetOutsideLevelSection() {
  if (auto* c = Collider()) c->SetEnabled(false);
  _isOutsideSection = true;
  if (auto* section = _levelSection.Get()) section->AddDamageableOutsideLevelSection(*this);
}

void Hittable::SpawnIntoLevelSection(SpawnMode /*spawnMode*/, engine::Vector3Int cell, bool /*hasSpawnEffect*/) {
  SetBeingSpawnedState(true);
  transform().SetLocalPosition(cell.ToVector3());
  if (auto* c = Collider()) c->SetEnabled(true);
  _isOutsideSection = false;
  CombatHooks::Play("RollBrick", 0);
}

void Hittable::SetBeingSpawnedState(bool beingSpawned) {
  _isBeingSpawned = beingSpawned;
  _isSummoned = true;
}

void Hittable::SetAsMarkedForKill(int /*bounceCount*/, engine::Vector3 /*markedDirection*/) { _isMarkedForKill = true; }

void Hittable::DecreaseYLevel() {
  const engine::Vector3Int cell = GridPosition();
  if (cell.y < 1) return;
  auto* section = _levelSection.Get();
  auto* bricks = section ? section->_levelSectionBricks.Get() : nullptr;
  const float target = bricks ? static_cast<float>(bricks->GetHeightAtXZPositionLocal(cell.x, cell.z)) : 0.0f;
  _isFallingY = true;
  engine::Tween::KillTweensOf(&transform());
  const float duration = (transform().position().y - target) * 0.25f;
  engine::Ref<Hittable> self(this);
  engine::Tween::MoveY(transform(), target, duration)
      .SetEase(engine::Ease::OutBounce)
      .SetId("DecreaseYLevelTween")
      .OnComplete([self] {
        auto* h = self.Get();
        if (!h) return;
        if (auto* s = h->_levelSection.Get())
          if (auto* pathfinding = s->_levelSectionPathfinding.Get()) pathfinding->UpdatePathfindingForDamageable(*h);
        h->_isFallingY = false;
      });
}

// ---------------------------------------------------------------- the answer to a ball

void Hittable::GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 /*hitPosition*/,
                             engine::Vector3 hitDirection, engine::Vector3 normal, bool /*isAimingTrigger*/) {
  const ProjectileConfig* config = projectile.ProjectilesConfig();
  const float multiplier = config ? config->DamageMultiplier : 0.0f;
  if (_health - multiplier >= 0) {
    record.MadeBounce = true;
    record.BounceDirection = BounceRule::ReflectOffHorizontal(hitDirection.Normalized(), normal);
  } else {
    record.MadeBounce = false;
    record.BounceDirection = hitDirection;
  }
}

// ---------------------------------------------------------------- hit numbers and looks

void Hittable::AddHitPointUI(HitPointUI* hitPoint) {
  if (!hitPoint) return;
  for (auto& h : _hitPointsUI)
    if (h.Get() == hitPoint) return;
  _hitPointsUI.emplace_back(hitPoint);
}

void Hittable::RemoveHitPointUI(HitPointUI* hitPoint) {
  std::erase_if(_hitPointsUI, [&](const engine::Ref<HitPointUI>& h) { return h.Get() == hitPoint || !h; });
}

void Hittable::ChangeColour(engine::Renderer* renderer, engine::Color colour, float fadeDuration) {
  if (!renderer) return;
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

engine::Routine Hittable::RepeatedDamageRoutine(float repeatDelay, int repetitions, float damageAmount,
                                                std::string particleTemplate, DamageType damageType) {
  if (damageType == DamageType::Fire)
    for (auto& entry : _rendererAndColor) ChangeColour(entry.Renderer.Get(), engine::Color(0.5f, 0.5f, 0.5f, 1), 2);
  if (!particleTemplate.empty()) {
    ReturnDamageOverTimeParticles();
    if (auto* go = engine::ObjectPool::Instance().Spawn(particleTemplate, transform().position(),
                                                        engine::Quaternion::identity)) {
      _currentDamageOverTimeParticleSystem = go->GetComponent<engine::ParticleSystem>();
      if (auto* ps = _currentDamageOverTimeParticleSystem.Get()) ps->Play();
    }
  }
  int dealt = 0;
  while (dealt < repetitions && Alive()) {
    co_await engine::WaitForSeconds(repeatDelay);
    AddDamage(damageAmount, damageType, std::nullopt, false);
    ++dealt;
  }
  ReturnDamageOverTimeParticles();
  if (Alive())
    for (auto& entry : _rendererAndColor) ChangeColour(entry.Renderer.Get(), entry.InitialColor(), 2);
  _repeatedDamageRoutine.Reset();
}

void Hittable::ReturnDamageOverTimeParticles() {
  if (auto* ps = _currentDamageOverTimeParticleSystem.Get()) {
    ps->Stop();
    engine::ObjectPool::Instance().Despawn(&ps->gameObject());
  }
  _currentDamageOverTimeParticleSystem.Reset();
}

// ---------------------------------------------------------------- carrying and dropping

void Hittable::Drop(Quenzo::LevelSection& /*section*/, engine::Vector3Int cell) {
  auto* own = _levelSection.Get();
  auto* bricks = own ? own->_levelSectionBricks.Get() : nullptr;
  if (bricks) transform().SetParent(&bricks->transform(), true);
  gameObject().SetLayer(_initialLayerMask);
  _isBeingDropped = true;

  if (auto* brick = dynamic_cast<Brick*>(this)) {
    // Count the brick at its landing cell at once, but let it fly there from where it is.
    const engine::Vector3 startPosition = transform().position();
    const engine::Quaternion startRotation = transform().rotation();
    transform().SetLocalPosition(cell.ToVector3());
    transform().SetLocalRotation(engine::Quaternion::identity);
    brick->RefreshBounds();
    if (auto* pathfinding = own ? own->_levelSectionPathfinding.Get() : nullptr)
      pathfinding->UpdatePathfindingForDamageable(*this);
    transform().SetPositionAndRotation(startPosition, startRotation);

    engine::Ref<Hittable> self(this);
    engine::Tween::LocalRotate(transform(), engine::Vector3::zero, 0.5f, engine::RotateMode::FastBeyond360)
        .OnComplete([self] {
          if (auto* h = self.Get()) h->transform().SetLocalRotation(engine::Quaternion::identity);
        });
    const float duration = std::fabs(static_cast<float>(cell.y) - transform().position().y) * 0.5f;
    engine::Tween::LocalMove(transform(), cell.ToVector3(), duration)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([self, cell] {
          auto* h = self.Get();
          if (!h) return;
          h->transform().SetLocalPosition(cell.ToVector3());
          auto* s = h->_levelSection.Get();
          auto* b = s ? s->_levelSectionBricks.Get() : nullptr;
          if (b && b->GetHeightAtXZPositionLocal(cell.x, cell.z) < h->GridPosition().y) h->DecreaseYLevel();
        });
    engine::Tween::Float(0, 1, duration, [](float) {}).SetTarget(this).OnComplete([self] {
      if (auto* h = self.Get()) {
        h->_isBeingCarried = false;
        h->_isBeingDropped = false;
      }
    });
  }

  if (!bricks) return;
  for (size_t i = 0; i < _carriedDamageables.size(); ++i) {
    auto* carried = dynamic_cast<Brick*>(_carriedDamageables[i].Get());
    if (!carried) continue;
    bricks->AddOrUpdateBrickInLevelAtGridPositionLocal(*carried, {cell.x, cell.y + static_cast<int>(i), cell.z}, false);
  }
}

void Hittable::TakeOwnershipAndCarryDamagables(const std::vector<Hittable*>& damageables) {
  _carriedDamageables.clear();
  for (Hittable* h : damageables)
    if (h && h != this) _carriedDamageables.emplace_back(h);
  const int carriedLayer = engine::LayerMask::NameToLayer("CarriedDamageable");
  for (auto& ref : _carriedDamageables) {
    if (auto* h = ref.Get()) {
      h->SetCarriedState(true);
      h->gameObject().SetLayer(carriedLayer);
    }
  }
  if (dynamic_cast<Enemy*>(this)) {
    auto* section = _levelSection.Get();
    auto* pathfinding = section ? section->_levelSectionPathfinding.Get() : nullptr;
    if (auto* c = Collider(); pathfinding && c) pathfinding->ScanGraphWithinBounds(c->bounds());
    gameObject().SetLayer(_initialLayerMask);
  }
}

engine::Vector3Int Hittable::PickLandingCell(Quenzo::LevelSection& section) {
  auto* bricks = section._levelSectionBricks.Get();
  auto* bounds = section._levelSectionBounds.Get();
  auto height = [&](int x, int z) { return bricks ? bricks->GetHeightAtXZPositionLocal(x, z) : 0; };
  const engine::Vector3Int own = GridPosition();
  const engine::Vector3Int ownCell{own.x, height(own.x, own.z), own.z};
  for (int pick = 0; pick < 5; ++pick) {
    engine::Vector3Int cell{own.x + engine::Random::Range(-1, 2), own.y, own.z + engine::Random::Range(-1, 2)};
    if (bounds && !bounds->_playableAreaBoundsLocal.Contains(cell.ToVector3())) {
      const engine::BoundsInt& area = bounds->_playableAreaBoundsIntLocal;
      cell.x = engine::Mathf::Clamp(cell.x, area.Min().x, area.Max().x - 1);
      cell.y = engine::Mathf::Clamp(cell.y, area.Min().y, area.Max().y - 1);
      cell.z = engine::Mathf::Clamp(cell.z, area.Min().z, area.Max().z - 1);
    }
    cell.y = height(cell.x, cell.z);
    if (bricks && bricks->IsEnvironmentBrickAtXZPositionLocal(cell.x, cell.z)) return ownCell;
    Brick* below = bricks ? bricks->GetBrickAtGridPositionLocal({cell.x, cell.y - 1, cell.z}) : nullptr;
    if (!(below && below->_brickConfig && below->_brickConfig->IsSpecial)) return cell;
  }
  return ownCell;
}

void Hittable::DropCarriedDamagables() {
  if (_carriedDamageables.empty()) return;
  auto* section = _levelSection.Get();
  const auto carried = _carriedDamageables;
  for (auto& ref : carried) {
    Hittable* h = ref.Get();
    if (!h || !h->Alive() || !section) continue;
    h->Drop(*section, PickLandingCell(*section));
    std::erase_if(_carriedDamageables, [&](const engine::Ref<Hittable>& r) { return r.Get() == h; });
  }
  _carriedDamageables.clear();
}

}  // namespace Quenzo
