/*
 * Answers each hit by firing beams and ignores how strong the hit was. LaserChain decides whether
 * a hit fires; after that the beams either walk the section's grid cells or follow the brick's own
 * axes with physics rays. Both ways collect their targets before hurting them, leave other
 * LaserBricks out and take their damage from GetDamage. The visible beam is a pooled effect sent
 * off after the damage is dealt, and has no part in it.
 */
#include "level/objects/bricks/LaserBrick.h"

#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PrefabsConfig.h"
#include "config/ProjectileConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "level/objects/BrickModelParts.h"
#include "level/objects/WorldText.h"
#include "level/objects/bricks/LaserChain.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"

namespace Quenzo {

namespace {
// The order in which grid beams fire. Each beam looks up its cells only when its turn comes, so a
// brick killed by the forward beam is no longer a target for the later ones.
constexpr int cBeamOrder[] = {LaserBrick::Forward, LaserBrick::Backward, LaserBrick::Right, LaserBrick::Left};
}  // namespace

// grid.x counts cells along x and grid.y along z. The brick's own cell is left out: on a 7 by 9
// grid, from (2, 0, 3), Right gives x 3 to 6 and Backward gives z 2, 1, 0. A brick at the edge
// gets an empty list for the outward side. Pass one flag at a time, as a combination such as Left
// | Right matches no case and gives no cells.
std::vector<engine::Vector3Int> LaserBrick::BeamCells(int flag, engine::Vector3Int c, engine::Vector2Int grid) {
  std::vector<engine::Vector3Int> cells;
  switch (flag) {
    case Forward:
      for (int z = c.z + 1; z <= grid.y - 1; ++z) cells.push_back({c.x, c.y, z});
      break;
    case Backward:
      for (int z = c.z - 1; z >= 0; --z) cells.push_back({c.x, c.y, z});
      break;
    case Right:
      for (int x = c.x + 1; x <= grid.x - 1; ++x) cells.push_back({x, c.y, c.z});
      break;
    case Left:
      for (int x = c.x - 1; x >= 0; --x) cells.push_back({x, c.y, c.z});
      break;
    default:
      break;
  }
  return cells;
}

// Counts one world unit per cell. On a grid 9 deep with the brick at z 3, Forward ends 6 units
// away, one past the last cell at z 8, while Backward ends 3 units away, on cell 0. Only the drawn
// beam uses this; damage goes by BeamCells.
engine::Vector3 LaserBrick::BeamEnd(int flag, engine::Vector3 p, engine::Vector3Int c, engine::Vector2Int grid) {
  switch (flag) {
    case Forward:
      return p + engine::Vector3(0, 0, static_cast<float>(grid.y - c.z));
    case Backward:
      return p - engine::Vector3(0, 0, static_cast<float>(c.z));
    case Right:
      return p + engine::Vector3(static_cast<float>(grid.x - c.x), 0, 0);
    case Left:
      return p - engine::Vector3(static_cast<float>(c.x), 0, 0);
    default:
      return p;
  }
}

bool LaserBrick::TakeRepeatedContact(Projectile& ball) {
  const ProjectileConfig* config = ball.ProjectilesConfig();
  // AddDamage reads neither the amount nor the type, so this is simply one more request to fire.
  AddDamage(1, config ? config->DamageType : DamageType::Standard, std::nullopt, false);
  return true;
}

float LaserBrick::AddDamage(float /*damageAmount*/, DamageType /*damageType*/,
                            std::optional<DamageableStateParams> /*stateParams*/, bool /*isCriticalHit*/) {
  // Kept alive until the function returns, so it spans the whole attack. That matters because hits
  // can come back here: a beam may set off a flame thrower, whose burst can hit laser bricks, this
  // one included, while the attack is still running.
  const LaserChain turn(*this);
  if (!turn.Fires()) return 0;
  ++_timesFired;
  if (_laserDamageLogicType == LaserDamageType::ColumnAndRow)
    AttackInRowsAndColumns();
  else
    AttackUsingCustomRotation();
  return 0;
}

void LaserBrick::GetBounceData(BounceData& record, Projectile& /*projectile*/, engine::Vector3 /*hitPosition*/,
                               engine::Vector3 hitDirection, engine::Vector3 /*normal*/, bool /*isAimingTrigger*/) {
  record.MadeBounce = false;
  record.BounceDirection = hitDirection;
  record.ExplodeBomb = false;
}

MegaBombCourse LaserBrick::SteerMegaBomb(Projectile& bomb, engine::Vector3 /*rayDirection*/,
                                         const engine::RaycastHit& /*hit*/, engine::Vector3 direction) {
  const auto* config = bomb.ProjectilesConfig();
  AddDamage(1, config ? config->DamageType : DamageType::Standard, std::nullopt, false);
  // The bomb keeps its direction and gets no new starting point.
  return {false, direction, std::nullopt};
}

// Kill does nothing on this brick, so the model, label and collider are switched off one by one.
void LaserBrick::OnSectionComplete() {
  if (auto* model = _model.Get()) model->SetActive(false);
  if (auto* label = _healthText.Get()) label->gameObject().SetActive(false);
  if (auto* c = Collider()) c->SetEnabled(false);
  PlayBreakVFX();
}

// In the new meta mode the first equipped ball that still exists sets the damage, and without one
// it is 0. Otherwise it is a quarter of the section's highest brick health: 10 gives 2, and
// anything below 4 gives 0.
float LaserBrick::GetDamage() const {
  GameConfig* game = _gameConfig ? _gameConfig : ConfigFinder::Game();
  if (game && game->NewMetaMode()) {
    // The equipped ball card's hit damage, as a ball of it deals.
    if (auto* controller = _playerController.Get())
      if (auto* character = controller->Character())
        if (auto* projectiles = character->CharacterProjectiles())
          for (const auto& ref : projectiles->EquipedProjectiles())
            if (auto* ball = ref.Get()) return ball->PreviewHitDamage(nullptr);
    return 0;
  }
  auto* section = Section();
  auto* bricks = section ? section->Bricks() : nullptr;
  // A quarter in whole numbers, the remainder dropped.
  const int quarter = bricks ? bricks->MaxBrickHealthInSection() / 4 : 0;
  return static_cast<float>(quarter);
}

void LaserBrick::AttackInRowsAndColumns() {
  auto* section = Section();
  auto* bricks = section ? section->Bricks() : nullptr;
  if (!bricks) return;
  // Taken once before the first beam, so bricks that die on the way can't change what later beams
  // deal.
  const float damage = GetDamage();
  const engine::Vector3Int cell = GridPosition();
  const engine::Vector2Int grid = section->GridSize();
  for (const int flag : cBeamOrder) {
    if ((_laserDirections & flag) == 0) continue;
    // The targets first: a hit brick's death or its own firing changes the board.
    std::vector<engine::Ref<Brick>> targets;
    for (const auto& c : BeamCells(flag, cell, grid))
      if (Brick* b = bricks->GetAliveBrickInsideSectionAtGridPositionLocal(c.x, c.y, c.z);
          b && !b->GetComponent<LaserBrick>())
        targets.emplace_back(b);
    for (const auto& ref : targets)
      if (Brick* b = ref.Get(); b && b->Alive()) b->AddDamage(damage, DamageType::Fire, std::nullopt, false);
    SpawnLaserAndShoot(BeamEnd(flag, transform().position(), cell, grid));
  }
}

// Looks up to 2000 units ahead for the first collider on the configured layers. If the ray meets
// none, the beam gets a fixed length of 20.
float LaserBrick::GetFurthestDistanceToEnvironmentBounds(engine::Vector3 direction) const {
  GameConfig* game = _gameConfig ? _gameConfig : ConfigFinder::Game();
  const int mask = game ? game->LaserBrickFurthestDistanceLayerMask : 0;
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(transform().position(), direction, hit, 2000, mask)) return hit.distance;
  return 20;
}

// Follows the brick's own rotation, so a turned brick fires at an angle to the grid. Targets are
// whatever Hittable the rays meet on the damageable layers, not just bricks, and a beam goes
// through all of them up to its reach.
void LaserBrick::AttackUsingCustomRotation() {
  GameConfig* game = _gameConfig ? _gameConfig : ConfigFinder::Game();
  const int mask = game ? game->DamageablesLayerMask : 0;
  const float damage = GetDamage();
  const std::pair<int, engine::Vector3> beams[] = {{Forward, transform().forward()},
                                                   {Backward, -transform().forward()},
                                                   {Left, -transform().right()},
                                                   {Right, transform().right()}};
  for (const auto& [flag, direction] : beams) {
    if ((_laserDirections & flag) == 0) continue;
    const float reach = GetFurthestDistanceToEnvironmentBounds(direction);
    std::vector<engine::Ref<Hittable>> targets;
    for (const auto& hit : engine::Physics::RaycastAll(transform().position(), direction, reach, mask)) {
      if (!hit.collider) continue;
      auto* h = hit.collider->GetComponent<Hittable>();
      if (h && !hit.collider->GetComponent<LaserBrick>()) targets.emplace_back(h);
    }
    for (const auto& ref : targets)
      if (Hittable* h = ref.Get()) h->AddDamage(damage, DamageType::Fire, std::nullopt, false);
    SpawnLaserAndShoot(transform().position() + direction * reach);
  }
}

void LaserBrick::SpawnLaserAndShoot(engine::Vector3 target) {
  const auto* prefabs = _prefabsConfig
                            ? _prefabsConfig
                            : (ConfigFinder::Instance() ? ConfigFinder::Instance()->PrefabsConfig() : nullptr);
  if (!prefabs || prefabs->LaserBrickLaser.empty()) return;
  auto& pool = engine::ObjectPool::Instance();
  engine::GameObject* beam =
      pool.Spawn(prefabs->LaserBrickLaser.name, transform().position(), engine::Quaternion::identity);
  if (!beam) return;
  // A beam from the pool may still carry the tween of its last flight, which would pull it away
  // from here. So old tweens end first, then the position is set and leftover particles are
  // cleared.
  engine::Tween::KillTweensOf(&beam->transform());
  beam->transform().SetPosition(transform().position());
  if (auto* particles = beam->GetComponent<engine::ParticleSystem>()) {
    particles->Clear();
    particles->Play();
  }
  // Flight takes 0.03 seconds per unit, so 10 units take 0.3 seconds, and the beam goes back to
  // the pool just as it arrives.
  const float time = engine::Distance(transform().position(), target) * 0.03f;
  engine::Tween::Move(beam->transform(), target, time);
  pool.Despawn(beam, time);
}

void LaserBrick::DressModel(engine::GameObject& model) {
  // A dark turret with a red lens on each side a beam leaves from.
  BrickModelParts::Paint(model, {0.18f, 0.18f, 0.22f, 1});
  const engine::Color lens{1, 0.1f, 0.1f, 1};
  // The lenses follow the same flags as the attacks, so _laserDirections has to be set before the
  // model is dressed.
  if (_laserDirections & Left)
    BrickModelParts::Add(model, "LensLeft", engine::PrimitiveType::Sphere, {-0.5f, 0, 0}, {0.15f, 0.35f, 0.35f}, lens);
  if (_laserDirections & Right)
    BrickModelParts::Add(model, "LensRight", engine::PrimitiveType::Sphere, {0.5f, 0, 0}, {0.15f, 0.35f, 0.35f}, lens);
  if (_laserDirections & Forward)
    BrickModelParts::Add(model, "LensForward", engine::PrimitiveType::Sphere, {0, 0, 0.5f}, {0.35f, 0.35f, 0.15f},
                         lens);
  if (_laserDirections & Backward)
    BrickModelParts::Add(model, "LensBackward", engine::PrimitiveType::Sphere, {0, 0, -0.5f}, {0.35f, 0.35f, 0.15f},
                         lens);
}

}  // namespace Quenzo
