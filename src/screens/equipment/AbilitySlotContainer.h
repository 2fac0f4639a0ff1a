#pragma once
#include <memory>

#include "screens/equipment/CharacterItemSlotContainer.h"

namespace Quenzo {

class AbilityConfig;

// An owned ability in the abilities tab; a press opens its information.
class AbilitySlotContainer : public CharacterItemSlotContainer {
 public:
  void InitAbility(std::shared_ptr<AbilityConfig> ability);
  void OnPressEquipmentSlot() override;
  const AbilityConfig* GetAbilityConfig() const { return _abilityConfig.get(); }

 private:
  std::shared_ptr<AbilityConfig> _abilityConfig;
};

}  // namespace Quenzo
