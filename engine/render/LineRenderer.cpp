/*
 * Keeps the line's point list, with index checks on access to single points.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Points below the new count keep their values. A negative count empties the list instead of
// turning into a huge unsigned size.
void LineRenderer::SetPositionCount(int n) { _positions.resize(n < 0 ? 0 : n); }

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("[LineRenderer] Position index " + std::to_string(index) + " out of range on '" + gameObject().name() +
               "' (" + std::to_string(positionCount()) + " positions)");
    return;
  }
  _positions[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  // Unlike SetPosition, a bad index is not logged.
  if (index < 0 || index >= positionCount()) return {};
  return _positions[index];
}

}  // namespace engine
