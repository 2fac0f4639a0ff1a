#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class CharacterFireAttackSkill;
class CharacterFireAttackSkillElementConfig;

// On the character: the fire-attack skills it has picked, in the order they came, fired
// before or after each volley as each one's timing says.
class CharacterFireAttackSkillManager : public engine::Component {
 public:
  const std::vector<engine::Ref<CharacterFireAttackSkill>>& ActiveCharacterFireAttackSkills() const {
    return _activeCharacterFireAttackSkills;
  }

  // Removes every child object but the first.
  void Init();
  void AddActiveCharacterFireAttackSkill(CharacterFireAttackSkill& skill);
  // Empties the list; the skill objects stay.
  void ClearEquippedSkills();
  // Every active skill of the same skill as `next` takes its configuration.
  void UpgradeCharacterFireAttackSKillToConfig(const std::shared_ptr<CharacterFireAttackSkillElementConfig>& next);

  engine::Routine FirePreShotFireAttacks();
  engine::Routine FirePostShotFireAttacks();

 private:
  std::vector<engine::Ref<CharacterFireAttackSkill>> _activeCharacterFireAttackSkills;
};

}  // namespace Quenzo
