#pragma once
#include <string>

#include "engine/core/Component.h"
#include "level/objects/BrickServices.h"

namespace Quenzo {

class HitPointUI;

// Puts hit numbers over hurt bricks and enemies: one number per target and damage type
// that later hits add to, and a number of its own for every critical hit. Registered as the
// battle's `HitMarkers` while it lives.
class HitPointUIManager : public engine::Component, public HitMarkers {
 public:
  static constexpr const char* cHitPointTemplate = "HitPointUI";
  static constexpr const char* cCriticalHitPointTemplate = "HitPointUI-Critical";

  std::string _hitPointUIPrefab = cHitPointTemplate;
  std::string _criticalHitPointUIPrefab = cCriticalHitPointTemplate;

  ~HitPointUIManager() override;
  void Awake() override;
  void OnDestroy() override;

  void ShowHitMarker(Hittable& hittable, float hitPoints, bool critical, DamageType damageType) override;
  // The first number of the hittable that still exists and adds up hits of the type.
  static HitPointUI* GetHitpointIfExists(Hittable& hittable, DamageType damageType);

  // The number templates (a label in a popping, punching container), once.
  static void RegisterTemplates();

 private:
  HitPointUI* Spawn(const std::string& prefab);
};

}  // namespace Quenzo
