#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Harness.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridNode.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace pathfinding_test {

using engine::Vector3;

// A handful of solid boxes answering the scan's two questions, so search tests do not hang on
// the physics engine. The scans against real colliders are tested on their own.
struct BoxWorld {
  struct Box {
    Vector3 min, max;
    int layer;
  };
  std::vector<Box> boxes;

  void Add(Vector3 min, Vector3 max, int layer) { boxes.push_back({min, max, layer}); }

  platform::PhysicsProbe Probe() {
    platform::PhysicsProbe p;
    p.checkCapsule = [this](Vector3 p0, Vector3 p1, float r, int mask) {
      for (const Box& b : boxes) {
        if (!((mask >> b.layer) & 1)) continue;
        float dx = std::max({b.min.x - p0.x, 0.0f, p0.x - b.max.x});
        float dz = std::max({b.min.z - p0.z, 0.0f, p0.z - b.max.z});
        float dy = std::max({b.min.y - p1.y, 0.0f, p0.y - b.max.y});
        if (dx * dx + dy * dy + dz * dz <= r * r) return true;
      }
      return false;
    };
    p.raycastDown = [this](Vector3 o, float dist, int mask, float& hitY) {
      bool hit = false;
      for (const Box& b : boxes) {
        if (!((mask >> b.layer) & 1)) continue;
        if (o.x < b.min.x || o.x > b.max.x || o.z < b.min.z || o.z > b.max.z) continue;
        if (b.max.y > o.y || b.max.y < o.y - dist) continue;
        if (!hit || b.max.y > hitY) hitY = b.max.y;
        hit = true;
      }
      return hit;
    };
    return p;
  }
};

inline constexpr int cGroundLayer = 0;
inline constexpr int cWallLayer = 1;

// A fresh world with a pathfinding system reading BoxWorld. Graphs are laid out as the game
// lays a section: node (i, j) at world (origin.x + i, origin.y, origin.z + j), standing on a
// floor whose top is at origin.y; walls are unit cells on the obstacle layer.
struct GridFixture : ::testing::Test {
  engine::testing::Harness h;
  BoxWorld boxes;
  platform::PathfindingSystem& system = platform::PathfindingSystem::Active();

  GridFixture() { system.SetPhysicsProbe(boxes.Probe()); }

  platform::GridGraph* MakeGraph(int width, int depth, Vector3 origin = {}, bool scan = true) {
    platform::GridGraph* g = system.AddGridGraph();
    platform::GridGraphSettings& s = g->Settings();
    s.width = width;
    s.depth = depth;
    s.nodeSize = 1;
    s.center = {width * 0.5f - 0.5f + origin.x, origin.y - 1, depth * 0.5f - 0.5f + origin.z};
    s.collisionDiameter = 0.5f;
    s.collisionHeight = 2;
    s.obstacleMask = 1 << cWallLayer;
    s.heightMask = 1 << cGroundLayer;
    s.maxStep = 0.5f;
    boxes.Add({origin.x - 0.5f, origin.y - 0.5f, origin.z - 0.5f},
              {origin.x + width - 0.5f, origin.y, origin.z + depth - 0.5f}, cGroundLayer);
    if (scan) g->Scan();
    return g;
  }

  // A wall block over world cell (x, z).
  void Wall(float x, float z, float baseY = 0) {
    boxes.Add({x - 0.5f, baseY, z - 0.5f}, {x + 0.5f, baseY + 1, z + 0.5f}, cWallLayer);
  }
  // Ground raised to `top` over world cell (x, z), as a brick under a node.
  void Raise(float x, float z, float top) {
    boxes.Add({x - 0.5f, 0, z - 0.5f}, {x + 0.5f, top, z + 0.5f}, cGroundLayer);
  }
};

}  // namespace pathfinding_test
