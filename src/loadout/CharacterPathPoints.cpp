/*
 * Each update puts the current position at the front of the path once it is over 0.2 from the
 * newest point, and drops the oldest beyond 20.
 */
#include "loadout/CharacterPathPoints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quenzo {

void CharacterPathPoints::Update() {
  const engine::Vector3 at = transform().position();
  if (PathPoints.empty()) {
    PathPoints.push_back(at);
    return;
  }
  if ((at - PathPoints.front()).Magnitude() <= cDistanceBetweenPoints) return;
  PathPoints.insert(PathPoints.begin(), at);
  if (PathPoints.size() > size_t(cMaxPoints)) PathPoints.resize(size_t(cMaxPoints));
}

}  // namespace Quenzo
