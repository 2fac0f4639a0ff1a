/*
 * Carries the tuning numbers for the multiplication gate as public fields with built-in defaults,
 * plus the table that gives each its JSON name. It holds data only: no value is checked or clamped
 * here, so code using a number has to cope with zero or negative input itself.
 */
#pragma once
#include <memory>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

// Tuning of the multiplication gate and of the balls that pass it.
class MultiplicationGateConfig : public ConfigAsset {
 public:
  float TimeToDespawnAfterAddingPhysics = 5;
  float AddedYVelocityWhenAddingPhysicsOnMultiplicationGate = 3;
  float ProjectileDragAfterAddingPhysics = 0.5f;
  float MultiplicationGateCollisionPunch = 0.1f;
  bool CollectMultipliedBallClonesOnReturn = false;
  // A whole number, unlike the tuning values around it, which are floats.
  int MaxBurstAmount = 10;
  float BurstDelay = 0.1f;
  float TimeToReachRadiusAfterGate = 0.1f;

  static std::shared_ptr<MultiplicationGateConfig> FromJson(const nlohmann::json& j);

  // All eight fields appear here. Renaming a text cuts the field off from assets that use the old
  // name.
  static constexpr auto Members() {
    return MemberTable(
        Field("TimeToDespawnAfterAddingPhysics", &MultiplicationGateConfig::TimeToDespawnAfterAddingPhysics),
        Field("AddedYVelocityWhenAddingPhysicsOnMultiplicationGate",
              &MultiplicationGateConfig::AddedYVelocityWhenAddingPhysicsOnMultiplicationGate),
        Field("ProjectileDragAfterAddingPhysics", &MultiplicationGateConfig::ProjectileDragAfterAddingPhysics),
        Field("MultiplicationGateCollisionPunch", &MultiplicationGateConfig::MultiplicationGateCollisionPunch),
        Field("CollectMultipliedBallClonesOnReturn", &MultiplicationGateConfig::CollectMultipliedBallClonesOnReturn),
        Field("MaxBurstAmount", &MultiplicationGateConfig::MaxBurstAmount),
        Field("BurstDelay", &MultiplicationGateConfig::BurstDelay),
        Field("TimeToReachRadiusAfterGate", &MultiplicationGateConfig::TimeToReachRadiusAfterGate));
  }
};

}  // namespace Quenzo
