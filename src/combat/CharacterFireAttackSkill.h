#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"

namespace Quenzo {

class CharacterFireAttackSkillElementConfig;

// Base of the attacks the character fires itself around its volley (the arrow skill). The
// character's skills make one from the skill's template and hand it to the character's
// fire-attack manager, which fires it at its moment of each turn.
class CharacterFireAttackSkill : public engine::Component {
 public:
  const std::shared_ptr<CharacterFireAttackSkillElementConfig>& FireAttackConfig() const { return _fireAttackConfig; }
  int NewMetaModeLevel() const { return _newMetaModeLevel; }

  virtual void Init(std::shared_ptr<CharacterFireAttackSkillElementConfig> config, std::optional<int> newMetaLevel);
  virtual void SetConfig(std::shared_ptr<CharacterFireAttackSkillElementConfig> config);
  virtual void Fire() = 0;

 protected:
  std::shared_ptr<CharacterFireAttackSkillElementConfig> _fireAttackConfig;
  int _newMetaModeLevel = 1;
};

}  // namespace Quenzo
