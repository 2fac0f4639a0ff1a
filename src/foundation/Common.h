#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

// Declaration order of an enumeration's members, for Common::Next. Specialise it beside the
// enumeration: template <> struct EnumMembers<Kind> { static constexpr std::array cValues{...}; };
template <class T>
struct EnumMembers;

class Common {
 public:
  // Short count text for screens: plain below 1000, else K, M or B with up to two
  // decimals, always rounded down (1999 -> "1.99K", 123456 -> "123K").
  static std::string FormatNumberIntoReadableString(int number);
  // Truncated toward zero first.
  static std::string FormatNumberIntoReadableString(float number);
  // Health as every screen shows it: whole points rounded up (a living hero never reads 0,
  // and 99.5 of 100 reads 100 wherever it is shown), never below 0.
  static std::string FormatHealth(float health);

  // sin(game time * frequency) * amplitude.
  static float Oscillate(float frequency, float amplitude);
  static engine::Vector3 CubeBezier3(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                     float t);
  // Inactive descendants included.
  static void SetLayerRecursively(engine::GameObject* object, int layer);
  static bool LayerMaskContains(int mask, int layer);

  // The member after `value` in declaration order, wrapping from the last to the first.
  template <class T>
  static T Next(T value) {
    static_assert(std::is_enum_v<T>, "Next needs an enumeration");
    const auto& values = EnumMembers<T>::cValues;
    auto it = std::find(values.begin(), values.end(), value);
    // A value that is no member counts as before the first one.
    std::size_t next = it == values.end() ? 0 : static_cast<std::size_t>(it - values.begin()) + 1;
    return next == values.size() ? values[0] : values[next];
  }
};

}  // namespace Quenzo
