/*
 * Keeps a time-ordered list of past positions, dropping expired points before adding new ones.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  const float now = Time::time();
  // Runs before the emitting check, so a trail that has stopped still shrinks away.
  std::erase_if(_points, [&](const Point& p) { return now - p.born > time; });
  if (!emitting) return;
  Vector3 pos = transform().position();
  if (_points.empty() || Distance(_points.back().position, pos) >= minVertexDistance) _points.push_back({pos, now});
}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return _points[index].position;
}

}  // namespace engine
