#include "config/MultiplicationGateConfig.h"

namespace Quenzo {

std::shared_ptr<MultiplicationGateConfig> MultiplicationGateConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<MultiplicationGateConfig>();
  using namespace ConfigJson;
  Get(j, "TimeToDespawnAfterAddingPhysics", config->TimeToDespawnAfterAddingPhysics);
  Get(j, "AddedYVelocityWhenAddingPhysicsOnMultiplicationGate",
      config->AddedYVelocityWhenAddingPhysicsOnMultiplicationGate);
  Get(j, "ProjectileDragAfterAddingPhysics", config->ProjectileDragAfterAddingPhysics);
  Get(j, "MultiplicationGateCollisionPunch", config->MultiplicationGateCollisionPunch);
  Get(j, "CollectMultipliedBallClonesOnReturn", config->CollectMultipliedBallClonesOnReturn);
  Get(j, "MaxBurstAmount", config->MaxBurstAmount);
  Get(j, "BurstDelay", config->BurstDelay);
  Get(j, "TimeToReachRadiusAfterGate", config->TimeToReachRadiusAfterGate);
  return config;
}

}  // namespace Quenzo
