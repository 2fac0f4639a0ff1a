#include "loadout/CharacterSkills.h"

#include "combat/Character.h"
#include "loadout/SidekickManager.h"

namespace Quenzo {

void CharacterSkills::InitPart(Quenzo::Character& character) {
  CharacterPart::InitPart(character);
  Init(character);
}

void CharacterSkills::Init(Quenzo::Character& character) {
  _character = &character;
  _sidekickManager = character.GetPart<SidekickManager>();
  _hitConnection = character.OnProjectileMadeHit.Subscribe(
      [this](Projectile& projectile, engine::Vector3 bounce) { ProjectileMadeHit(projectile, bounce); });
  _ballAddedConnection = character.OnSkillBallAdded.Subscribe(
      [this](SkillConfig* skill, int level) { IncrementOrAddSkill(skill, level); });
  _volleyConnection = character.OnVolleyReturned.Subscribe([this] {
    if (auto* friends = _friendManager.Get()) friends->StartFriendTurnBegin();
  });
}

// The splitter and combo skills that react to hits are not among the active skills yet.
void CharacterSkills::ProjectileMadeHit(Projectile& /*projectile*/, engine::Vector3 /*bounceDirection*/) {}

void CharacterSkills::IncrementOrAddSkill(SkillConfig* skillConfig, int level) {
  if (skillConfig)
    if (auto* sidekicks = _sidekickManager.Get()) sidekicks->SkillLevelGranted(*skillConfig, level);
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
