#pragma once
#include <optional>

#include "combat/HealthBars.h"
#include "engine/core/Component.h"

namespace Quenzo {

// Puts health bars over the battle's enemies, one template per bar type, taken from the
// pool under itself. Registered as the battle's `HealthBars` while it lives.
class HealthBarUIManager : public engine::Component, public HealthBars {
 public:
  ~HealthBarUIManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  HealthBarUI* ShowHealthBar(Hittable& hittable, HealthBarType type, std::optional<int> level,
                             Hittable* shield) override;

  // The four bar templates the health-bar configuration names, once.
  static void RegisterTemplates();
};

}  // namespace Quenzo
