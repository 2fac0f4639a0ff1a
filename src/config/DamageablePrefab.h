#pragma once
#include <memory>

#include "config/ConfigRecord.h"
#include "engine/core/Templates.h"

namespace Quenzo {

class BrickConfig;
class EnemyConfig;
class HittableConfig;

// A brick, enemy or hittable template together with the configuration the template
// carries; its id is that configuration's ID. In JSON: {"Prefab": "<template>",
// "BrickConfig" | "EnemyConfig" | "HittableConfig": "<resource name>"}.
struct DamageablePrefab {
  engine::TemplateRef Prefab;
  std::shared_ptr<Quenzo::BrickConfig> BrickConfig;
  std::shared_ptr<Quenzo::EnemyConfig> EnemyConfig;
  std::shared_ptr<Quenzo::HittableConfig> HittableConfig;
  static constexpr auto Members() {
    return MemberTable(Field("Prefab", &DamageablePrefab::Prefab), Field("BrickConfig", &DamageablePrefab::BrickConfig),
                       Field("EnemyConfig", &DamageablePrefab::EnemyConfig),
                       Field("HittableConfig", &DamageablePrefab::HittableConfig));
  }
};

}  // namespace Quenzo
