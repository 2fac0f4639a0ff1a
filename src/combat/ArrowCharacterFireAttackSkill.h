#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "combat/CharacterFireAttackSkill.h"
#include "engine/core/Math.h"

namespace Quenzo {

class ArrowCharacterFireAttackSkillConfig;

// Fires a chevron of arrows along the character's facing: the first one unit ahead, the
// others in pairs behind it, one on each side.
class ArrowCharacterFireAttackSkill : public CharacterFireAttackSkill {
 public:
  void Init(std::shared_ptr<CharacterFireAttackSkillElementConfig> config, std::optional<int> newMetaLevel) override;
  void SetConfig(std::shared_ptr<CharacterFireAttackSkillElementConfig> config) override;
  void Fire() override;

  // Where arrow `index` starts, in (rows behind, sideways) units of the two spacings.
  static engine::Vector2 ChevronOffset(int index);

 private:
  std::shared_ptr<ArrowCharacterFireAttackSkillConfig> _customFireAttackSkillConfig;
};

}  // namespace Quenzo
