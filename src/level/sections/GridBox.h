#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace Quenzo::GridBox {

// An integer box runs from the smaller to the larger of position and position + size on
// each axis, lower end included; a negative size is legal in authored records.
inline engine::Vector3Int Low(const engine::BoundsInt& b) {
  return {std::min(b.position.x, b.position.x + b.size.x), std::min(b.position.y, b.position.y + b.size.y),
          std::min(b.position.z, b.position.z + b.size.z)};
}
inline engine::Vector3Int High(const engine::BoundsInt& b) {
  return {std::max(b.position.x, b.position.x + b.size.x), std::max(b.position.y, b.position.y + b.size.y),
          std::max(b.position.z, b.position.z + b.size.z)};
}
inline bool Contains(const engine::BoundsInt& b, engine::Vector3Int c) {
  const auto lo = Low(b), hi = High(b);
  return c.x >= lo.x && c.x < hi.x && c.y >= lo.y && c.y < hi.y && c.z >= lo.z && c.z < hi.z;
}
// Visits the cells x fastest, then y, then z; the visitor returns false to stop.
template <class F>
bool ForEachCell(const engine::BoundsInt& b, F&& visit) {
  const auto lo = Low(b), hi = High(b);
  for (int z = lo.z; z < hi.z; ++z)
    for (int y = lo.y; y < hi.y; ++y)
      for (int x = lo.x; x < hi.x; ++x)
        if (!visit(engine::Vector3Int{x, y, z})) return false;
  return true;
}

}  // namespace Quenzo::GridBox
