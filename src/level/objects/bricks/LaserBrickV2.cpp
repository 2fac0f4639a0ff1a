/*
 * Deals its damage at the moment of the hit, while the visible beams are a child container that is
 * switched on and held for a while. Markers built with the model give the firing directions, and
 * each is snapped to a board axis to find the cells it covers. Every hit that LaserChain lets
 * through attacks again and restarts the hold time; Update ends the display once that time has run
 * out. The directions field is carried between the level record and the brick by Init and
 * RecordKindFields.
 */
#include "level/objects/bricks/LaserBrickV2.h"

#include <algorithm>
#include <memory>

#include "combat/BattleServices.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "level/objects/BrickKindFields.h"
#include "level/objects/BrickKinds.h"
#include "level/objects/BrickModelParts.h"
#include "level/objects/bricks/LaserChain.h"
#include "level/objects/effects/DirectionalLaser.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"

namespace Quenzo {

const LevelRecordJson::Names& LaserBrickV2::LaserDirectionNames() {
  static const LevelRecordJson::Names names{
      {Forward, "Forward"}, {Backward, "Backward"}, {Left, "Left"}, {Right, "Right"}};
  return names;
}

// Expects a unit direction and takes the first board axis within 60 degrees of it. An exact
// diagonal (0.71, 0, 0.71) passes for both forward and right, and forward wins by its place in the
// list. A direction pointing straight up matches none and gives no cells.
std::vector<engine::Vector3Int> LaserBrickV2::BeamCells(engine::Vector3 d, engine::Vector3Int c,
                                                        engine::Vector2Int grid) {
  const engine::Vector3 board[] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}};
  for (const auto& axis : board) {
    if (engine::Dot(d, axis) <= 0.5f) continue;
    const int dx = static_cast<int>(axis.x), dz = static_cast<int>(axis.z);
    const int reach = dz != 0 ? grid.y : grid.x;
    std::vector<engine::Vector3Int> cells;
    cells.reserve(static_cast<std::size_t>(std::max(reach, 0)));
    // Starts at the brick's own cell and runs a full grid length, so it can leave the board: on a
    // grid 7 wide, from x 2 facing right, it gives x 2 to 8. The caller counts on the brick lookup
    // finding nothing out there.
    for (int i = 0; i < reach; ++i) cells.push_back({c.x + dx * i, c.y, c.z + dz * i});
    return cells;
  }
  return {};
}

void LaserBrickV2::Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) {
  Brick::Init(brickData, levelSection);
  _laserBrickDirections = BrickKinds::FieldsOf<Record>(brickData).LaserBrickV2Directions;
  _activatedLaserBrick = false;
  if (auto* beams = _lasersContainer.Get()) beams->SetActive(false);
}

void LaserBrickV2::RecordKindFields(BrickData& record) const {
  BrickKinds::SetFields(record, Record{_laserBrickDirections});
}

float LaserBrickV2::TimeSinceFireLaser() const { return engine::Time::time() - _timeOfLastFireLaser; }

float LaserBrickV2::AddDamage(float /*damageAmount*/, DamageType /*damageType*/,
                              std::optional<DamageableStateParams> /*stateParams*/, bool /*isCriticalHit*/) {
  // Held until the function returns, so it covers the attack and whatever that sets off in turn.
  const LaserChain turn(*this);
  if (!turn.Fires()) return 0;
  ++_timesFired;
  AttackInLaserDirections();
  // Activation and sounds belong to the first shot of a lit period. Further hits while the beams
  // are on deal damage and extend the time, but don't start the drone again.
  if (!_activatedLaserBrick) {
    ActivateBrick();
    Battle::PlaySound("LaserFired");
    Battle::PlaySound("LaserDrone", 1);
    _activatedLaserBrick = true;
  }
  return 0;
}

void LaserBrickV2::GetBounceData(BounceData& record, Projectile& /*projectile*/, engine::Vector3 /*hitPosition*/,
                                 engine::Vector3 hitDirection, engine::Vector3 /*normal*/, bool /*isAimingTrigger*/) {
  record.MadeBounce = false;
  record.BounceDirection = hitDirection;
  record.ExplodeBomb = false;
}

void LaserBrickV2::Update() {
  Brick::Update();
  // The time counts from the latest shot, so steady hits keep the beams lit without a break.
  if (_activatedLaserBrick && TimeSinceFireLaser() > cBeamHoldSeconds) StopLaser();
}

// Ends the display only and doesn't deactivate the brick. With the flag cleared, the next hit that
// fires goes through activation and both sounds again.
void LaserBrickV2::StopLaser() {
  _activatedLaserBrick = false;
  if (auto* beams = _lasersContainer.Get()) beams->SetActive(false);
  Battle::PlaySound("LaserDrone", 0);
}

// The target isn't used: the beams already hang from the model, so firing means noting the time
// and showing them.
void LaserBrickV2::FireLaser(engine::Vector3 /*target*/) {
  _timeOfLastFireLaser = engine::Time::time();
  if (auto* beams = _lasersContainer.Get()) beams->SetActive(true);
}

// For each marker, hurts the bricks in its cells and then at most one enemy along the same axis.
// Damage is the character's maximum attack, or 0 if the player's objects are absent. The beams are
// shown at the end even if nothing was hit.
void LaserBrickV2::AttackInLaserDirections() {
  auto* section = Section();
  auto* bricks = section ? section->Bricks() : nullptr;
  float damage = 0;
  if (auto* controller = _playerController.Get())
    if (auto* character = controller->Character())
      if (auto* properties = character->CharacterProperties())
        damage = static_cast<float>(properties->CharacterMaxAttack());
  const engine::Vector3Int cell = GridPosition();
  for (const auto& marker : _laserDirections) {
    const engine::Transform* t = marker.Get();
    if (!t || !bricks) continue;
    const auto cells = BeamCells(t->forward(), cell, section->GridSize());
    if (cells.empty()) continue;
    // The targets first: a hit brick's death or its own firing changes the board.
    std::vector<engine::Ref<Brick>> targets;
    for (const auto& c : cells)
      if (Brick* b = bricks->GetAliveBrickInsideSectionAtGridPositionLocal(c.x, c.y, c.z);
          b && !b->GetComponent<LaserBrickV2>())
        targets.emplace_back(b);
    for (const auto& ref : targets)
      if (Brick* b = ref.Get(); b && b->Alive()) b->AddDamage(damage, DamageType::Standard, std::nullopt, false);
    // The step between two neighbouring cells is the snapped board axis, so the enemy ray runs
    // along the same line as the bricks just hit, even if the marker is slightly turned. With a
    // single cell there is no step to take, and the marker's facing is used.
    const engine::Vector3 axis = (cells.size() > 1 ? (cells[1] - cells[0]).ToVector3() : t->forward());
    AttackEnemiesInDirection(axis, damage);
  }
  FireLaser(transform().position());
}

// Casts one ray from the brick's centre on the AI layer alone, so bricks don't block it and only
// the nearest collider counts. It is as long as the grid's longer side.
void LaserBrickV2::AttackEnemiesInDirection(engine::Vector3 direction, float damage) {
  auto* section = Section();
  if (!section) return;
  const engine::Vector2Int grid = section->GridSize();
  const int ai = engine::LayerMask::NameToLayer("AI");
  // An unknown layer name gives a negative number, which must not reach the shift below.
  if (ai < 0) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(transform().position(), direction, hit, static_cast<float>(std::max(grid.x, grid.y)),
                                1 << ai))
    return;
  if (!hit.collider) return;
  if (auto* enemy = hit.collider->GetComponent<BoardEnemy>())
    enemy->AddDamage(damage, DamageType::Standard, std::nullopt, false);
}

void LaserBrickV2::DeActivateBrick() {
  Brick::DeActivateBrick();
  SetIsDoingSpecialRoutine(false);
  if (auto* beams = _lasersContainer.Get()) beams->SetActive(false);
  // StopLaser also sends the drone its closing call, which is only due if the laser was on. The
  // line above hides the beams in either case.
  if (_activatedLaserBrick) StopLaser();
}

namespace {

// A beam along the marker's facing that ends where it meets the level's bounds, sparking there.
void AddBeam(engine::GameObject& beam) {
  const engine::Color violet{1, 0.4f, 1, 1};
  auto* line = beam.AddComponent<engine::LineRenderer>();
  line->startWidth = line->endWidth = 0.1f;
  line->startColor = line->endColor = violet;
  auto look = std::make_shared<engine::Material>(nullptr, "LaserBrickV2Beam");
  look->SetColor("_Color", violet);
  line->SetSharedMaterial(look);
  auto* hit = engine::GameObject::Create("Hit", &beam.transform());
  auto* sparks = hit->AddComponent<engine::ParticleSystem>();
  // Sparks don't start by themselves; the effect is handed to the DirectionalLaser below.
  sparks->main.playOnAwake = false;
  sparks->main.startLifetime = 0.25f;
  sparks->main.startSpeed = 2;
  sparks->main.startSize = 0.12f;
  sparks->main.startColor = violet;
  sparks->emission.rateOverTime = 30;
  auto* laser = beam.AddComponent<DirectionalLaser>();
  laser->_hitEffect = hit;
  laser->_hitOffset = 0.05f;
  laser->_maxLength = 20;
}

}  // namespace

void LaserBrickV2::DressModel(engine::GameObject& model) {
  // A violet turret sweeping its row both ways; the record's rotation turns it.
  BrickModelParts::Paint(model, {0.5f, 0.2f, 0.8f, 1});
  auto* beams = engine::GameObject::Create("Lasers", &model.transform());
  _lasersContainer = beams;
  struct Side {
    const char* name;
    float yaw;
  };
  // A yaw of 90 turns forward to +x and 270 turns it to -x. Each side gets a marker that aims the
  // damage and a beam that shows it, with the same yaw so that both agree. The marker and its
  // emitter stay outside the beam container, so they remain visible while the beams are off.
  for (const Side& side : {Side{"Right", 90}, Side{"Left", 270}}) {
    auto* marker = engine::GameObject::Create(side.name, &model.transform());
    marker->transform().SetLocalEulerAngles({0, side.yaw, 0});
    BrickModelParts::Add(*marker, "Emitter", engine::PrimitiveType::Box, {0, 0, 0.5f}, {0.3f, 0.3f, 0.12f},
                         {1, 0.3f, 0.9f, 1});
    auto* beam = engine::GameObject::Create(side.name, &beams->transform());
    beam->transform().SetLocalEulerAngles({0, side.yaw, 0});
    AddBeam(*beam);
    // Markers are appended, so the model should be dressed once per brick; a second pass would
    // make each side hit twice.
    _laserDirections.emplace_back(&marker->transform());
  }
  beams->SetActive(false);
}

}  // namespace Quenzo
