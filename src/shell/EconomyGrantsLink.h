#pragma once
#include "economy/CharacterGrants.h"
#include "engine/core/Component.h"

namespace Quenzo {

// Hands the economy's grants to the character's parts and the carried bag, which the
// economy does not see. One in the main scene, registered while it lives.
class EconomyGrantsLink : public engine::Component, public CharacterGrants {
 public:
  ~EconomyGrantsLink() override;
  void Awake() override;
  void OnDestroy() override;

  void CollectResourceInstant(const std::shared_ptr<ResourceConfig>& resource) override;
  bool IncrementOrAddAbility(const ResourceConfig& ability) override;
  bool AddOrConsumeSkill(const ResourceConfig& skill) override;
  bool TakeResource(const ResourceConfig& resource, int count) override;
  bool GrantEquipment(const EquipmentConfig& equipment) override;
};

}  // namespace Quenzo
