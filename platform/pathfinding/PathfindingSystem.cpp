/*
 * Owns the grid graphs, answers nearest-node queries and runs queued work at the start of frames.
 * Queued entries carry the frame they were queued in, and BeginFrame handles those from earlier
 * frames: work items first, then graph updates, then paths, so a search sees graphs that are
 * already updated. Graph slots are addressed by index and may be empty, which is why loops over
 * _graphs test for null. Searches also take their heuristic scale from here, which follows the
 * cheapest link relative to its length.
 */
#include "platform/pathfinding/PathfindingSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/PathSearch.h"

namespace platform {

bool NearestNodeConstraint::Accepts(const GridNode& node) const {
  if (walkableOnly && !node.Walkable()) return false;
  // Tag t needs bit t: a mask of binary 101 admits tags 0 and 2.
  if (!((tags >> node.Tag()) & 1u)) return false;
  return !accept || accept(node);
}

PathfindingSystem::PathfindingSystem()
    : _probe(PhysicsProbe::FromEngine()), _search(std::make_unique<PathSearch>(*this)) {}

PathfindingSystem::~PathfindingSystem() {
  for (auto& q : _paths) {
    q.path->Fail("The pathfinding system was shut down before the path was searched");
    q.path->_callbacks.clear();
    q.path->_state = PathState::Done;
  }
}

PathfindingSystem& PathfindingSystem::Active() { return engine::World::Current().Get<PathfindingSystem>(); }

// ---------------------------------------------------------------- graphs

GridGraph* PathfindingSystem::AddGridGraph() {
  // Reusing the first empty slot leaves the indices of the other graphs unchanged; with slots 0
  // and 2 filled the new graph becomes 1.
  size_t index = 0;
  while (index < _graphs.size() && _graphs[index]) ++index;
  auto graph = std::make_shared<GridGraph>(*this, static_cast<int>(index));
  if (index == _graphs.size())
    _graphs.push_back(graph);
  else
    _graphs[index] = graph;
  return graph.get();
}

void PathfindingSystem::RemoveGraph(GridGraph* graph) {
  auto it = std::find_if(_graphs.begin(), _graphs.end(), [&](auto& g) { return g && g.get() == graph; });
  if (!graph || it == _graphs.end()) {
    engine::Log::Error("[PathfindingSystem] Cannot remove a graph that is not in the system");
    return;
  }
  // Links point at nodes, so those into this graph must go while its nodes still exist.
  for (auto& other : _graphs)
    if (other && other.get() != graph) other->DropConnectionsInto(*graph);
  it->reset();
  while (!_graphs.empty() && !_graphs.back()) _graphs.pop_back();
  // A dropped link may have been the one that set the scale, so the scale is worked out again when
  // next asked for.
  _heuristicDirty = true;
}

std::vector<GridGraph*> PathfindingSystem::Graphs() const {
  std::vector<GridGraph*> out;
  for (auto& g : _graphs)
    if (g) out.push_back(g.get());
  return out;
}

std::weak_ptr<GridGraph> PathfindingSystem::Handle(const GridGraph* graph) const {
  for (auto& g : _graphs)
    if (g && g.get() == graph) return g;
  return {};
}

GridGraph* PathfindingSystem::GraphAt(int index) const {
  return index >= 0 && index < static_cast<int>(_graphs.size()) ? _graphs[index].get() : nullptr;
}

// ---------------------------------------------------------------- nearest node

NearestNodeInfo PathfindingSystem::GetNearest(engine::Vector3 p, const NearestNodeConstraint& constraint) const {
  NearestNodeInfo best;
  float bestSq = engine::Mathf::Infinity;
  for (auto& gp : _graphs) {
    if (!gp || !gp->Scanned() || !GraphMaskContains(constraint.graphs, gp->Index())) continue;
    GridGraph& g = *gp;
    const float ns = g.NodeSize();
    const engine::Vector3 o = g._origin;
    // Every node square lies in the grid's rectangle, so the distance to it bounds them all.
    const float qx = engine::Mathf::Clamp(p.x, o.x, o.x + g.Width() * ns);
    const float qz = engine::Mathf::Clamp(p.z, o.z, o.z + g.Depth() * ns);
    const float outsideSq = (p.x - qx) * (p.x - qx) + (p.z - qz) * (p.z - qz);
    if (outsideSq >= bestSq) continue;
    // A point on the far edge gives an index equal to the width, hence the clamp to the last cell.
    const int cx = engine::Mathf::Clamp(static_cast<int>(std::floor((qx - o.x) / ns)), 0, g.Width() - 1);
    const int cz = engine::Mathf::Clamp(static_cast<int>(std::floor((qz - o.z) / ns)), 0, g.Depth() - 1);

    auto consider = [&](int x, int z) {
      GridNode& n = g._nodes[z * g.Width() + x];
      engine::Vector3 c = n.WorldPosition();
      engine::Vector3 s{engine::Mathf::Clamp(p.x, c.x - ns * 0.5f, c.x + ns * 0.5f), c.y,
                        engine::Mathf::Clamp(p.z, c.z - ns * 0.5f, c.z + ns * 0.5f)};
      float dSq = (p - s).SqrMagnitude();
      // Distance is tested first so that Accepts, which may run a costly function from the caller,
      // is asked just about nodes that would win.
      if (dSq < bestSq && constraint.Accepts(n)) {
        bestSq = dSq;
        best.node = &n;
        best.position = s;
      }
    };
    const int maxRing = std::max({cx, cz, g.Width() - 1 - cx, g.Depth() - 1 - cz});
    for (int r = 0; r <= maxRing; ++r) {
      // Nodes r rings out lie at least (r - 1) node widths beyond the first cell.
      const float ringGap = std::max(0, r - 1) * ns;
      // For a point inside the grid, with nodes 1 wide and a best distance of 1.5, ring 3 is at
      // least 2 away: 4 >= 2.25 ends the scan, as rings farther out cannot be nearer.
      if (ringGap * ringGap + outsideSq >= bestSq) break;
      if (r == 0) {
        consider(cx, cz);
        continue;
      }
      const int x0 = std::max(cx - r, 0), x1 = std::min(cx + r, g.Width() - 1);
      if (cz - r >= 0)
        for (int x = x0; x <= x1; ++x) consider(x, cz - r);
      if (cz + r < g.Depth())
        for (int x = x0; x <= x1; ++x) consider(x, cz + r);
      // The two rows above already include the corners, so the columns leave them out.
      const int z0 = std::max(cz - r + 1, 0), z1 = std::min(cz + r - 1, g.Depth() - 1);
      for (int z = z0; z <= z1; ++z) {
        if (cx - r >= 0) consider(cx - r, z);
        if (cx + r < g.Width()) consider(cx + r, z);
      }
    }
  }
  if (best.node) best.distance = std::sqrt(bestSq);
  return best;
}

// ---------------------------------------------------------------- queued work

void PathfindingSystem::UpdateGraphs(const engine::Bounds& bounds) {
  _graphUpdates.push_back({bounds, engine::Time::frameCount()});
}

void PathfindingSystem::AddWorkItem(std::function<bool()> step) {
  if (!step) {
    engine::Log::Error("[PathfindingSystem] A work item needs a step");
    return;
  }
  _workItems.push_back({std::move(step), engine::Time::frameCount()});
}

void PathfindingSystem::QueuePath(const std::shared_ptr<Path>& path) {
  if (!path) {
    engine::Log::Error("[PathfindingSystem] Cannot queue a missing path");
    return;
  }
  if (path->State() != PathState::Created) {
    engine::Log::Error("[PathfindingSystem] A path can be queued only once");
    return;
  }
  path->_state = PathState::Queued;
  _paths.push_back({path, engine::Time::frameCount()});
}

void PathfindingSystem::BeginFrame() {
  const int frame = engine::Time::frameCount();
  ProcessWorkItems(frame);
  ProcessGraphUpdates(frame);
  ProcessPaths(frame);
}

void PathfindingSystem::ProcessQueuedNow() {
  // INT_MAX lies above any real frame number, so entries queued in the current frame count as
  // ready too.
  ProcessWorkItems(INT_MAX);
  ProcessGraphUpdates(INT_MAX);
  ProcessPaths(INT_MAX);
}

void PathfindingSystem::ProcessWorkItems(int beforeFrame) {
  // A step may add work items; those wait for the next frame.
  for (size_t i = 0; i < _workItems.size();) {
    if (_workItems[i].frame >= beforeFrame) {
      ++i;
      continue;
    }
    // Copied because the step may call AddWorkItem, which can move the vector's elements while the
    // function is still running.
    auto step = _workItems[i].step;
    if (step())
      _workItems.erase(_workItems.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
}

void PathfindingSystem::ProcessGraphUpdates(int beforeFrame) {
  std::vector<GraphUpdate> batch;
  auto ready = [&](const GraphUpdate& u) { return u.frame < beforeFrame; };
  std::copy_if(_graphUpdates.begin(), _graphUpdates.end(), std::back_inserter(batch), ready);
  if (batch.empty()) return;
  // Taken out before they are applied, so an update queued meanwhile is left for a later pass.
  // _applyingUpdates then keeps IsAnyGraphUpdateQueuedOrRunning true although the queue may be
  // empty.
  std::erase_if(_graphUpdates, ready);
  _applyingUpdates = true;
  for (const GraphUpdate& u : batch)
    for (auto& g : _graphs)
      if (g) g->UpdateArea(u.bounds);
  _applyingUpdates = false;
}

void PathfindingSystem::ProcessPaths(int beforeFrame) {
  std::vector<QueuedPath> batch;
  auto ready = [&](const QueuedPath& q) { return q.frame < beforeFrame; };
  std::copy_if(_paths.begin(), _paths.end(), std::back_inserter(batch), ready);
  if (batch.empty()) return;
  // Callbacks run inside the loop below and may queue new paths; the batch is separate, so
  // additions to _paths do not disturb the iteration.
  std::erase_if(_paths, ready);
  for (QueuedPath& q : batch) {
    _search->Run(*q.path);
    // Called after failed searches as well, so callbacks hear of errors too.
    q.path->Complete();
  }
}

// ---------------------------------------------------------------- search heuristic

void PathfindingSystem::NoteConnectionCost(const GridNode& from, const GridNode& to, float cost) {
  engine::Vector3 a = from.WorldPosition(), b = to.WorldPosition();
  float xz = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
  // A link 10 long that costs 4 lowers the scale to 0.4, so that the distance estimate does not
  // exceed the cost of using it. Links without x-z length are skipped, as they would divide by
  // zero.
  if (xz > 1e-6f) _heuristicScale = std::min(_heuristicScale, cost / xz);
}

float PathfindingSystem::HeuristicScale() {
  if (_heuristicDirty) {
    _heuristicDirty = false;
    // Starts again from 1, the ratio of cost to length for plain grid steps, since
    // NoteConnectionCost can only lower the value.
    _heuristicScale = 1.0f;
    for (auto& g : _graphs)
      if (g)
        for (const GridNode& n : g->Nodes())
          for (const NodeConnection& c : n.Connections()) NoteConnectionCost(n, *c.node, c.cost);
  }
  return _heuristicScale;
}

}  // namespace platform
