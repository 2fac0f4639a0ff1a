#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class EnemyConfig;
class WorldLaser;

// The bat's own parts beside its enemy component: the beam its behaviour graph draws.
class EnemyBatHelper : public engine::Component {
 public:
  engine::Ref<WorldLaser> _laser;
  WorldLaser* Laser() const { return _laser.Get(); }

  // The bat's template: the styled body and, under it, its world laser (off until used).
  static void Build(engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config);
};

}  // namespace Quenzo
