/*
 * Puts bricks and enemies onto a section during play and answers which cells can take them. The
 * two public spawn calls look a template up in the catalogue and hand over to one shared routine,
 * which tests the footprint, makes the newcomer with its model hidden, then makes the effect and
 * ties it to the newcomer. Footprint sizes are kept per template name and shared by the formation
 * filter and the spawns. Init must have set the section first; the configs come from Awake, with a
 * later retry for the catalogue.
 */
#include "level/sections/LevelSectionSpawner.h"

#include <algorithm>
#include <exception>

#include "combat/AimingTrigger.h"
#include "config/AllDamageablesConfig.h"
#include "config/BattleFormationConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "level/objects/Brick.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/GridBox.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/SpawnEffectBase.h"

namespace Quenzo {

namespace {

std::string CellText(engine::Vector3Int c) {
  return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
}

}  // namespace

void LevelSectionSpawner::Awake() {
  if (auto* finder = ConfigFinder::Instance()) {
    _allDamageablesConfig = finder->AllDamageablesConfig();
    _gameConfig = finder->GameConfig();
  }
}

// Until this has run, a footprint with a size fails the placement tests and the spawn calls return
// null.
void LevelSectionSpawner::Init(LevelSection& section) { _levelSection = &section; }

AllDamageablesConfig* LevelSectionSpawner::Catalogue() {
  // The catalogue may be read after the component was made (content installed later).
  if (!_allDamageablesConfig)
    if (auto* finder = ConfigFinder::Instance()) _allDamageablesConfig = finder->AllDamageablesConfig();
  return _allDamageablesConfig;
}

// ---------------------------------------------------------------- placement questions

bool LevelSectionSpawner::FootprintTest(engine::Vector3Int footprint, engine::Vector3Int cell, bool needRoom) const {
  if (footprint.x <= 0) return true;
  // A footprint without levels tests no column.
  if (footprint.y < 1) return true;
  LevelSection* section = _levelSection.Get();
  LevelSectionBricks* bricks = section ? section->Bricks() : nullptr;
  if (!bricks) return false;
  LevelSectionEnemies* enemies = section->Enemies();
  // Only x and z are walked, so a footprint covers columns: size (2, 1, 2) at cell (3, 0, 5) tests
  // (3, 5), (3, 6), (4, 5) and (4, 6). One refused column refuses the whole footprint, and cell.y
  // plays no part.
  for (int i = 0; i < footprint.x; ++i)
    for (int j = 0; j < footprint.z; ++j) {
      const int x = cell.x + i, z = cell.z + j;
      // The two modes ask different questions: without needRoom only the environment and
      // playable-area one, with it only who stands in the column. Neither includes the other.
      if (!needRoom) {
        if (bricks->IsEnvironmentBrickAtXZPositionLocalOrWithinPlayableArea(x, z)) return false;
        continue;
      }
      if (!bricks->GetAliveBricksInsideSectionAtXZPositionLocal(x, z).empty()) return false;
      if (enemies && !enemies->GetAliveEnemiesInsideSectionAtXZPositionLocal(x, z).empty()) return false;
    }
  return true;
}

bool LevelSectionSpawner::CheckFootprintIsWithinPlayableArea(engine::Vector3Int footprint,
                                                             engine::Vector3Int gridPositionLocal) const {
  return FootprintTest(footprint, gridPositionLocal, false);
}

bool LevelSectionSpawner::CheckFootprintHasSpaceToEnter(engine::Vector3Int footprint,
                                                        engine::Vector3Int sectionGridPosition) const {
  // Both passes are needed because the room pass skips the playable test. A failure in the first
  // saves the search for bricks and enemies.
  return FootprintTest(footprint, sectionGridPosition, false) && FootprintTest(footprint, sectionGridPosition, true);
}

bool LevelSectionSpawner::CheckDamageableSpawnPositionIsWithinPlayableAreaOrBlockedByEnvironmentBrick(
    const Damageable& damageable, engine::Vector3Int gridPositionLocal) const {
  // Only the size of the bounds is used, not their position, so the damageable may stand elsewhere
  // while the cell is tested.
  return CheckFootprintIsWithinPlayableArea(damageable.DamageableBounds().size, gridPositionLocal);
}

bool LevelSectionSpawner::CheckDamageableHasSpaceToEnterAtGridPositionLocal(
    const Damageable& damageable, engine::Vector3Int sectionGridPosition) const {
  return CheckFootprintHasSpaceToEnter(damageable.DamageableBounds().size, sectionGridPosition);
}

// Measures a brick by taking a copy from the pool, letting it calculate its bounds and giving it
// back. The size is remembered under the template's name, so templates of the same name share one
// entry.
engine::Vector3Int LevelSectionSpawner::FootprintOf(const DamageablePrefab& prefab) {
  const std::string& name = prefab.Prefab.name;
  if (auto it = _footprints.find(name); it != _footprints.end()) return it->second;
  // Enemy templates carry no grid box of their own: they stand on one cell.
  engine::Vector3Int size{1, 1, 1};
  LevelSection* section = _levelSection.Get();
  if (prefab.BrickConfig && section && section->Bricks()) {
    auto& pool = engine::ObjectPool::Instance();
    if (engine::GameObject* probe = pool.Spawn(name, &section->Bricks()->transform())) {
      if (Brick* brick = probe->GetComponent<Brick>()) {
        // The bounds must be calculated before they are read, since this copy goes through neither
        // Init nor SpawnIntoLevelSection.
        brick->CalculateBrickBoundsInt();
        size = brick->DamageableBounds().size;
      }
      pool.Despawn(probe);
      // A returned copy that is still a child of the bricks container is detached, so that
      // measuring leaves no extra child in the section.
      if (probe->transform().parent() == &section->Bricks()->transform()) probe->transform().SetParent(nullptr, false);
    }
  }
  _footprints[name] = size;
  return size;
}

// Filters the formation against the section as it stands now. Nothing is spawned along the way, so
// the entries are not tested against each other: two formation bricks meant for one column can
// both pass.
std::vector<LevelSectionSpawner::FormationBrick> LevelSectionSpawner::GetSafeBricksClearToEnterFromFormation(
    BattleFormationConfig& formation, engine::Vector3Int centre, StackMode stackMode) {
  std::vector<FormationBrick> out;
  try {
    // The data is loaded only when it is not there yet. A load that throws is logged and gives an
    // empty list instead of passing the exception on.
    if (!formation.Data) formation.LoadDataFromJSON();
  } catch (const std::exception& e) {
    engine::Log::Error("[LevelSectionSpawner] Formation '" + formation.ID + "' could not be read: " + e.what());
    return out;
  }
  const LevelPartRecord* record = formation.SectionData();
  AllDamageablesConfig* catalogue = Catalogue();
  if (!record || !catalogue) return out;
  const LevelSectionData data = LevelSectionData::FromJsonValue(*record);
  const int w = data.GridSize.x, d = data.GridSize.y;
  for (const BrickData& b : data.BrickData) {
    const std::string id = b.ID.value_or("");
    const DamageablePrefab* prefab = catalogue->GetBrickPrefabFromID(id);
    if (!prefab) {
      engine::Log::Error("[LevelSectionSpawner] Formation '" + formation.ID + "' names brick '" + id +
                         "' that has no template; it is left out");
      continue;
    }
    // Shifts the formation so that its middle lands on the centre. With w = 5 and centre.x = 10,
    // PositionX 0 becomes 10 + 0 - 2 = 8 and PositionX 4 becomes 12. The halving drops the
    // remainder, so an even width leans to the low side: with w = 4, PositionX 0 to 3 gives 8 to
    // 11. PositionY is not shifted.
    const engine::Vector3Int cell{b.PositionX + centre.x - w / 2, b.PositionY, b.PositionZ + centre.z - d / 2};
    const engine::Vector3Int footprint = FootprintOf(*prefab);
    const bool fits = stackMode == StackMode::NoStack ? CheckFootprintHasSpaceToEnter(footprint, cell)
                                                      : CheckFootprintIsWithinPlayableArea(footprint, cell);
    if (fits) out.push_back({prefab, cell, b.Health});
  }
  return out;
}

std::vector<engine::Vector3Int> LevelSectionSpawner::GetPotentialGridPositionsWithinBounds(
    LevelSectionBounds::BoundsArea area, bool unoccupiedOnly, bool allowOnAimingLine) const {
  std::vector<engine::Vector3Int> cells;
  LevelSection* section = _levelSection.Get();
  LevelSectionBounds* bounds = section ? section->Bounds() : nullptr;
  if (!bounds) return cells;
  const BoundsGenerator* generator = bounds->GetBoundsGenerator();
  const engine::BoundsInt playable =
      generator ? generator->PlayableAreaBoundsIntLocal() : bounds->_playableAreaBoundsIntLocal;
  engine::Bounds box = bounds->GetWorldBoundsForArea(area);
  // The area box is in world space while the walked cells are section-local, so its centre is
  // moved by the section's world cell: centre z 25 in a section at z 20 becomes 5.
  box.center = box.center - section->WorldCell().ToVector3();
  const LevelSectionBricks* bricks = section->Bricks();
  const LevelSectionEnemies* enemies = section->Enemies();
  const AimingTrigger* trigger = section->GetAimingTrigger();
  // The last row that counts as aiming line. With the trigger at z 2 and a zone depth of 3 it is 2
  // + 3 + 1 = 6, so row 6 is dropped and row 7 is the first one kept. The section's own value
  // stands in when there is no trigger.
  const float lastAimingRow =
      (trigger ? trigger->transform().localPosition().z : static_cast<float>(section->AimingTriggerZPosition())) +
      static_cast<float>(section->AttackPlayerZoneDepth()) + 1;
  // The callback returns true for rejected and kept cells alike; only the push_back decides what
  // is in the result.
  GridBox::ForEachCell(playable, [&](engine::Vector3Int c) {
    if (!box.Contains(c.ToVector3())) return true;
    // Unoccupied cells are sought on the ground only, so cells at y 1 and up are rejected
    // outright. An enemy blocks just the one cell of its GridPosition, a brick every cell its
    // bounds contain, and dead ones block nothing.
    if (unoccupiedOnly) {
      if (c.y >= 1) return true;
      if (enemies)
        for (const auto& ref : enemies->EnemiesInsideSection())
          if (const Hittable* e = ref.Get(); e && e->Alive() && e->GridPosition() == c) return true;
      if (bricks)
        for (const auto& ref : bricks->BricksInsideSection())
          if (const Brick* b = ref.Get(); b && b->Alive() && GridBox::Contains(b->DamageableBounds(), c)) return true;
    }
    if (!allowOnAimingLine && static_cast<float>(c.z) <= lastAimingRow) return true;
    cells.push_back(c);
    return true;
  });
  return cells;
}

engine::Vector3Int LevelSectionSpawner::GetRandomFreeSpotInPlayableAreaLocal() const {
  LevelSection* section = _levelSection.Get();
  LevelSectionBounds* bounds = section ? section->Bounds() : nullptr;
  if (!bounds) return {};
  const BoundsGenerator* generator = bounds->GetBoundsGenerator();
  return LevelSectionBounds::RandomPointInBoundsInt(generator ? generator->PlayableAreaBoundsIntLocal()
                                                              : bounds->_playableAreaBoundsIntLocal);
}

// ---------------------------------------------------------------- spawning

int LevelSectionSpawner::SpawnLevel(engine::Vector3Int cell, SpawnMode spawnMode) const {
  // A newcomer from the ground enters at level 0 whatever stands in the column. Otherwise it takes
  // the column's present height, so a height of 2 gives level 2.
  if (spawnMode == SpawnMode::FromGround) return 0;
  LevelSection* section = _levelSection.Get();
  return section ? section->HeightAt(cell.x, cell.z) : 0;
}

// Does not test whether the cell is free or playable. SpawnWithEffect does that beforehand, so a
// direct caller must do its own test.
Brick* LevelSectionSpawner::SpawnBrickAtGridPositionLocal(const DamageablePrefab& prefab, float health,
                                                          engine::Vector3Int cell, SpawnMode spawnMode,
                                                          bool forceNotRolling) {
  LevelSection* section = _levelSection.Get();
  LevelSectionBricks* bricks = section ? section->Bricks() : nullptr;
  if (!bricks) return nullptr;
  engine::GameObject* go = engine::ObjectPool::Instance().Spawn(prefab.Prefab.name, &bricks->transform());
  Brick* brick = go ? go->GetComponent<Brick>() : nullptr;
  if (!brick) {
    engine::Log::Error("[LevelSectionSpawner] The template '" + prefab.Prefab.name + "' has no brick on it");
    if (go) engine::ObjectPool::Instance().Despawn(go);
    return nullptr;
  }
  if (!brick->_brickConfig) brick->_brickConfig = prefab.BrickConfig;
  // The level is read before the brick joins the section, because afterwards the brick itself
  // would count in the height. The caller's y is dropped: cell (4, 7, 9) on a column of height 2
  // becomes (4, 2, 9).
  const engine::Vector3Int at{cell.x, SpawnLevel(cell, spawnMode), cell.z};
  go->transform().SetLocalPosition(at.ToVector3());
  BrickData data;
  data.Health = health;
  data.PositionX = at.x;
  data.PositionY = at.y;
  data.PositionZ = at.z;
  data.ForceNotRolling = forceNotRolling;
  brick->Init(data, section);
  brick->SpawnIntoLevelSection(spawnMode, at, true);
  // The brick is handed back hidden; a caller that makes no effect for it must show the model
  // itself.
  if (auto* model = brick->Model()) model->SetActive(false);
  return brick;
}

BoardEnemy* LevelSectionSpawner::SpawnEnemyAtGridPositionLocal(const DamageablePrefab& prefab, int enemyLevel,
                                                               engine::Vector3Int cell, SpawnMode spawnMode) {
  LevelSection* section = _levelSection.Get();
  LevelSectionEnemies* enemies = section ? section->Enemies() : nullptr;
  if (!enemies) return nullptr;
  // Enemies are instantiated rather than drawn from the pool, so the failure path destroys the
  // object instead of despawning it.
  engine::GameObject* go = prefab.Prefab.empty() ? nullptr : prefab.Prefab.Instantiate(&enemies->transform());
  auto* enemy = go ? go->GetComponent<BoardEnemy>() : nullptr;
  if (!enemy) {
    engine::Log::Error("[LevelSectionSpawner] The template '" + prefab.Prefab.name + "' has no board enemy on it");
    if (go) engine::DestroyImmediate(go);
    return nullptr;
  }
  const engine::Vector3Int at{cell.x, SpawnLevel(cell, spawnMode), cell.z};
  EnemyData data;
  data.EnemyLevel = enemyLevel;
  data.GridPosition = at.ToVector3();
  data.Size = static_cast<float>(FootprintOf(prefab).x);
  enemy->InitOnBoard(data, *section);
  enemy->SpawnIntoLevelSection(spawnMode, at, true);
  // The enemy's own entry registers it; an enemy kind that does not is still counted.
  enemies->AddEnemy(*enemy);
  if (engine::GameObject* model = enemy->SpawnModel()) model->SetActive(false);
  return enemy;
}

SpawnEffectBase* LevelSectionSpawner::CreateSpawnEffectAtGridPositionLocal(Hittable& damageable,
                                                                           const engine::TemplateRef& spawnEffect,
                                                                           engine::Vector3Int cell, bool atGround) {
  LevelSection* section = _levelSection.Get();
  LevelSectionBricks* bricks = section ? section->Bricks() : nullptr;
  if (!bricks) return nullptr;
  int level = 0;
  if (!atGround) {
    // The effect stands where the newcomer does: a brick tops the stack it joined, an
    // enemy is not counted in the bricks' stack height.
    level = section->HeightAt(cell.x, cell.z);
    // The height already includes a brick that has joined: height 3 less a StackHeight of 1 gives
    // level 2, the brick's own base. The floor of 0 keeps the effect from going below ground when
    // the subtraction turns negative.
    level = std::max(0, level - damageable.StackHeight());
  }
  engine::GameObject* go = spawnEffect.Instantiate(&bricks->transform());
  SpawnEffectBase* effect = go ? go->GetComponent<SpawnEffectBase>() : nullptr;
  if (!effect) {
    engine::Log::Error("[LevelSectionSpawner] The template '" + spawnEffect.name + "' makes no spawn effect");
    if (go) engine::DestroyImmediate(go);
    return nullptr;
  }
  go->transform().SetLocalPosition({static_cast<float>(cell.x), static_cast<float>(level), static_cast<float>(cell.z)});
  return effect;
}

// The order matters. The tests come before the newcomer, so a refusal adds nothing to the board,
// and the newcomer comes before the effect, whose level is worked out from a stack that already
// holds it.
template <class Spawn>
SpawnEffectBase* LevelSectionSpawner::SpawnWithEffect(const engine::TemplateRef& spawnEffect,
                                                      const DamageablePrefab& prefab, engine::Vector3Int cell,
                                                      SpawnMode spawnMode, StackMode stackMode, Spawn spawn) {
  const int mode = static_cast<int>(stackMode);
  // A number cast to the enum can lie outside 0 to 3; such a mode is refused before anything is
  // made.
  if (mode < 0 || mode > 3) return nullptr;
  // Checked before anything is made: a newcomer without its effect would stay hidden.
  if (spawnEffect.empty() || !engine::Templates::Exists(spawnEffect.name)) {
    engine::Log::Error("[LevelSectionSpawner] No spawn effect template '" + spawnEffect.name + "'");
    return nullptr;
  }
  const engine::Vector3Int footprint = FootprintOf(prefab);
  bool atGround = false;
  if (stackMode == StackMode::NoStack) {
    if (!CheckFootprintHasSpaceToEnter(footprint, cell)) {
      // A summoner's pick can meet a cell filled since it looked: nothing comes, the game goes on.
      engine::Log::Warning("[LevelSectionSpawner] No space at intended spawn position: " + CellText(cell));
      return nullptr;
    }
    atGround = true;
  } else {
    if (!CheckFootprintIsWithinPlayableArea(footprint, cell)) return nullptr;
    // StackBelow and StackAbove are handled alike: the spawn mode alone decides whether the effect
    // goes to the ground. StackRandom leaves atGround false, so its effect takes its level from
    // the column's height.
    if (stackMode == StackMode::StackRandom)
      engine::Log::Error("[LevelSectionSpawner] Random stack not setup yet, using drop in");
    else
      atGround = spawnMode == SpawnMode::FromGround;
  }
  auto* newcomer = spawn();
  if (!newcomer) return nullptr;
  SpawnEffectBase* effect = CreateSpawnEffectAtGridPositionLocal(*newcomer, spawnEffect, cell, atGround);
  if (effect) effect->AssignDamageable(*newcomer);
  if (!effect) {
    // Without its effect nothing would ever show the newcomer: it stands there at once.
    if (auto* model = newcomer->SpawnModel()) model->SetActive(true);
    newcomer->SetBeingSpawnedState(false);
  }
  // This is also null when the effect failed but the newcomer stayed on the board, so a null
  // result does not prove that the cell is still empty.
  return effect;
}

SpawnEffectBase* LevelSectionSpawner::SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
    const engine::TemplateRef& spawnEffect, const std::string& id, float health, engine::Vector3Int cell,
    SpawnMode spawnMode, StackMode stackMode, bool forceNotRolling) {
  AllDamageablesConfig* catalogue = Catalogue();
  const DamageablePrefab* prefab = catalogue ? catalogue->GetDamagableFromID(id) : nullptr;
  if (!prefab) {
    engine::Log::Error("[LevelSectionSpawner] Could not find Damageable with ID '" + id + "'");
    return nullptr;
  }
  // Enemies get a message of their own because the other overload takes them by level. A template
  // with both configs passes here as a brick and is refused by that overload.
  if (prefab->EnemyConfig && !prefab->BrickConfig) {
    engine::Log::Error(
        "[LevelSectionSpawner] Using wrong function for enemies, use enemy *Level* not *Health* with ID '" + id + "'");
    return nullptr;
  }
  if (!prefab->BrickConfig) {
    engine::Log::Error("[LevelSectionSpawner] Logic not setup for damageable with ID: " + id);
    return nullptr;
  }
  // Capturing by reference works because SpawnWithEffect calls the lambda before it returns and
  // does not keep it.
  return SpawnWithEffect(spawnEffect, *prefab, cell, spawnMode, stackMode, [&]() -> Brick* {
    return SpawnBrickAtGridPositionLocal(*prefab, health, cell, spawnMode, forceNotRolling);
  });
}

SpawnEffectBase* LevelSectionSpawner::SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
    const engine::TemplateRef& spawnEffect, const std::string& id, int level, engine::Vector3Int cell,
    SpawnMode spawnMode, StackMode stackMode) {
  AllDamageablesConfig* catalogue = Catalogue();
  const DamageablePrefab* prefab = catalogue ? catalogue->GetDamagableFromID(id) : nullptr;
  if (!prefab) {
    engine::Log::Error("[LevelSectionSpawner] Could not find Damageable with ID '" + id + "'");
    return nullptr;
  }
  if (!prefab->EnemyConfig || prefab->BrickConfig) {
    engine::Log::Error("[LevelSectionSpawner] Logic not setup for damageable with ID: " + id);
    return nullptr;
  }
  // The level passed on here is the enemy's own, unrelated to the grid level that SpawnLevel works
  // out.
  return SpawnWithEffect(spawnEffect, *prefab, cell, spawnMode, stackMode, [&]() -> BoardEnemy* {
    return SpawnEnemyAtGridPositionLocal(*prefab, level, cell, spawnMode);
  });
}

}  // namespace Quenzo
