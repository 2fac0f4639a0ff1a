/*
 * Converts between headings and flat directions, and records a ball's contacts without changing
 * its bounce.
 */
#include "support/battle/Doubles.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace CombatTest {

// With x first, +z gives 0 and +x gives 90 degrees.
float HeadingOf(engine::Vector3 direction) { return std::atan2(direction.x, direction.z) * 57.29577951308232f; }

engine::Vector3 DirectionOf(float headingDegrees) {
  const float r = headingDegrees * 0.017453292519943295f;
  return {std::sin(r), 0, std::cos(r)};
}

engine::Vector3 RecordingProjectile::HandleCollision(engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                                     engine::Vector3 direction) {
  // The base class goes first, so _rayStart below already holds the next cast's start.
  const engine::Vector3 result = Projectile::HandleCollision(rayDirection, hit, direction);
  contacts.push_back({hit.collider->gameObject().name(), hit.point, hit.normal, _rayStart,
                      HeadingOf(SnapHeading(result.Normalized())), engine::Time::frameCount()});
  return result;
}

}  // namespace CombatTest
