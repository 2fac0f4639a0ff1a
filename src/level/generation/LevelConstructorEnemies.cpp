/*
 * Fills a battle section with enemies in three stages: those already in the section, then randomly
 * chosen placeholders, then newly made ones until the wanted count is met or the attempts run out.
 * InitEnemies drives this and prepares the bounds and occupied cells that the private makers read,
 * so they depend on it having run for the same section. Some makers also append bricks to the
 * section, and one yields a brick in place of an enemy. Levels and item drops are settled last,
 * over the combined list, before it replaces the section's own.
 */
#include "level/generation/LevelConstructorEnemies.h"

#include <algorithm>
#include <cmath>

#include "config/AllDamageablesConfig.h"
#include "config/AllLevelPartsConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/BrickConfig.h"
#include "config/BrickStacksConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/LevelPartConfig.h"
#include "config/QuestConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/Log.h"
#include "foundation/QuenzoRandom.h"
#include "level/generation/LevelConstructor.h"
#include "level/generation/LevelConstructorBricks.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

namespace {

const EnemyConfig* KindFor(const AllDamageablesConfig& damageables, const DamageablePrefab& prefab) {
  (void)damageables;
  return prefab.EnemyConfig.get();
}

// Compares IDs rather than pointers, so two config objects with the same ID count as one kind. A
// prefab without a config matches nothing.
bool SameKind(const EnemyConfig& kind, const DamageablePrefab& prefab) {
  return prefab.EnemyConfig && prefab.EnemyConfig->ID == kind.ID;
}

// Moves only the low Z side and leaves the far side in place, which changes both centre and
// half-size. A box from Z 0 to 20 raised by 4 becomes 4 to 20: centre 12, extent 8.
engine::Bounds RaiseNearEdge(engine::Bounds box, float raise) {
  const engine::Vector3 min = box.Min();
  const engine::Vector3 max = box.Max();
  const float lowZ = min.z + raise;
  box.center.z = (lowZ + max.z) * 0.5f;
  box.extents.z = (max.z - lowZ) * 0.5f;
  return box;
}

}  // namespace

// Keeps plain pointers without taking ownership, so the objects must outlive their use here. A
// null quest config is handled further down, but the constructor and random generator are
// dereferenced unchecked.
void LevelConstructorEnemies::Init(LevelConstructor* constructor, int levelInQuest, const QuestConfig* questConfig,
                                   QuenzoRandom* rand) {
  _constructor = constructor;
  _levelInQuest = levelInQuest;
  _questConfig = questConfig;
  _rand = rand;
}

std::optional<EnemyData> LevelConstructorEnemies::GetEnemyFromPlaceholder(const EnemyPlaceholderData& placeholder) {
  if (!_questConfig) return std::nullopt;
  const auto& kinds = _questConfig->EnemyConfigs;
  EnemyData enemy;
  const int pick = _rand->Range(0, static_cast<int>(kinds.size()));
  // Guards the index for an empty kind list and skips null entries. The enemy is still returned
  // then, with its ID left unset.
  if (pick >= 0 && pick < static_cast<int>(kinds.size()) && kinds[static_cast<size_t>(pick)])
    enemy.ID = kinds[static_cast<size_t>(pick)]->ID;
  enemy.GridPosition = placeholder.LocalPosition;
  enemy.Rotation = placeholder.LocalRotation;
  enemy.TakeOwnershipOfDamagablesAbove = placeholder.TakeOwnershipOfDamageablesAbove;
  return enemy;
}

// Runs after the section's brick passes, because the bricks added here already carry their final
// health and a later pass would change it.
void LevelConstructorEnemies::InitEnemies(const LevelPartData& part, LevelSectionData& section) {
  _bounds = std::make_shared<BoundsGenerator>();
  _bounds->CalculateAllBounds(section, engine::Vector3Int{0, 0, 0});
  // Cells are local to a section, so spots from the section before must not block this one.
  _occupiedSpots.clear();
  const bool newMeta = _constructor->NewMetaMode();
  const int total = _constructor->Progress().TotalBattles;
  const int cap = newMeta ? 4 : 5;
  // Zero for the first five battles (totals 0 to 4), one from a total of 5 on.
  const int lo = std::clamp(static_cast<int>(std::floor(static_cast<float>(total) * 0.2f)), 0, 1);
  // Grows by one per battle until the cap: a total of 2 gives 3, a total of 7 gives 5, or 4 in new
  // meta mode.
  const int hi = std::min(total + 1, cap);
  const int authored = static_cast<int>(section.EnemyData.size());
  // The draw can raise the count but never removes an authored enemy.
  int wanted = std::max(_rand->Range(lo, hi), authored);
  auto* catalogue = _constructor->LevelPartsCatalogue();
  const auto config = catalogue && part.UniqueID ? catalogue->GetPartFromUniqueID(*part.UniqueID) : nullptr;
  // A part that forbids generated enemies gets neither placeholders nor new ones, since both fill
  // the gap between wanted and authored. A part not found in the catalogue doesn't restrict
  // anything.
  if (config && !config->AllowGeneratedEnemies) wanted = authored;

  std::vector<EnemyData> enemies = section.EnemyData;
  auto& placeholders = section.ObjectsData.EnemyPlaceholderData;
  const int count = static_cast<int>(placeholders.size());
  // Shuffles the section's own placeholder list in place, so taking the first entries afterwards
  // gives a random choice without repeats.
  for (int i = 0; i < count; ++i)
    std::swap(placeholders[static_cast<size_t>(i)], placeholders[static_cast<size_t>(_rand->Range(i, count))]);
  const int fromPlaceholders = std::min(wanted - authored, count);
  for (int i = 0; i < fromPlaceholders; ++i)
    if (auto enemy = GetEnemyFromPlaceholder(placeholders[static_cast<size_t>(i)])) enemies.push_back(*enemy);

  auto* damageables = _constructor->Damageables();
  // Levels are assigned inside this block too, so when the quest turns scaling off or the section
  // forbids generated enemies, each enemy keeps the level it came with.
  if (_questConfig && !_questConfig->DisableDynamicDifficultyScaling && !_questConfig->EnemyConfigs.empty() &&
      section.AllowGeneratedEnemies) {
    const int missing = wanted - static_cast<int>(enemies.size());
    // One attempt per missing enemy and no retry: with 4 wanted, 1 authored and 2 from
    // placeholders there is a single attempt, and if it yields nothing the section stays one
    // short.
    for (int i = 0; i < missing; ++i) {
      auto kind = _questConfig->GetRandomEnemyConfig(*_rand);
      if (!kind) continue;
      if (auto enemy = MakeEnemyFromConfig(*kind, section)) {
        // Makers only read the occupied set for enemies they return, so the cell is recorded here.
        // Height is left out: one column holds one spot.
        _occupiedSpots.insert(
            {engine::Mathf::RoundToInt(enemy->GridPosition.x), engine::Mathf::RoundToInt(enemy->GridPosition.z)});
        enemies.push_back(*enemy);
      }
    }
    int d = BrickHealthCalculator::GetMinBrickHealthForLevel(*_questConfig, total);
    // New meta mode replaces the curve's value with a fixed 10 in quest 1, else with 20 times the
    // difficulty. Difficulty 1.5 gives 30, and a kind with HealthMultiplier 2 then gets the level
    // for 60 health.
    if (newMeta)
      d = _questConfig->QuestNumber() == 1 ? 10
                                           : engine::Mathf::RoundToInt(_constructor->DifficultyMultiplier() * 20.0f);
    for (auto& enemy : enemies) {
      const auto* prefab = damageables ? damageables->GetEnemyFromID(enemy.ID.value_or("")) : nullptr;
      const EnemyConfig* kind = prefab ? KindFor(*damageables, *prefab) : nullptr;
      if (!kind) continue;
      enemy.EnemyLevel =
          kind->GetLevelFromHealth(engine::Mathf::RoundToInt(kind->HealthMultiplier * static_cast<float>(d)));
    }
  }

  if (!enemies.empty() && !newMeta) {
    auto isBoss = [&](const EnemyData& enemy) {
      const auto* prefab = damageables ? damageables->GetEnemyFromID(enemy.ID.value_or("")) : nullptr;
      return prefab && prefab->EnemyConfig && prefab->EnemyConfig->IsBoss;
    };
    // At most one enemy gets the health item. If the pick lands on a boss, or this is the quest's
    // last level, nobody does; the pick isn't repeated.
    if (_rand->Value() < 0.55f) {
      EnemyData& enemy = enemies[static_cast<size_t>(_rand->Range(0, static_cast<int>(enemies.size())))];
      if (!isBoss(enemy) && _levelInQuest != (_questConfig ? _questConfig->TotalLevelsInQuest() : 0)) {
        enemy.DropsResource = true;
        enemy.ResourceCountToDrop = 1;
        enemy.DropResourceID = "health20";
      }
    }
    if (_questConfig && _questConfig->QuestNumber() >= 2) {
      static constexpr std::pair<float, const char*> kDrops[] = {{0.002f, "chestkey-silver"},
                                                                 {0.015f, "equipment-scroll-helmet"},
                                                                 {0.015f, "equipment-scroll-backpiece"},
                                                                 {0.015f, "equipment-scroll-armour"}};
      // Every non-boss enemy rolls down the table and stops at the first hit, so each later entry
      // is reached only when the earlier ones missed. A hit overwrites a health item given above,
      // as an enemy carries one drop.
      for (auto& enemy : enemies) {
        if (isBoss(enemy)) continue;
        for (const auto& [chance, id] : kDrops)
          if (_rand->Value() < chance) {
            enemy.DropsResource = true;
            enemy.ResourceCountToDrop = 1;
            enemy.DropResourceID = id;
            break;
          }
      }
    }
  }
  // Until this point the section still lists only its authored enemies, and that is what the
  // makers saw.
  section.EnemyData = std::move(enemies);
}

// Only RaisedExtended uses the raise. The chosen cell isn't marked as taken here; that is left to
// the callers.
engine::Vector3Int LevelConstructorEnemies::FindCell(const LevelSectionData& section, Area area, float raise,
                                                     int tries) {
  engine::Bounds box;
  switch (area) {
    case Area::RaisedExtended:
      box = RaiseNearEdge(_bounds->PlayableExtendedBoundsLocal(), raise);
      break;
    case Area::TopHalf:
      box = _bounds->TopHalfPlayableAreaBoundsLocal();
      break;
    case Area::MiddleThird:
      box = _bounds->MiddleThirdPlayableAreaBoundsLocal();
      break;
  }
  engine::Vector3Int cell;
  for (int i = 0; i < tries; ++i) {
    const engine::Vector3 p = LevelSectionBounds::RandomPointInBounds(box, _rand);
    cell = {engine::Mathf::RoundToInt(p.x), engine::Mathf::RoundToInt(p.y), engine::Mathf::RoundToInt(p.z)};
    // The random height is discarded: the cell takes the column's height as the section reports
    // it, so it must be asked for anew on each try.
    cell.y = section.GetHighestYPositionAtPoint(cell.x, cell.z);
    if (!_occupiedSpots.count({cell.x, cell.z})) break;
  }
  return cell;
}

// Always returns an enemy, which MakeEnemyStumpy relies on when it dereferences the result
// unchecked. If the catalogue has no such kind, the given id is used as it stands.
std::optional<EnemyData> LevelConstructorEnemies::MakePatternEnemy(const std::string& id, LevelSectionData& section,
                                                                   Area area, float raise) {
  auto* damageables = _constructor->Damageables();
  const auto* prefab = damageables ? damageables->GetEnemyFromID(id) : nullptr;
  const engine::Vector3Int cell = FindCell(section, area, raise, 5);
  EnemyData enemy;
  enemy.ID = prefab && prefab->EnemyConfig ? prefab->EnemyConfig->ID : id;
  enemy.GridPosition = cell.ToVector3();
  enemy.Rotation = engine::Vector3(0, static_cast<float>(_rand->Range(160, 200)), 0);
  return enemy;
}

// Takes a single random point in the far half without asking whether the cell is occupied, unlike
// the makers that go through FindCell.
std::optional<EnemyData> LevelConstructorEnemies::MakeEnemyBat(LevelSectionData& section) {
  const engine::Vector3 p = LevelSectionBounds::RandomPointInBounds(_bounds->TopHalfPlayableAreaBoundsLocal(), _rand);
  const float x = std::nearbyint(p.x);
  const float z = std::nearbyint(p.z);
  EnemyData enemy;
  enemy.ID = "bat";
  enemy.GridPosition = engine::Vector3(x, static_cast<float>(section.GetHighestYPositionAtPoint(x, z)), z);
  enemy.Rotation = engine::Vector3(0, 180, 0);
  return enemy;
}

std::optional<EnemyData> LevelConstructorEnemies::MakeEnemyStumpy(LevelSectionData& section) {
  auto enemy = MakePatternEnemy("hider", section, Area::RaisedExtended, 3);
  enemy->TakeOwnershipOfDamagablesAbove = true;
  auto* root = ConfigFinder::Instance();
  auto* stacks = root ? root->AllBrickStacksConfig() : nullptr;
  if (!stacks) return enemy;
  const auto kinds = stacks->GetRandomFormationAsList(*_rand);
  const int health =
      _constructor->NewMetaMode() ? engine::Mathf::RoundToInt(_constructor->DifficultyMultiplier() * 10.0f) : 10;
  const engine::Vector3 at = enemy->GridPosition;
  // Stacks the formation upwards from the cell above the enemy: at height 2, three kinds land at
  // 3, 4 and 5. A null kind leaves its height empty, as the index still advances.
  for (size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i])
      CreateBrickAtLocalPosition(
          section, *kinds[i], health,
          {engine::Mathf::RoundToInt(at.x), engine::Mathf::RoundToInt(at.y) + 1 + static_cast<int>(i),
           engine::Mathf::RoundToInt(at.z)});
  return enemy;
}

// Places a head brick instead of an enemy. Because it returns nothing, InitEnemies won't record
// the cell, so it is recorded here to keep later makers off it.
std::optional<EnemyData> LevelConstructorEnemies::MakeEnemySkeletonMinion(LevelSectionData& section) {
  const engine::Vector3Int cell = FindCell(section, Area::RaisedExtended, 4, 5);
  auto* damageables = _constructor->Damageables();
  const BrickConfig* head = damageables ? damageables->BrickSkeletonHeadPrefab.BrickConfig.get() : nullptr;
  // Drawn before the prefab is checked, so the random sequence is the same whether or not the
  // brick can be made.
  const int health = _constructor->GetLevelConstructorBricks()->GetBrickHealthForDistance(cell.z);
  if (head) CreateBrickAtLocalPosition(section, *head, health, cell);
  _occupiedSpots.insert({cell.x, cell.z});
  return std::nullopt;
}

// Picks the maker by comparing the kind with the catalogue's prefab slots. The last number is how
// far the near edge of the area is pushed away. A new kind needs a branch here, or it ends in the
// error below and yields no enemy.
std::optional<EnemyData> LevelConstructorEnemies::MakeEnemyFromConfig(const EnemyConfig& kind,
                                                                      LevelSectionData& section) {
  auto* damageables = _constructor->Damageables();
  if (damageables) {
    if (SameKind(kind, damageables->EnemyBatPrefab)) return MakeEnemyBat(section);
    if (SameKind(kind, damageables->EnemyGhostPrefab)) return MakePatternEnemy("ghost", section, Area::MiddleThird, 0);
    if (SameKind(kind, damageables->EnemyStumpyPrefab)) return MakeEnemyStumpy(section);
    if (SameKind(kind, damageables->EnemyBorgPrefab)) return MakePatternEnemy("borg", section, Area::RaisedExtended, 4);
    if (SameKind(kind, damageables->EnemyArcherPrefab))
      return MakePatternEnemy("archernew", section, Area::RaisedExtended, 5);
    if (SameKind(kind, damageables->EnemyFrogPrefab)) return MakePatternEnemy("frog", section, Area::RaisedExtended, 4);
    if (SameKind(kind, damageables->EnemyOafPrefab)) return MakePatternEnemy("oaf", section, Area::RaisedExtended, 4);
    if (SameKind(kind, damageables->EnemySkeletonMinionPrefab)) return MakeEnemySkeletonMinion(section);
  }
  engine::Log::Error("Nothing set up to make enemy '" + kind.ID + "'");
  return std::nullopt;
}

// Appending may reallocate the section's brick list, so don't hold references into it across this
// call.
void LevelConstructorEnemies::CreateBrickAtLocalPosition(LevelSectionData& section, const BrickConfig& brickConfig,
                                                         int health, engine::Vector3Int cell) const {
  BrickData brick;
  brick.ID = brickConfig.ID;
  brick.PositionX = cell.x;
  brick.PositionY = cell.y;
  brick.PositionZ = cell.z;
  brick.Type = BrickType::Regular;
  brick.BrickHealthLevel = 0;
  brick.Health = static_cast<float>(health);
  brick.XLocalRotation = brick.YLocalRotation = brick.ZLocalRotation = 0;
  section.BrickData.push_back(std::move(brick));
}

}  // namespace Quenzo
