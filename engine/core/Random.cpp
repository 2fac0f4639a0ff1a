/*
 * Draws cosmetic random numbers from one process-wide Mersenne Twister, seeded from random_device
 * until InitState reseeds it.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& Gen() {
  static std::mt19937 g{std::random_device{}()};
  return g;
}
}  // namespace

float Random::Range(float lo, float hi) {
  if (hi < lo) std::swap(lo, hi);
  return lo + (hi - lo) * value();
}

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  // The distribution includes both of its bounds, so hi - 1 keeps hi out: Range(0, 3) gives 0, 1
  // or 2.
  return std::uniform_int_distribution<int>(lo, hi - 1)(Gen());
}

float Random::value() {
  // [0, 1] with both ends reachable.
  return static_cast<float>(Gen()() / static_cast<double>(std::mt19937::max()));
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    Vector3 v{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    // Redrawing points outside the sphere keeps the density even.
    if (v.SqrMagnitude() <= 1.0f) return v;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 v{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (v.SqrMagnitude() <= 1.0f) return v;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    Vector3 v = insideUnitSphere();
    // A vector this near zero gives no dependable direction to normalize.
    if (v.SqrMagnitude() > 1e-6f) return v.Normalized();
  }
}

void Random::InitState(unsigned seed) { Gen().seed(seed); }

}  // namespace engine
