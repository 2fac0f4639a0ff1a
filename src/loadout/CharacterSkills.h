#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class Character;
class FriendManager;
class Projectile;
class SidekickManager;
class SkillConfig;

// The skills the character picked during the run, and its companions.
class CharacterSkills : public engine::Component {
 public:
  struct ActiveSkill {
    SkillConfig* Skill = nullptr;
    int Level = 1;
    int Quantity = 0;
  };

  engine::Ref<SidekickManager> _sidekickManager;
  engine::Ref<FriendManager> _friendManager;

  void Init(Character& character);
  const std::vector<ActiveSkill>& ActiveSkills() const { return _activeSkills; }
  // A ball of the character's hit something and bounced off along `bounceDirection`.
  virtual void ProjectileMadeHit(Projectile& projectile, engine::Vector3 bounceDirection);
  // One more ball of that skill at that level among the active skills.
  virtual void IncrementOrAddSkill(SkillConfig* skillConfig, int level);

 protected:
  engine::Ref<Character> _character;
  std::vector<ActiveSkill> _activeSkills;
};

// The character's sidekicks.
class SidekickManager : public engine::Component {
 public:
  // Every active sidekick starts its turn-end behaviour.
  virtual void StartTurnEndSequences() {}
};

// The units that fight on the character's side.
class FriendManager : public engine::Component {
 public:
  // Every active friendly unit starts its turn.
  virtual void StartFriendTurnBegin() {}
};

}  // namespace Quenzo
