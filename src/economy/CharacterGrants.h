#pragma once
#include <memory>

namespace Quenzo {

class EquipmentConfig;
class ResourceConfig;

// What a grant asks of the character and its carried bag, which the economy does not see:
// the shell implements it and registers it as `Service<CharacterGrants>`.
class CharacterGrants {
 public:
  virtual ~CharacterGrants() = default;
  // One unit into the carried bag (chest keys, scrolls, currency pickups).
  virtual void CollectResourceInstant(const std::shared_ptr<ResourceConfig>& resource) = 0;
  // One more of an ability; false when the resource is no ability the character knows.
  virtual bool IncrementOrAddAbility(const ResourceConfig& ability) = 0;
  // One more of a skill; false when the resource is no skill.
  virtual bool AddOrConsumeSkill(const ResourceConfig& skill) = 0;
  // Takes `count` units of a carried resource; false, and nothing taken, when short.
  virtual bool TakeResource(const ResourceConfig& resource, int count) = 0;
  // A new owned copy of the item in the character's equipment; false when the character
  // keeps none (the save's list takes it then).
  virtual bool GrantEquipment(const EquipmentConfig& /*equipment*/) { return false; }
};

}  // namespace Quenzo
