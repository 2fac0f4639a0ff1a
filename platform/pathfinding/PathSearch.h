#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class GridNode;
class Path;
class PathfindingSystem;

// A* over the grid links and the hand-added links of all graphs a path may use.
class PathSearch {
 public:
  explicit PathSearch(PathfindingSystem& system) : _system(system) {}
  void Run(Path& path);

 private:
  struct Open {
    float f;
    float h;
    GridNode* node;
  };
  void NextSearch();
  bool CanEnter(GridNode& node);
  bool SquareOk(const GridNode& node) const;
  void Relax(GridNode& from, GridNode& to, float cost);
  void Finish(Path& path, GridNode& end);

  PathfindingSystem& _system;
  Path* _path = nullptr;
  int _half = 0;
  uint32_t _id = 0;
  float _hScale = 1.0f;
  float _endX = 0, _endZ = 0;
  std::vector<Open> _open;
};

}  // namespace platform
