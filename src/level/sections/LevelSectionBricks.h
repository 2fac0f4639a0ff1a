#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class Brick;
class BrickData;
class GameConfig;
class LevelSection;
class LevelSectionData;

// The brick container of a section; its object is the parent of the section's bricks.
// It keeps no cell array: every cell question walks a brick list in order and the first
// brick whose box holds the cell answers. Stack questions look at levels 0 to 9 only.
class LevelSectionBricks : public engine::Component {
 public:
  static constexpr int cMaxStackLevels = 10;
  static constexpr float cMaxAllowedTimeForTurn = 6;

  engine::Ref<LevelSection> _levelSection;
  std::vector<engine::Ref<Brick>> _bricksInsideSection;
  std::vector<engine::Ref<Brick>> _bricksOutsideSection;
  std::vector<std::shared_ptr<BrickData>> _enviromentBricks;
  bool _hasHoleBricks = false;
  bool _hasLiquid = false;
  std::vector<engine::BoundsInt> _nextTurnRotatedBounds;
  int _maxStartingBrickHealthInSection = 0;
  int _totalBrickHealthInSection = 0;

  const std::vector<engine::Ref<Brick>>& BricksInsideSection() const { return _bricksInsideSection; }
  const std::vector<engine::Ref<Brick>>& BricksOutsideSection() const { return _bricksOutsideSection; }
  const std::vector<std::shared_ptr<BrickData>>& EnviromentBricks() const { return _enviromentBricks; }
  bool HasHoleBricks() const { return _hasHoleBricks; }
  bool HasLiquid() const { return _hasLiquid; }
  const std::vector<engine::BoundsInt>& NextTurnRotatedBounds() const { return _nextTurnRotatedBounds; }
  int MaxBrickHealthInSection() const { return _maxStartingBrickHealthInSection; }
  int TotalBrickHealthInSection() const { return _totalBrickHealthInSection; }
  bool HasBricks() const { return !_bricksInsideSection.empty() || !_bricksOutsideSection.empty(); }
  bool HasEnvriomentBricks() const { return !_enviromentBricks.empty(); }
  float GetHighestBrickHealthInSectionEditor() const { return static_cast<float>(_maxStartingBrickHealthInSection); }

  // ---- life and registration
  void Init(LevelSection& section);
  void DestroyEverything();
  // Only the environment records: the ground of a section whose battle is already won.
  void AddEnviromentBricksFromData(const LevelSectionData& record);
  void CreateFromData(const LevelSectionData& record);
  void FindBricks(LevelSection& section);
  void GetInfoFromEnviromentBricks();
  virtual void AddOrUpdateBrickInLevelAtGridPositionLocal(Brick& brick, engine::Vector3Int cell, bool refreshBounds);
  void SectionComplete();

  // ---- counts and picks
  bool HasAliveBricks() const;
  int AliveBrickCount() const;
  // At most `quantity`, never more than are alive; an unseeded draw without repetition.
  std::vector<Brick*> GetRandomBricks(int quantity) const;

  // ---- cells, columns and areas (local cells unless named World)
  Brick* GetAliveBrickInsideSectionAtGridPositionLocal(int x, int y, int z) const;
  Brick* GetAliveBrickOutsideSectionAtGridPositionLocal(int x, int y, int z) const;
  Brick* GetBrickAtGridPositionLocal(int x, int y, int z) const;
  Brick* GetBrickAtGridPositionLocal(engine::Vector3Int cell) const {
    return GetBrickAtGridPositionLocal(cell.x, cell.y, cell.z);
  }
  Brick* GetBrickAtGridPositionWorld(engine::Vector3Int worldCell) const;
  std::vector<Brick*> GetAliveBricksInsideSectionAtXZPositionLocal(int x, int z) const;
  std::vector<Brick*> GetAliveBricksInsideOrOutsideSectionAtXZPositionLocal(int x, int z) const;
  int GetHeightAtXZPositionLocal(int x, int z) const;
  std::vector<int> GetAllXPositionsAtLowestHeight(int z) const;
  std::vector<Brick*> GetBricksInRow(int z, int y) const;
  std::vector<Brick*> GetBricksInColumn(int x, int y) const;
  std::vector<Brick*> GetBricksInRowAndColumn(engine::Vector3Int cell) const;
  std::vector<Brick*> GetBricksInRows(const std::vector<int>& rows) const;
  std::vector<Brick*> GetBricksWithinBounds(const engine::BoundsInt& box) const;
  std::vector<Brick*> GetFullBrickStackWithinBounds(const engine::BoundsInt& box) const;
  std::vector<Brick*> GetAliveBricksInRadius(engine::Vector3 centre, float radius, std::optional<int> gridY = {}) const;
  virtual bool IsEnvironmentBrickAtXZPositionLocal(int x, int z) const;
  bool IsEnvironmentBrickAtXZPositionLocalOrWithinPlayableArea(int x, int z) const;
  bool IsEnvironmentBrickAtPositionWorld(engine::Vector3 position) const;

  // ---- moving bricks
  void ShiftBricksUp(const std::vector<Brick*>& bricks, float speed, int units);
  void ShiftBricksAtGridPositionLocalUp(engine::Vector3Int cell, float speed, int units);

  // ---- the roll
  void PreBricksRoll();
  engine::Routine RollBricks(int rollCount);
  engine::Routine RollBricksRoutine(int rollCount, std::vector<Brick*> rollable);
  // Decides which ground bricks may roll and reserves their boxes after the roll.
  std::vector<Brick*> CheckFutureRollingBoundsForLevelBricks(int rollCount);
  static bool CheckBoundsOverlapAgainstBoundsList(const engine::BoundsInt& box,
                                                  const std::vector<engine::BoundsInt>& list);
  bool CheckFutureBoundsHitEnvironmentBrick(const engine::BoundsInt& box) const;
  void CheckBricksAreAtGroundPosition();
  void CheckIfBricksAreInsideSection();
  bool BricksAreDoingSpecialRoutine() const;

 private:
  // Seconds since the turn began, as the game controller counts them; without one, since
  // the roll began.
  float TimeSinceTurnStart(double rollStart) const;
  static bool Occupies(const Brick& brick, engine::Vector3Int cell, bool useCustomShape);
  static void FirstAliveInColumn(const std::vector<engine::Ref<Brick>>& list, int x, int z,
                                 std::array<Brick*, cMaxStackLevels>& first);
  Brick* FindAlive(const std::vector<engine::Ref<Brick>>& list, engine::Vector3Int cell) const;
  int Width() const;
  int Depth() const;

  GameConfig* _gameConfig = nullptr;
  float _brickRollDelayPerRow = 0.1f;
};

}  // namespace Quenzo
