#include "loadout/CharacterSkills.h"

#include "combat/Character.h"

namespace Quenzo {

void CharacterSkills::Init(Character& character) { _character = &character; }

// The splitter and combo skills that react to hits are not among the active skills yet.
void CharacterSkills::ProjectileMadeHit(Projectile& /*projectile*/, engine::Vector3 /*bounceDirection*/) {}

void CharacterSkills::IncrementOrAddSkill(SkillConfig* skillConfig, int level) {
  for (auto& active : _activeSkills) {
    if (active.Skill == skillConfig) {
      active.Level = level;
      ++active.Quantity;
      return;
    }
  }
  _activeSkills.push_back({skillConfig, level, 1});
}

}  // namespace Quenzo
