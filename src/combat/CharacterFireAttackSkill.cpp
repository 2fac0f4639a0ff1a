/*
 * Init stores the configuration through the virtual SetConfig, so a subclass that overrides it
 * sees the first configuration as well as later ones; when no level is given, the earlier one
 * stays.
 */
#include "combat/CharacterFireAttackSkill.h"

#include "config/EquipableSkillElementConfig.h"

namespace Quenzo {

void CharacterFireAttackSkill::Init(std::shared_ptr<CharacterFireAttackSkillElementConfig> config,
                                    std::optional<int> newMetaLevel) {
  if (newMetaLevel) _newMetaModeLevel = *newMetaLevel;
  SetConfig(std::move(config));
}

void CharacterFireAttackSkill::SetConfig(std::shared_ptr<CharacterFireAttackSkillElementConfig> config) {
  _fireAttackConfig = std::move(config);
}

}  // namespace Quenzo
