#pragma once
#include "engine/core/Math.h"

namespace Quenzo {

// Vector and bounds helpers for the level grid. Rounding is to nearest with ties to even.
class ExtensionMethods {
 public:
  // Rounded in single precision, so a value just below one half can round up.
  static engine::Vector3 Snap(engine::Vector3 v);
  // Rounded in double precision.
  static engine::Vector3Int SnapToInt(engine::Vector3 v);
  // Same as SnapToInt; `decimalPlaces` is not used.
  static engine::Vector3Int RoundToInt(engine::Vector3 v, int decimalPlaces = 0);
  static engine::Vector3 Round(engine::Vector3 v, int decimalPlaces);
  static engine::Vector3Int FloorToInt(engine::Vector3 v);
  static engine::Vector2 XZ(engine::Vector3 v);
  static engine::Vector2Int XZ(engine::Vector3Int v);
  // Raises the lower z edge by `amount`; the upper edge stays.
  static engine::Bounds SubtractFromLower(engine::Bounds bounds, int amount);
  // Lowers the upper z edge by `amount`; the lower edge stays.
  static engine::Bounds SubtractFromUpper(engine::Bounds bounds, int amount);
};

class Vector3IntExtensions {
 public:
  static engine::Vector3 ToVector3(engine::Vector3Int v) { return v.ToVector3(); }
};

}  // namespace Quenzo
