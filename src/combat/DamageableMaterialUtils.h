#pragma once
#include <functional>

namespace Quenzo {

class Damageable;

// Looks of a dead damageable.
class DamageableMaterialUtils {
 public:
  // Dissolves every renderer of the damageable away over 3 s. `onComplete` runs exactly
  // once: when the last renderer has dissolved, or at once when there is nothing to
  // dissolve.
  static void Disolve(Damageable& damageable, std::function<void()> onComplete);
};

}  // namespace Quenzo
