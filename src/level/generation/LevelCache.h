#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Quenzo {

class Level;

// Per-cell tables over the level's environment bounds: the environment brick type of each
// cell and whether its brick goes when its section's battle is won. Index x + z × width,
// from the environment bounds' origin; the readers do not check their coordinates.
class LevelCache : public engine::Component {
 public:
  void Init(Level* level);
  void UpdateCache();

  int GetEnviromentBrickTypeAtPosition(int x, int z) const;
  bool IsPositionOpen(int x, int z) const;
  bool IsCellRemoveable(int x, int z) const;
  bool CacheReady() const { return _cacheReady; }
  const std::vector<int>& BrickTypeArray() const { return _brickTypeArray; }

 private:
  int Width() const;
  bool _cacheReady = false;
  std::vector<int> _brickTypeArray;
  std::vector<bool> _removeable;
  engine::Ref<Level> _level;
};

}  // namespace Quenzo
