#pragma once
#include <optional>

#include "config/EnemyConfig.h"

namespace Quenzo {

class HealthBarUI;
class Hittable;

// The health bars over the battle's enemies. The screens register theirs as
// `Service<HealthBars>`; without one no bar is shown.
class HealthBars {
 public:
  virtual ~HealthBars() = default;
  // A bar of that type following `hittable` (with its shield's bar when `shield` is given),
  // or none when the type has no template.
  virtual HealthBarUI* ShowHealthBar(Hittable& hittable, HealthBarType type, std::optional<int> level,
                                     Hittable* shield) = 0;
};

}  // namespace Quenzo
