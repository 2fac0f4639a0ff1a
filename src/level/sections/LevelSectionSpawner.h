#pragma once
#include <map>
#include <string>
#include <vector>

#include "combat/Hittable.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"
#include "level/sections/LevelSectionBounds.h"

namespace Quenzo {

class AllDamageablesConfig;
class BattleFormationConfig;
class BoardEnemy;
class Brick;
class GameConfig;
class LevelSection;
class SpawnEffectBase;
struct DamageablePrefab;

// Brings bricks and enemies onto a section in the middle of a battle, each with an entry
// effect, and answers where a newcomer may go. Cells are section-local; the spawns use only
// the x and z of the cell they are given and work out the level themselves.
class LevelSectionSpawner : public engine::Component {
 public:
  using SpawnMode = Quenzo::SpawnMode;
  // NoStack: the footprint must be free. The others: it must only be playable.
  enum class StackMode { NoStack = 0, StackBelow = 1, StackAbove = 2, StackRandom = 3 };

  // One brick of a formation that may enter: its template, cell and health.
  struct FormationBrick {
    const DamageablePrefab* Brick = nullptr;
    engine::Vector3Int Cell;
    float Health = 0;
  };

  AllDamageablesConfig* _allDamageablesConfig = nullptr;
  GameConfig* _gameConfig = nullptr;
  engine::Ref<LevelSection> _levelSection;

  void Awake() override;
  void Init(LevelSection& section);

  // ---- spawning; each returns the placed effect (the caller starts it), or null when
  // nothing was spawned
  SpawnEffectBase* SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
      const engine::TemplateRef& spawnEffect, const std::string& damageableUniqueID, float health,
      engine::Vector3Int gridPositionLocal, SpawnMode spawnMode, StackMode stackMode, bool forceNotRolling);
  SpawnEffectBase* SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(const engine::TemplateRef& spawnEffect,
                                                                              const std::string& damageableUniqueID,
                                                                              int level,
                                                                              engine::Vector3Int gridPositionLocal,
                                                                              SpawnMode spawnMode, StackMode stackMode);
  Brick* SpawnBrickAtGridPositionLocal(const DamageablePrefab& brick, float health,
                                       engine::Vector3Int gridPositionLocal, SpawnMode spawnMode, bool forceNotRolling);
  BoardEnemy* SpawnEnemyAtGridPositionLocal(const DamageablePrefab& enemy, int enemyLevel,
                                            engine::Vector3Int gridPositionLocal, SpawnMode spawnMode);
  // Null with an error line when the template makes no spawn effect.
  SpawnEffectBase* CreateSpawnEffectAtGridPositionLocal(Hittable& damageable, const engine::TemplateRef& spawnEffect,
                                                        engine::Vector3Int gridPositionLocal, bool atGround);

  // ---- placement questions
  // The playable test: no footprint column on an environment brick, off the grid or in
  // the aiming and attack rows. A footprint without size passes.
  bool CheckDamageableSpawnPositionIsWithinPlayableAreaOrBlockedByEnvironmentBrick(
      const Damageable& damageable, engine::Vector3Int gridPositionLocal) const;
  bool CheckFootprintIsWithinPlayableArea(engine::Vector3Int footprint, engine::Vector3Int gridPositionLocal) const;
  // The room test: playable, and no alive brick (any level) or enemy in a footprint column.
  bool CheckDamageableHasSpaceToEnterAtGridPositionLocal(const Damageable& damageable,
                                                         engine::Vector3Int sectionGridPosition) const;
  bool CheckFootprintHasSpaceToEnter(engine::Vector3Int footprint, engine::Vector3Int sectionGridPosition) const;
  // The formation's bricks that may enter around the centre, in the formation's order; a
  // brick id without a template is skipped with a line.
  std::vector<FormationBrick> GetSafeBricksClearToEnterFromFormation(
      BattleFormationConfig& battleFormationConfig, engine::Vector3Int formationCentreSectionGridPosition,
      StackMode stackMode);
  // Cells of the playable box (x fastest, then y, then z) inside the area.
  std::vector<engine::Vector3Int> GetPotentialGridPositionsWithinBounds(LevelSectionBounds::BoundsArea bounds,
                                                                        bool unoccupiedOnly,
                                                                        bool allowOnAimingLine) const;
  // Any cell of the playable box; whether something stands there is not looked at.
  engine::Vector3Int GetRandomFreeSpotInPlayableAreaLocal() const;

  // The size of a template's footprint, measured once on a copy of it.
  engine::Vector3Int FootprintOf(const DamageablePrefab& prefab);

 private:
  AllDamageablesConfig* Catalogue();
  bool FootprintTest(engine::Vector3Int footprint, engine::Vector3Int cell, bool needRoom) const;
  // Steps shared by both spawn forms: the stack mode's test, then the newcomer, then its
  // effect. `spawn` makes the newcomer at the cell.
  template <class Spawn>
  SpawnEffectBase* SpawnWithEffect(const engine::TemplateRef& spawnEffect, const DamageablePrefab& prefab,
                                   engine::Vector3Int cell, SpawnMode spawnMode, StackMode stackMode, Spawn spawn);
  int SpawnLevel(engine::Vector3Int cell, SpawnMode spawnMode) const;

  std::map<std::string, engine::Vector3Int> _footprints;
};

}  // namespace Quenzo
