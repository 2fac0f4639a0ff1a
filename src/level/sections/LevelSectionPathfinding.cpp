/*
 * Creates a section's grid graph, scans it, and then corrects by game rules what the scan found
 * walkable. While living damageables remain inside, containment closes nodes at unwalkable bricks,
 * environment and the far entry rows; once they are gone, the section is opened and its nodes are
 * linked to their neighbours. Containment writes straight to the nodes, so it has to follow the
 * graph updates it corrects. Several steps are routines spanning frames, which is why section and
 * graph are fetched again after a wait. Path requests search the section's own graph and report
 * through a callback.
 */
#include "level/sections/LevelSectionPathfinding.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "combat/Hittable.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionConnections.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnemies.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridNode.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace Quenzo {

namespace {

const GameConfig* PathfindingGameConfig() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->GameConfig() : nullptr;
}

// The faces count as inside, so a node lying exactly on the border of two boxes belongs to both.
bool Inside(const engine::Bounds& b, engine::Vector3 p) {
  const engine::Vector3 lo = b.Min(), hi = b.Max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Null when the section has no bounds or no generator. The box belongs to the generator, so the
// pointer is for immediate use and not for keeping.
const engine::Bounds* FullSection(const LevelSection& section) {
  const auto* bounds = section.Bounds();
  const auto* generator = bounds ? bounds->GetBoundsGenerator() : nullptr;
  return generator ? &generator->FullSectionBoundsWorld() : nullptr;
}

}  // namespace

// Only its own graph: after the level removed it, a new section's graph may stand at the
// same address. A path still held by an enemy may keep the graph alive after the system let
// it go (at the world's end the systems go first): such a graph is not the system's to remove.
LevelSectionPathfinding::~LevelSectionPathfinding() {
  platform::GridGraph* graph = Graph();
  if (!graph) return;
  auto& system = platform::PathfindingSystem::Active();
  const auto graphs = system.Graphs();
  if (std::find(graphs.begin(), graphs.end(), graph) != graphs.end()) system.RemoveGraph(graph);
}

// Returns before the graph is scanned; Initiated() turns true once the routine has finished.
void LevelSectionPathfinding::InitPathfinding(LevelSection& section) {
  _levelSection = &section;
  StartRoutine(CreatePathfindingGraph());
}

// Any earlier graph of this section is removed first, so calling this again replaces the graph and
// does not leave two over the same cells. Pointers to the old nodes are invalid from then on.
platform::GridGraph* LevelSectionPathfinding::AddGraph() {
  LevelSection* section = _levelSection.Get();
  if (!section || !section->HasPathfinding()) return nullptr;
  const GameConfig* config = PathfindingGameConfig();
  auto& system = platform::PathfindingSystem::Active();
  if (platform::GridGraph* old = Graph()) system.RemoveGraph(old);
  _graph = system.AddGridGraph();
  // The raw pointer alone cannot show that the system has dropped the graph; Graph() relies on
  // this handle expiring for that.
  _graphHandle = system.Handle(_graph);
  auto& s = _graph->Settings();
  const engine::Vector2Int size = section->GridSize();
  const engine::Vector3 p = transform().position();
  s.width = size.x;
  s.depth = size.y;
  s.nodeSize = 1;
  // The half cell puts the centre midway between the first and last cell positions: with 10 cells
  // and p.x at 20, it is 5 - 0.5 + 20 = 24.5, the middle of cells 20 to 29.
  s.center = {static_cast<float>(size.x) * 0.5f - 0.5f + p.x, p.y - 1, static_cast<float>(size.y) * 0.5f - 0.5f + p.z};
  s.collisionTest = true;
  s.collisionDiameter = 0.5f;
  s.collisionHeight = 2;
  // Without a config both masks are ~0, which has every bit set, so no layer is left out.
  s.obstacleMask = config ? config->PathfindingObstacleMask : ~0;
  s.heightMask = config ? config->PathfindingHeightMask : ~0;
  s.maxStep = MaxStep();
  s.cutCorners = false;
  _zLimitBasePosition = section->transform().position();
  return _graph;
}

engine::Routine LevelSectionPathfinding::CreatePathfindingGraph() {
  // A section without pathfinding still becomes initiated, one frame later, so code waiting on the
  // flag goes on. Initiated() therefore does not promise that Graph() is non-null.
  if (!AddGraph()) {
    co_await engine::NextFrame();
    _initiated = true;
    co_return;
  }
  co_await engine::WaitFrames(3);
  // Asked for again because the graph can be removed during the three frames of waiting.
  if (platform::GridGraph* graph = Graph()) graph->Scan();
  _initiated = true;
}

void LevelSectionPathfinding::CreatePathfindingGraphNow(LevelSection& section) {
  _levelSection = &section;
  if (platform::GridGraph* graph = AddGraph()) graph->Scan();
  _initiated = true;
}

// The queued updates are finished first, since one applied later could reopen nodes that the
// containment has just closed.
void LevelSectionPathfinding::RefreshSectionNodeConnectionsAndWalkableAreasNow() {
  platform::PathfindingSystem::Active().ProcessQueuedNow();
  SetBoundsCollidersActive(false);
  LevelSection* section = _levelSection.Get();
  if (section && section->HasAliveDamageablesInsideSection())
    if (const auto* box = FullSection(*section)) ContainPathfindingToSectionWithinBounds(*box);
}

float LevelSectionPathfinding::MaxStep() const {
  const GameConfig* config = PathfindingGameConfig();
  return config ? config->PathfindingMaxHeightDifferenceForConnection : 0.5f;
}

// Needs a config: without one the lookup stays within the section's own graph.
bool LevelSectionPathfinding::CrossSectionLookup() const {
  const GameConfig* config = PathfindingGameConfig();
  return config && config->PathfindAllSections && !config->NewMetaAB();
}

// Takes the height of the nearest node, and no graph is named in the query, so that node may
// belong to another section. With no node found, the position's own height is returned.
float LevelSectionPathfinding::HeightAt(engine::Vector3 position) const {
  const auto nearest = platform::PathfindingSystem::Active().GetNearest(position);
  return nearest ? nearest.position.y : position.y;
}

bool LevelSectionPathfinding::EnvironmentAtLocal(int x, int z) const {
  LevelSection* section = _levelSection.Get();
  auto* bricks = section ? section->Bricks() : nullptr;
  return bricks && bricks->IsEnvironmentBrickAtXZPositionLocal(x, z);
}

bool LevelSectionPathfinding::EnvironmentAtWorld(engine::Vector3 position) const {
  LevelSection* section = _levelSection.Get();
  auto* bricks = section ? section->Bricks() : nullptr;
  return bricks && bricks->IsEnvironmentBrickAtPositionWorld(position);
}

// The pointers lead into the graph's own node storage, so they must not outlive the graph.
std::vector<platform::GridNode*> LevelSectionPathfinding::GetGridNodesWithinBounds(const engine::Bounds& bounds) const {
  std::vector<platform::GridNode*> out;
  platform::GridGraph* graph = Graph();
  if (!graph) return out;
  for (auto& node : graph->Nodes())
    if (Inside(bounds, node.WorldPosition())) out.push_back(&node);
  return out;
}

// Only closes nodes and never reopens one; whatever is to be walkable must already be so from a
// scan or from SetSectionCompleteWalkableNodes. World positions are turned into local cells by
// subtracting the section's origin.
void LevelSectionPathfinding::ContainPathfindingToSectionWithinBounds(const engine::Bounds& bounds) {
  LevelSection* section = _levelSection.Get();
  if (!Graph() || !section) return;
  auto* bricks = section->Bricks();
  const engine::Vector3Int origin = section->WorldCell();
  const int depth = section->GridSize().y;
  for (platform::GridNode* node : GetGridNodesWithinBounds(bounds)) {
    const engine::Vector3 w = node->WorldPosition();
    const int wx = static_cast<int>(w.x), wy = static_cast<int>(w.y), wz = static_cast<int>(w.z);
    const int lx = wx - origin.x, ly = wy - origin.y, lz = wz - origin.z;
    // A living brick at the node's exact cell decides alone: the environment and entry row tests
    // are skipped, so a walkable brick in the far rows keeps its node as the scan left it. A brick
    // without a config also leaves the node unchanged.
    if (Brick* brick = bricks ? bricks->GetAliveBrickInsideSectionAtGridPositionLocal(lx, ly, lz) : nullptr) {
      if (brick->BrickConfig() && !brick->BrickConfig()->Walkable) node->SetWalkable(false);
      continue;
    }
    // The second test closes the far rows: with origin.z 20, depth 30 and an offset of 3, nodes
    // from world z 47 on are closed, which is local row 27 and beyond.
    if (EnvironmentAtLocal(lx, lz) || wz >= origin.z + depth - section->DamageableEnterSectionOffset())
      node->SetWalkable(false);
  }
}

void LevelSectionPathfinding::ScanGraphWithinBounds(const engine::Bounds& bounds) {
  platform::PathfindingSystem::Active().UpdateGraphs(bounds);
  LevelSection* section = _levelSection.Get();
  if (section && section->HasAliveDamageablesInsideSection()) ContainPathfindingToSectionWithinBounds(bounds);
}

// A carried hittable leaves the graph alone. One with an override collider has it switched on just
// around the scan call, and its box, not that of the ordinary collider, is the area updated.
void LevelSectionPathfinding::UpdatePathfindingForDamageable(Hittable& hittable) {
  if (!Graph() || hittable.IsBeingCarried()) return;
  if (hittable.OverrideBoundsCollider()) {
    hittable.SetOverridenBoundsColliderActiveState(true);
    if (auto* collider = hittable.BoundsCollider()) ScanGraphWithinBounds(collider->bounds());
    hittable.SetOverridenBoundsColliderActiveState(false);
    return;
  }
  if (auto* collider = hittable.Collider()) ScanGraphWithinBounds(collider->bounds());
}

void LevelSectionPathfinding::SetBoundsCollidersActive(bool active) {
  LevelSection* section = _levelSection.Get();
  auto* bricks = section ? section->Bricks() : nullptr;
  if (!bricks) return;
  for (const auto& ref : bricks->BricksInsideSection())
    if (Brick* brick = ref.Get()) brick->SetOverridenBoundsColliderActiveState(active);
}

// With refreshPhysics the whole section is rescanned first; without it only updates already queued
// are waited for. The containment comes last in both cases, and runs even for a section without
// pathfinding, where the missing graph makes it do nothing.
engine::Routine LevelSectionPathfinding::RefreshSectionNodeConnectionsAndWalkableAreas(bool refreshPhysics) {
  LevelSection* section = _levelSection.Get();
  if (section && section->HasPathfinding()) {
    auto& system = platform::PathfindingSystem::Active();
    if (refreshPhysics) {
      // The bricks' override colliders have to be on while the graph tests for collisions. They
      // stay on through the wait below, because queued updates may run in a later frame, and are
      // switched off only after it.
      SetBoundsCollidersActive(true);
      if (const auto* box = FullSection(*section)) ScanGraphWithinBounds(*box);
      co_await engine::NextFrame();
    }
    // The library finishes its queued work within a few frames; a stuck queue must not hold
    // the turn, so the wait ends after two seconds of frames with a line.
    for (int frames = 0; system.IsAnyGraphUpdateQueuedOrRunning() || system.IsAnyWorkItemInProgress(); ++frames) {
      if (frames > 120) {
        engine::Log::Warning("[LevelSectionPathfinding] Graph updates still queued after 120 frames; going on");
        break;
      }
      co_await engine::NextFrame();
    }
  }
  SetBoundsCollidersActive(false);
  // The section may have gone while the routine was suspended, so the earlier pointer is not used
  // again.
  section = _levelSection.Get();
  if (section && section->HasAliveDamageablesInsideSection())
    if (const auto* box = FullSection(*section)) ContainPathfindingToSectionWithinBounds(*box);
}

// A section with living damageables is only contained to its playable area. A finished one starts
// UnlockSection, which goes on over later frames, so the sections further along are called before
// this one's links are complete.
void LevelSectionPathfinding::EstablishPathfindingConnectionsBetweenSections() {
  LevelSection* section = _levelSection.Get();
  if (!section || !section->HasPathfinding()) return;
  if (section->HasAliveDamageablesInsideSection()) {
    if (auto* bounds = section->Bounds())
      ContainPathfindingToSectionWithinBounds(
          bounds->GetWorldBoundsForArea(LevelSectionBounds::BoundsArea::PlayableArea));
  } else {
    StartRoutine(UnlockSection());
  }
  // A finished section passes the call on to the touching sections further along; the chain
  // ends after the first one that still holds a battle.
  if (section->HasAliveDamageablesInsideSection()) return;
  auto* connections = section->Connections();
  if (!connections) return;
  // The comparison only catches a section that lists itself. Finished sections linked in a ring
  // would call each other without end, so these links have to lead one way.
  for (LevelSection* next : connections->GetConnectingLevelSectionsAbove())
    if (next != section)
      if (auto* pathfinding = next->Pathfinding()) pathfinding->EstablishPathfindingConnectionsBetweenSections();
}

// Writes both ways, unlike the containment: each node off the environment is opened, including
// entry rows closed during the battle. Bricks are not looked at here;
// EstablishConnectionsBetweenSection deals with them.
void LevelSectionPathfinding::SetSectionCompleteWalkableNodes() {
  platform::GridGraph* graph = Graph();
  if (!graph) return;
  for (auto& node : graph->Nodes()) node.SetWalkable(!EnvironmentAtLocal(node.X(), node.Z()));
}

engine::Routine LevelSectionPathfinding::UnlockSection() {
  if (!Graph()) co_return;
  SetSectionCompleteWalkableNodes();
  co_await EstablishConnectionsBetweenSection();
}

// The refresh must be complete before the loop, since the links are worked out from the
// walkability and heights it leaves behind.
engine::Routine LevelSectionPathfinding::EstablishConnectionsBetweenSection() {
  co_await RefreshSectionNodeConnectionsAndWalkableAreas(true);
  LevelSection* section = _levelSection.Get();
  platform::GridGraph* graph = Graph();
  if (!graph || !section) co_return;
  auto* bricks = section->Bricks();
  auto* enemies = section->Enemies();
  for (auto& node : graph->Nodes()) {
    const int x = node.X(), z = node.Z();
    if (bricks)
      for (Brick* brick : bricks->GetAliveBricksInsideSectionAtXZPositionLocal(x, z)) {
        // Here a brick without a config counts as not walkable, while in
        // ContainPathfindingToSectionWithinBounds it changes nothing.
        if (brick->BrickConfig() && brick->BrickConfig()->Walkable) continue;
        // A cell on which a living enemy stands is not closed for its brick, so the enemy keeps a
        // node to start walking from. The environment test further down can still close it.
        const bool enemyStartsHere = enemies && !enemies->GetAliveEnemiesInsideSectionAtXZPositionLocal(x, z).empty();
        if (!enemyStartsHere) node.SetWalkable(false);
      }
    if (EnvironmentAtLocal(x, z)) node.SetWalkable(false);
    CalculateConnectionsForNode(node);
  }
}

// The two ways to fail differ for the caller: a null node leaves existing links as they are, while
// a node with false has its links removed. Null offsets mean a straight step, where only the
// target is tested; a diagonal step also passes through its corner cells.
std::pair<platform::GridNode*, bool> LevelSectionPathfinding::CheckNodeConditions(platform::GridNode& node,
                                                                                  engine::Vector2Int cell,
                                                                                  engine::Vector2Int target,
                                                                                  const CornerOffsets* offsets,
                                                                                  engine::Vector3 targetWorld) const {
  LevelSection* section = _levelSection.Get();
  const engine::Vector2Int size = section ? section->GridSize() : engine::Vector2Int{};
  // With a width of 10, columns 1 to 9 count as inside; column 0 already takes the world position
  // tests used at the border.
  const bool inGrid = target.x >= 1 && target.x < size.x && target.y >= 1 && target.y < size.y;
  const float maxStep = MaxStep();
  const bool cross = CrossSectionLookup();
  auto& system = platform::PathfindingSystem::Active();
  auto lookup = [&](engine::Vector2Int local, engine::Vector3 world) -> platform::GridNode* {
    if (!cross || inGrid) return Graph() ? Graph()->GetNode(local.x, local.y) : nullptr;
    const auto nearest = system.GetNearest(world);
    // GetNearest may return a node far from the point asked for. With a limit of 0.5, a point one
    // cell past the last row with no section behind it finds the border node at distance 1, which
    // is rejected.
    if (!nearest || engine::Distance(nearest.node->WorldPosition(), world) > maxStep) return nullptr;
    return nearest.node;
  };
  const float hN = HeightAt(node.WorldPosition());
  const float hT = HeightAt(targetWorld);
  platform::GridNode* t = lookup(target, targetWorld);
  if (inGrid ? EnvironmentAtLocal(target.x, target.y) : EnvironmentAtWorld(targetWorld)) return {nullptr, false};
  if (!offsets) {
    if (!t) return {nullptr, false};
    // A difference equal to the limit already blocks: with 0.5, a step of 0.4 passes and one of
    // 0.5 does not.
    if (std::fabs(hN - hT) >= maxStep || !t->Walkable()) return {t, false};
    return {t, true};
  }
  if (offsets->empty()) return {t, false};
  for (const auto& [cx, cz] : *offsets) {
    const engine::Vector3 cornerWorld(targetWorld.x + static_cast<float>(cx), targetWorld.y,
                                      targetWorld.z + static_cast<float>(cz));
    if (inGrid ? EnvironmentAtLocal(cell.x + cx, cell.y + cz) : EnvironmentAtWorld(cornerWorld))
      return {nullptr, false};
    platform::GridNode* corner = lookup({cell.x + cx, cell.y + cz}, cornerWorld);
    if (!t) return {nullptr, false};
    if (!corner) return {t, false};
    const float hC = HeightAt(corner->WorldPosition());
    // One failing corner is enough to refuse the diagonal, so a path cannot cut past a blocked or
    // too high cell.
    if (std::fabs(hN - hT) >= maxStep || std::fabs(hN - hC) >= maxStep || !t->Walkable() || !corner->Walkable())
      return {t, false};
  }
  return {t, true};
}

// Links are set or removed on both nodes together, so a link never depends on which of the two was
// handled last to exist in both directions. The straight neighbours come first because the
// diagonals read their results from near.
void LevelSectionPathfinding::CalculateConnectionsForNode(platform::GridNode& node) {
  const int x = node.X(), z = node.Z();
  const engine::Vector3 p = node.WorldPosition();
  auto connect = [&](platform::GridNode& other, bool on) {
    if (on) {
      other.AddConnection(&node, 1);
      node.AddConnection(&other, 1);
    } else {
      other.RemoveConnection(&node);
      node.RemoveConnection(&other);
    }
  };
  struct Straight {
    int dx, dz;
  };
  const Straight straight[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // up, right, down, left
  platform::GridNode* near[4] = {};
  for (int i = 0; i < 4; ++i) {
    const auto [dx, dz] = straight[i];
    auto [t, ok] = CheckNodeConditions(node, {x, z}, {x + dx, z + dz}, nullptr,
                                       p + engine::Vector3(static_cast<float>(dx), 0, static_cast<float>(dz)));
    // Without a target node nothing is touched, and near[i] stays null, which also rules out the
    // two diagonals beside it.
    if (t) connect(*t, ok && t->Walkable());
    near[i] = t;
  }
  struct Diagonal {
    int dx, dz;
    CornerOffsets offsets;
    // Indexes into straight, so the order of that table must not change alone: the diagonal {1,
    // -1} names 2 and 1, the neighbours at {0, -1} and {1, 0}.
    int a, b;  // the straight neighbours it needs
  };
  const Diagonal diagonals[] = {{1, 1, {{0, 1}, {1, 0}}, 0, 1},
                                {1, -1, {{1, 0}, {0, -1}}, 2, 1},
                                {-1, -1, {{-1, 0}, {0, -1}}, 3, 2},
                                {-1, 1, {{-1, 0}, {0, 1}}, 3, 0}};
  for (const Diagonal& d : diagonals) {
    auto [t, ok] = CheckNodeConditions(node, {x, z}, {x + d.dx, z + d.dz}, &d.offsets,
                                       p + engine::Vector3(static_cast<float>(d.dx), 0, static_cast<float>(d.dz)));
    // A missing straight neighbour skips the diagonal and leaves its link as it was; a present but
    // unwalkable one removes the link below.
    if (!t || !near[d.a] || !near[d.b]) continue;
    connect(*t, ok && near[d.a]->Walkable() && near[d.b]->Walkable());
  }
}

// With an empty callback no search is started. Without a scanned graph the answer comes before
// this call returns, otherwise when the path completes, so the caller must be ready for either.
void LevelSectionPathfinding::RequestPath(engine::Vector3 from, engine::Vector3 to,
                                          const std::function<void(const PathAnswer&)>& answer) {
  if (!answer) return;
  // One answer, whatever happens: the flag is shared by every way the answer can come.
  auto answered = std::make_shared<bool>(false);
  // The callback is copied, because the caller's reference may be gone by the time the path
  // completes.
  auto once = [answered, answer](const PathAnswer& a) {
    if (*answered) return;
    *answered = true;
    answer(a);
  };
  platform::GridGraph* graph = Graph();
  if (!graph || !graph->Scanned()) {
    once({true, "[LevelSectionPathfinding] The section has no walkable graph", {}});
    return;
  }
  auto path = platform::Path::Construct(from, to);
  // One bit per graph: index 3 gives 1 << 3 = 8, which limits the search to this section's graph.
  path->SetGraphs(platform::GraphMask(1) << graph->Index());
  path->OnComplete([once](platform::Path& done) {
    PathAnswer a;
    a.error = done.Error();
    a.reason = done.ErrorLog();
    // On an error points stays empty and reason carries the path's log.
    if (!a.error) a.points = done.VectorPath();
    once(a);
  });
  platform::PathfindingSystem::Active().QueuePath(path);
}

}  // namespace Quenzo
