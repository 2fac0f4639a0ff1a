// A battle board's pathfinding: a 20 x 40 grid scanned from real box colliders (floor, a few
// rows of bricks with gaps), then path requests across it as an enemy makes them.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace {

using engine::Vector3;
using platform::GridGraph;
using platform::Path;
using platform::PathfindingSystem;

constexpr int cWidth = 20;
constexpr int cDepth = 40;
constexpr int cGroundLayer = 0;
constexpr int cBrickLayer = 8;

// The position is the box's middle, so a brick of height 1 placed at y 0.5 stands on y 0.
void Box(Vector3 center, Vector3 size, int layer) {
  auto* go = engine::GameObject::Create("box");
  go->SetLayer(layer);
  go->transform().SetPosition(center);
  go->AddComponent<engine::BoxCollider>()->SetSize(size);
}

struct Board {
  // Members are built in declaration order, so the harness exists before Active() is asked for the
  // system, and it outlives the other members.
  engine::testing::Harness harness{false};
  PathfindingSystem& system = PathfindingSystem::Active();
  GridGraph* graph = nullptr;

  explicit Board(bool closedRoom = false) {
    engine::Log::SetConsoleEnabled(false);
    // Integer coordinates are cell centres: the slab spans x -0.5 to 19.5 and z -0.5 to 39.5, with
    // its top at y 0.
    Box({cWidth * 0.5f - 0.5f, -0.5f, cDepth * 0.5f - 0.5f}, {float(cWidth), 1, float(cDepth)}, cGroundLayer);
    // Rows of bricks every fifth row, each with a gap three cells wide at a different place.
    for (int z = 5; z < cDepth - 2; z += 5) {
      // The modulus keeps gap + 2 at 18 or less, so the opening never runs off the board. Row 5
      // gives 35 % 17 = 1 and opens columns 1 to 3; row 10 gives 70 % 17 = 2 and opens 2 to 4.
      int gap = (z * 7) % (cWidth - 3);
      for (int x = 0; x < cWidth; ++x)
        if (x < gap || x > gap + 2) Box({float(x), 0.5f, float(z)}, {1, 1, 1}, cBrickLayer);
    }
    // Two walls, at x 15 and z 34, cut off the far corner; the grid's edges close the other two
    // sides around the goal at (18, 38).
    if (closedRoom)
      for (int x = 15; x <= 19; ++x)
        for (int z = 34; z <= 39; ++z)
          if (x == 15 || z == 34) Box({float(x), 0.5f, float(z)}, {1, 1, 1}, cBrickLayer);
    graph = system.AddGridGraph();
    auto& s = graph->Settings();
    s.width = cWidth;
    s.depth = cDepth;
    s.center = {cWidth * 0.5f - 0.5f, -1, cDepth * 0.5f - 0.5f};
    s.collisionDiameter = 0.5f;
    s.collisionHeight = 2;
    // Masks hold one bit per layer. The floor is only in the height mask, so it carries cells
    // without blocking them.
    s.obstacleMask = 1 << cBrickLayer;
    s.heightMask = 1 << cGroundLayer;
    s.maxStep = 0.5f;
    // The scan reads the colliders and settings, so it comes after both are in place.
    graph->Scan();
  }

  bool Request(Vector3 from, Vector3 to, int width) {
    auto path = Path::Construct(from, to);
    path->SetTraversal(platform::TraversalRule::Square(width));
    system.QueuePath(path);
    // Runs the queued request before returning, so Error() below reports a finished search.
    system.ProcessQueuedNow();
    return !path->Error();
  }
};

void BM_PathAcrossBoard(benchmark::State& state) {
  Board board;
  const int width = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(board.Request({1, 0, 1}, {18, 0, 38}, width));
  // Checked once outside the timed loop. Width 3 is as wide as the row gaps.
  if (!board.Request({1, 0, 1}, {18, 0, 38}, width)) state.SkipWithError("no path across the board");
}
BENCHMARK(BM_PathAcrossBoard)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_PathIntoClosedRoom(benchmark::State& state) {
  Board board(true);
  // The goal can't be reached, so this times a search that fails.
  for (auto _ : state) benchmark::DoNotOptimize(board.Request({1, 0, 1}, {18, 0, 38}, 1));
  if (board.Request({1, 0, 1}, {18, 0, 38}, 1)) state.SkipWithError("the room is open");
}
BENCHMARK(BM_PathIntoClosedRoom)->Unit(benchmark::kMicrosecond);

void BM_ScanBoard(benchmark::State& state) {
  Board board;
  // The constructor has already scanned once; this times repeated scans of an unchanged board.
  for (auto _ : state) board.graph->Scan();
}
BENCHMARK(BM_ScanBoard)->Unit(benchmark::kMicrosecond);

void BM_UpdateOneBrick(benchmark::State& state) {
  Board board;
  for (auto _ : state) {
    board.system.UpdateGraphs(engine::Bounds({4, 0.5f, 10}, {1, 1, 1}));
    // Inside the loop, so work the update leaves queued is timed with it.
    board.system.ProcessQueuedNow();
  }
}
BENCHMARK(BM_UpdateOneBrick)->Unit(benchmark::kMicrosecond);

}  // namespace
