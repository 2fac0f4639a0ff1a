#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace platform {
class GridGraph;
class GridNode;
}  // namespace platform

namespace Quenzo {

class Hittable;
class LevelSection;

// The walkable grid of a section: one node over each cell, kept in step with its bricks,
// its ground and its far entry rows. Without a graph every update does nothing.
class LevelSectionPathfinding : public engine::Component {
 public:
  // The one answer a path request gets: the points to walk, or why there are none.
  struct PathAnswer {
    bool error = false;
    std::string reason;
    std::vector<engine::Vector3> points;
  };
  using CornerOffsets = std::vector<std::pair<int, int>>;

  engine::Ref<LevelSection> _levelSection;
  bool _initiated = false;
  engine::Vector3 _zLimitBasePosition;

  ~LevelSectionPathfinding() override;
  // Null once the level has removed the graph (a new level's graphs replace it).
  platform::GridGraph* Graph() const { return _graphHandle.expired() ? nullptr : _graph; }
  bool Initiated() const { return _initiated; }

  void InitPathfinding(LevelSection& section);
  // The graph made and scanned at once, for a level built in one call outside play.
  void CreatePathfindingGraphNow(LevelSection& section);
  // The per-turn refresh without physics, its queued graph work done at once.
  void RefreshSectionNodeConnectionsAndWalkableAreasNow();
  virtual void ScanGraphWithinBounds(const engine::Bounds& bounds);
  virtual void UpdatePathfindingForDamageable(Hittable& hittable);
  engine::Routine RefreshSectionNodeConnectionsAndWalkableAreas(bool refreshPhysics);
  void EstablishPathfindingConnectionsBetweenSections();
  engine::Routine UnlockSection();
  engine::Routine EstablishConnectionsBetweenSection();
  void ContainPathfindingToSectionWithinBounds(const engine::Bounds& bounds);
  void SetSectionCompleteWalkableNodes();
  void CalculateConnectionsForNode(platform::GridNode& node);
  // (target node or none, connectable)
  std::pair<platform::GridNode*, bool> CheckNodeConditions(platform::GridNode& node, engine::Vector2Int cell,
                                                           engine::Vector2Int target,
                                                           const CornerOffsets* cornerPositionsCheck,
                                                           engine::Vector3 targetWorld) const;
  std::vector<platform::GridNode*> GetGridNodesWithinBounds(const engine::Bounds& bounds) const;
  // Asks for a walk from `from` to `to` over the graphs; `answer` is called exactly once, also
  // when there is no graph or the search fails.
  void RequestPath(engine::Vector3 from, engine::Vector3 to, const std::function<void(const PathAnswer&)>& answer);
  // Cross-section lookup: border nodes find their neighbours in the next section's graph.
  bool CrossSectionLookup() const;

 private:
  engine::Routine CreatePathfindingGraph();
  // The section's graph with the game's settings, not yet scanned; null without pathfinding.
  platform::GridGraph* AddGraph();
  float HeightAt(engine::Vector3 position) const;
  float MaxStep() const;
  bool EnvironmentAtLocal(int x, int z) const;
  bool EnvironmentAtWorld(engine::Vector3 position) const;
  void SetBoundsCollidersActive(bool active);
  platform::GridGraph* _graph = nullptr;
  std::weak_ptr<platform::GridGraph> _graphHandle;
};

}  // namespace Quenzo
