#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "progression/OverworldLandscapeProps.h"

namespace engine {
class LineRenderer;
}

namespace Quenzo {

class EnviromentPropsConfig;
class LevelSpot;
class QuestConfig;

// The new meta's overworld: one level spot per level of the quest along a path (a castle
// at its end), on ground whose props are scattered from a distance field the game makes
// from the path. Spots, path and props stand in the landscape's own space. Its layout per quest is content
// (overworlds/Overworld-<quest id>.json).
class OverworldLandscape : public engine::Component {
 public:
  struct Layout {
    OverworldBounds bounds;
    std::vector<engine::Vector3> spots;
    std::vector<engine::Vector3> path;
    engine::Color groundColor{0.33f, 0.52f, 0.3f, 1};
    engine::Color pathColor{0.86f, 0.76f, 0.52f, 1};
    // The landscape's own props, sparser than a level's over its wider ground; the quest's
    // when none is named.
    std::shared_ptr<const EnviromentPropsConfig> props;
  };

  // None (logged) for a quest without a readable layout.
  static std::optional<Layout> LoadLayout(const std::string& questId);
  // One pixel per unit cell: the distance to the path over `falloff`, clamped to 0..1.
  static DistanceFieldPixels MakeDistanceField(const Layout& layout, float falloff);

  // Builds the spots (once), the ground and the path for the quest, and scatters its props;
  // `currentLevelInQuest` is the level whose spot is active.
  void Init(const std::shared_ptr<const QuestConfig>& quest, int currentLevelInQuest);
  void GenerateProps();
  void SetupMaterials();

  const QuestConfig* Quest() const { return _questConfig.get(); }
  int ActiveLevelSpotIndex() const { return _activeSpotIndex; }
  int TotalLevels() const { return _totalLevels; }
  LevelSpot* ActiveLevelSpot() const { return SpotAt(_activeSpotIndex); }
  LevelSpot* BossLevelSpot() const { return SpotAt(_totalLevels - 1); }
  LevelSpot* PreviousLevelSpot() const { return SpotAt(_activeSpotIndex - 1); }
  LevelSpot* PreviousPreviousLevelSpot() const { return SpotAt(_activeSpotIndex - 2); }
  LevelSpot* SpotAt(int index) const;
  OverworldLandscapeProps* Props() const { return _landscapeProps.Get(); }
  const DistanceFieldPixels& DistanceField() const { return _distanceField; }
  // The centre of the landscape in the world, for a camera.
  engine::Vector3 Centre() const;

 private:
  engine::Vector3 LocalCentre() const;
  std::shared_ptr<const QuestConfig> _questConfig;
  engine::Ref<OverworldLandscapeProps> _landscapeProps;
  engine::Ref<engine::GameObject> _ground;
  engine::Ref<engine::LineRenderer> _filledSplineMesh, _unfilledSplineMesh;
  std::vector<engine::Ref<LevelSpot>> _levelSpots;
  Layout _layout;
  DistanceFieldPixels _distanceField;
  int _activeSpotIndex = 0;
  int _totalLevels = 1;
};

}  // namespace Quenzo
