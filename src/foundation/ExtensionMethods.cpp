/*
 * Rounds vectors component by component and trims bounds along z. Snap and Round go through
 * RoundSingle, while SnapToInt and RoundToInt go through RoundDouble and then ToInt32, so the two
 * routes can disagree just below a half. Nothing here keeps state; the bounds helpers change a
 * copy and return a rebuilt box.
 */
#include "foundation/ExtensionMethods.h"

#include <cmath>
#include <limits>

namespace Quenzo {

namespace {

using engine::Bounds;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;

// NaN and the infinities give a NaN fraction, so they compare false and take the ordinary path.
bool IsExactHalf(double x) {
  const double fraction = x - std::trunc(x);
  return fraction == 0.5 || fraction == -0.5;
}

// 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3, whose fmod is -1, so the result is -2.
double EvenNeighbour(double x) {
  const double below = std::floor(x);
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// Ties to even; otherwise half up, with the add and the floor in double precision.
double RoundDouble(double x) {
  if (IsExactHalf(x)) return EvenNeighbour(x);
  return x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
}

// Ties to even (tested in double); otherwise half up in single precision, where
// 0.49999997 + 0.5 already is 1.
float RoundSingle(float x) {
  if (IsExactHalf(x)) return static_cast<float>(EvenNeighbour(x));
  if (x >= 0) {
    const float up = x + 0.5f;
    return std::floor(up);
  }
  const float down = x - 0.5f;
  return std::ceil(down);
}

// Toward zero; NaN and out-of-range give the hardware's "integer indefinite".
int ToInt32(double x) {
  // Written as a negated range test so that NaN, which fails both comparisons, is caught before
  // the cast, where it would be undefined behaviour.
  if (!(x > -2147483649.0 && x < 2147483648.0)) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

Bounds FromMinMax(Vector3 min, Vector3 max) {
  Bounds b;
  b.extents = (max - min) * 0.5f;
  b.center = min + b.extents;
  return b;
}

}  // namespace

Vector3 ExtensionMethods::Snap(Vector3 v) { return {RoundSingle(v.x), RoundSingle(v.y), RoundSingle(v.z)}; }

Vector3Int ExtensionMethods::SnapToInt(Vector3 v) {
  return {ToInt32(RoundDouble(v.x)), ToInt32(RoundDouble(v.y)), ToInt32(RoundDouble(v.z))};
}

Vector3Int ExtensionMethods::RoundToInt(Vector3 v, int /*decimalPlaces*/) { return SnapToInt(v); }

Vector3 ExtensionMethods::Round(Vector3 v, int decimalPlaces) {
  // Zero or negative places leave the factor at 1, which rounds to whole numbers. With two places
  // 1.234 becomes about 123.4, then 123, then 1.23.
  float factor = 1.0f;
  for (int i = 0; i < decimalPlaces; ++i) factor *= 10.0f;
  auto round = [factor](float x) {
    const float scaled = x * factor;
    return RoundSingle(scaled) / factor;
  };
  return {round(v.x), round(v.y), round(v.z)};
}

Vector3Int ExtensionMethods::FloorToInt(Vector3 v) {
  // The floor must come before the conversion, which truncates: -0.5 has to give -1, not 0.
  return {ToInt32(std::floor(v.x)), ToInt32(std::floor(v.y)), ToInt32(std::floor(v.z))};
}

Vector2 ExtensionMethods::XZ(Vector3 v) { return {v.x, v.z}; }

Vector2Int ExtensionMethods::XZ(Vector3Int v) { return {v.x, v.z}; }

Bounds ExtensionMethods::SubtractFromLower(Bounds bounds, int amount) {
  Vector3 min = bounds.Min();
  min.z += static_cast<float>(amount);
  // Centre and extents both change: z from 2 to 10 with amount 3 becomes 5 to 10, centre 7.5 and
  // extent 2.5.
  return FromMinMax(min, bounds.Max());
}

Bounds ExtensionMethods::SubtractFromUpper(Bounds bounds, int amount) {
  Vector3 max = bounds.Max();
  max.z -= static_cast<float>(amount);
  return FromMinMax(bounds.Min(), max);
}

}  // namespace Quenzo
