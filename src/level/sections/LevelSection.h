#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/DamageKinds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "level/BattleSection.h"
#include "level/generation/GenerationSettings.h"

namespace Quenzo {

class AimingTrigger;
class BoardEnemy;
class Brick;
class BrickData;
class GameConfig;
class Hittable;
class WorldResource;
class LevelPartConfig;
class LevelSectionBounds;
class LevelSectionBricks;
class LevelSectionConnections;
class LevelSectionCustomLogics;
class LevelSectionData;
class LevelSectionEnemies;
class LevelSectionEnviroment;
class LevelSectionHittables;
class LevelSectionObjects;
class LevelSectionPathfinding;
class LevelSectionSpawner;
class LevelSectionWarningArea;
class QuestConfig;

// One board of a level: a grid `_gridSize` cells wide (x) and deep (z, row 0 nearest the
// player) from its world cell. Its containers sit on child objects named after them. Rows
// from the depth on are outside: what waits there drops in over the enemy turns.
class LevelSection : public BattleSection {
 public:
  std::string _uniqueID;
  std::shared_ptr<LevelPartConfig> _levelPartConfig;
  std::shared_ptr<QuestConfig> _questConfig;
  engine::Vector2Int _gridSize{10, 20};
  int _damageableEnterSectionOffset = 1;
  // [column x][row z − depth][stack level y]
  std::vector<std::vector<std::vector<engine::Ref<Hittable>>>> _damageableArrayOutsideSection;
  bool _isCutout = false;
  bool _allowGeneratedEnemies = true;
  bool _hasPathfinding = true;
  engine::Ref<LevelSectionBricks> _levelSectionBricks;
  engine::Ref<LevelSectionHittables> _levelSectionHittables;
  engine::Ref<LevelSectionEnemies> _levelSectionEnemies;
  engine::Ref<LevelSectionObjects> _levelSectionObjects;
  engine::Ref<LevelSectionEnviroment> _levelSectionEnviroment;
  engine::Ref<LevelSectionCustomLogics> _levelSectionCustomLogics;
  engine::Ref<LevelSectionPathfinding> _levelSectionPathfinding;
  engine::Ref<LevelSectionConnections> _levelSectionConnections;
  engine::Ref<LevelSectionBounds> _levelSectionBounds;
  engine::Ref<LevelSectionWarningArea> _levelSectionWarningArea;
  engine::Ref<LevelSectionSpawner> _levelSectionSpawner;
  bool _movingAimingTrigger = false;
  int _aimingTriggerZPosition = 5;
  int _attackPlayerZoneDepth = 3;
  bool _isLowestSection = false;
  bool _isHighestSection = false;
  bool _active = false;
  bool _battleComplete = false;
  bool _hasBattleBegun = false;
  engine::Ref<AimingTrigger> _aimingTrigger;
  int _currentTurn = 1;
  // Resources handed to the section to become collectable when its battle is won.
  std::vector<engine::Ref<WorldResource>> _worldResourcesInSection;
  std::shared_ptr<LevelSectionData> _levelSectionData;
  // While false the section acts as in the level editor: no snapshot, no waiting rows.
  bool _isPlaying = true;

  const std::string& UniqueID() const { return _uniqueID; }
  engine::Vector2Int GridSize() const override { return _gridSize; }
  int DamageableEnterSectionOffset() const { return _damageableEnterSectionOffset; }
  const std::vector<std::vector<std::vector<engine::Ref<Hittable>>>>& DamageableArrayOutsideSection() const {
    return _damageableArrayOutsideSection;
  }
  bool IsCutout() const { return _isCutout; }
  bool AllowGeneratedEnemies() const { return _allowGeneratedEnemies; }
  LevelSectionBricks* Bricks() const { return _levelSectionBricks.Get(); }
  LevelSectionEnemies* Enemies() const { return _levelSectionEnemies.Get(); }
  LevelSectionHittables* Hittables() const { return _levelSectionHittables.Get(); }
  LevelSectionObjects* Objects() const { return _levelSectionObjects.Get(); }
  LevelSectionWarningArea* WarningArea() const { return _levelSectionWarningArea.Get(); }
  LevelSectionCustomLogics* CustomLogics() const { return _levelSectionCustomLogics.Get(); }
  LevelSectionBounds* Bounds() const { return _levelSectionBounds.Get(); }
  LevelSectionSpawner* Spawner() const { return _levelSectionSpawner.Get(); }
  bool MovingAimingTrigger() const { return _movingAimingTrigger; }
  int AimingTriggerZPosition() const { return _aimingTriggerZPosition; }
  int AttackPlayerZoneDepth() const override { return _attackPlayerZoneDepth; }
  bool Active() const { return _active; }
  bool BattleComplete() const { return _battleComplete; }
  bool HasBattleBegun() const override { return _hasBattleBegun; }
  AimingTrigger* GetAimingTrigger() const { return _aimingTrigger.Get(); }
  int CurrentTurn() const override { return _currentTurn; }
  const std::shared_ptr<LevelSectionData>& GetLevelSectionData() const { return _levelSectionData; }
  bool HasPathfinding() const;
  // The world position rounded half to even, y 0.
  engine::Vector3Int WorldCell() const override;

  // ---- the board combat sees
  bool ContainsWorldCell(engine::Vector3Int worldCell) const override;
  bool ContainsLocalPoint(engine::Vector3 localPoint) const override;
  engine::Vector3Int ClampToPlayableArea(engine::Vector3Int cell) const override;
  AimingTrigger* AimingLine() const override { return _aimingTrigger.Get(); }
  engine::Transform* DroppedParent() const override;
  bool IsBattleComplete() const override { return _battleComplete; }
  int HeightAt(int x, int z) const override;
  bool IsEnvironmentColumn(int x, int z) const override;
  bool IsSpecialBrickAt(engine::Vector3Int cell) const override;
  Hittable* GetClosestDamageable(engine::Vector3 position, bool prioritizeUntargetedDamageables,
                                 bool ignoreSpecial) const override {
    return GetClosestDamageable<Hittable>(position, prioritizeUntargetedDamageables, ignoreSpecial);
  }
  void UpdatePathfindingFor(Hittable& hittable) override;
  void ScanPathfindingWithin(const engine::Bounds& bounds) override;
  void RefreshEnemyPathfinding() override;
  LevelSectionPathfinding* Pathfinding() const { return _levelSectionPathfinding.Get(); }
  LevelSectionConnections* Connections() const { return _levelSectionConnections.Get(); }
  // Starts the section's graph; its pathfinding reports `Initiated` once it is made (or not needed).
  void InitPathfindingGraph();
  // The walkability and node links of the section's graph, brought in step with its board.
  engine::Routine RefreshSectionConnections();

  // ---- building and loading
  void CreateEmptyFromData(const std::shared_ptr<LevelSectionData>& record);
  void Init(std::shared_ptr<QuestConfig> questConfig, const std::shared_ptr<LevelSectionData>& record,
            const GenerationSettings& settings, std::shared_ptr<LevelPartConfig> levelPartConfig);
  void LoadFromData(const LevelSectionData& record, const GenerationSettings& settings);
  void GetOrCreateContainers();
  // The warning area of a battle that holds bricks or enemies, lying flat on its playable area.
  void GetOrCreateBattleOnlyContainers();
  void CalculateLevelSectionBounds();
  void InitiateAimingTrigger();
  void FindEverything();
  // The section's record rebuilt from what stands on it, and its text.
  std::pair<std::string, std::shared_ptr<LevelSectionData>> CreateJsonAndData();
  void SetNewUniqueID(const std::string& id);
  static std::string CreateRandomString(int length);
  void SetAsActive() { _active = true; }
  void SetAsLowestSection() { _isLowestSection = true; }
  void SetAsHighestSection() { _isHighestSection = true; }
  void Update() override;

  // ---- turn and completion
  void BattleBegin() override;
  void EnemyTurnBegin() override;
  void PreBricksRoll() override;
  bool HasAliveEnemies() const override;
  void EnemyTurnStart() override;
  engine::Routine RollBricks(int rollCount) override;
  void EnemyLateTurnStart() override;
  void PostBricksRolled() override;
  void EnemyTurnEnd() override;
  void IncrimentTurn() override { ++_currentTurn; }
  bool BricksAreDoingSpecialRoutine() const override;
  bool EnemiesAreDoingSpecialRoutine() const override;
  bool CustomLogicsAreDoingSpecialRoutine() const override;
  void ResetTurn() { _currentTurn = 1; }
  // No brick that can take damage nor enemy needed for completion is alive, inside or
  // outside the board.
  bool CompleteCheck() const override;
  void SectionComplete();
  void AddWorldResourceToCache(WorldResource& worldResource);
  const std::vector<engine::Ref<WorldResource>>& WorldResourcesInSection() const { return _worldResourcesInSection; }
  void MakeResourcesCollectable();
  // Row by row from the player's side: the cached resources of a row turn solid, then
  // 0.05 s before the next row that had any.
  engine::Routine MakeResourcesCollectableRoutine();
  // Balls left lying on the section until its end may be picked up now.
  void MakeSpawnedProjectilesCollectable();
  engine::Routine DestroyAllDamageablesRoutine(engine::Vector3 origin, DamageType damageType);

  // ---- waiting rows and drop-in
  engine::Routine EstablishOutsideDamageables();
  // Enters a brick or an enemy among those waiting beyond the far edge.
  void AddDamageableOutsideLevelSection(Brick& brick);
  void AddDamageableOutsideLevelSection(BoardEnemy& enemy);
  engine::Routine AddDamageablesToLevelSectionRoutine() override;
  bool CheckRowsHaveSpaceToEnterSection(int rowCount) const;
  int GetCountOfRowsConnectedToRow(int row) const;
  std::vector<engine::Vector3Int> DamageableEnterLevelSectionPositions() const;
  bool HasAliveDamageablesInsideSection() const override;
  bool HasAliveDamageablesOutsideSection() const override;
  void SquashEnemiesWithin(const engine::BoundsInt& box) override;
  void ShiftStackAboveRisingBrick(Brick& riser, float duration) override;
  void AddProjectile(Projectile& projectile) override;
  int BrickRowsLeft() const override;
  std::set<std::string> SpecialBrickKindsLeft() const override;
  void RefreshWarning() override;
  engine::Routine RefreshPathfindingAfterTurn() override;
  void EstablishPathfindingConnectionsBetweenSections() override;

  // ---- kills, falls and area damage
  // The board's reaction to a death: what stood above falls, paths are refreshed.
  void OnDamageableKilled(Hittable& hittable) override;
  void StartAreaDamageRoutine(engine::Vector3 worldPosition, float radius, float damageAmount, DamageType damageType,
                              bool instantKill, bool fallOffDamage) override;
  // Damages the living damageables within the radius, nearest first (all in this frame
  // with `instantKill`, else 0.025 s apart); with `fallOffDamage` the amount shrinks with
  // the distance.
  engine::Routine AreaDamageRoutine(engine::Vector3 centre, float radius, float amount, DamageType damageType,
                                    bool instantKill, bool fallOffDamage);
  std::vector<Hittable*> GetAliveDamageablesInRadius(engine::Vector3 position, float radius) const override;
  std::vector<Hittable*> GetAliveDamageablesInSection() const;

  // ---- damageable queries; `T` chooses the lists searched (Hittable: all)
  template <class T = Hittable>
  T* GetClosestDamageable(engine::Vector3 position, bool prioritizeUntargetedDamageables, bool ignoreSpecial) const;
  template <class T = Hittable>
  T* GetClosestDamageableZ() const;
  template <class T = Hittable>
  T* GetFurthestDamageableZ() const;
  template <class T = Hittable>
  T* GetHighestDamageableYInsideOrOutsideSection() const;
  Hittable* GetHighestHittableInsideOrOutsideSection() const {
    return GetHighestDamageableYInsideOrOutsideSection<Hittable>();
  }

  // ---- position queries
  bool IsPositionInsideSection(engine::Vector3Int worldCell) const;
  bool IsPositionInsideSection(engine::Vector3 worldPosition) const;
  bool IsPositionInsideSectionWalkable(engine::Vector3Int worldCell) const;
  int GetEnviromentBrickTypeFromWorldCellPosition(engine::Vector3Int worldCell) const;
  std::shared_ptr<BrickData> GetEnviromentBrickDataFromWorldCellPosition(engine::Vector3Int worldCell) const;
  engine::Vector3 GetRandomPositionWithinThePlayableBounds(float margin) const override;
  engine::Bounds PlayableAreaWorldBounds() const override;
  Hittable* GetDamageableAtPosition(engine::Vector3Int localCell) const;
  engine::Vector3 GetAttackLinePosition() const;

 private:
  Hittable* ClosestDamageable(engine::Vector3 position, bool prioritize, bool ignoreSpecial, bool bricks, bool enemies,
                              bool hittables) const;
  Hittable* ExtremeZ(bool closest, bool bricks, bool enemies, bool hittables) const;
  Hittable* HighestY(bool bricks, bool enemies, bool hittables) const;
  void DestroyContainerContents();
  // Puts the hittable in the waiting slot of its cell (`kind` names it in the log).
  void WaitOutside(Hittable& hittable, engine::Vector3Int cell, const std::string& kind);
  // The row a line following the bricks moves to, never nearer the player than its own.
  int FollowingAimingRow(int row) const;
  bool _battleBegunOnce = false;
};

}  // namespace Quenzo

#include "level/sections/LevelSectionQueries.inl"
