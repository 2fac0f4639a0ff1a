#pragma once
#include <vector>

#include "combat/CharacterPart.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Quenzo {

class FriendManager;
class Projectile;
class SidekickManager;
class SkillConfig;

// The skills the character picked during the run, and its companions.
class CharacterSkills : public CharacterPart {
 public:
  struct ActiveSkill {
    SkillConfig* Skill = nullptr;
    int Level = 1;
    int Quantity = 0;
  };

  engine::Ref<SidekickManager> _sidekickManager;
  engine::Ref<FriendManager> _friendManager;

  // Listens to the character: its balls' hits, the balls it gains, and the end of each
  // volley (when the sidekicks and friends take their turn).
  void InitPart(Quenzo::Character& character) override;
  void Init(Quenzo::Character& character);
  const std::vector<ActiveSkill>& ActiveSkills() const { return _activeSkills; }
  // A ball of the character's hit something and bounced off along `bounceDirection`.
  virtual void ProjectileMadeHit(Projectile& projectile, engine::Vector3 bounceDirection);
  // One more ball of that skill at that level among the active skills.
  virtual void IncrementOrAddSkill(SkillConfig* skillConfig, int level);

 protected:
  std::vector<ActiveSkill> _activeSkills;

 private:
  engine::Connection _hitConnection, _ballAddedConnection, _volleyConnection;
};

// The units that fight on the character's side.
class FriendManager : public engine::Component {
 public:
  // Every active friendly unit starts its turn.
  virtual void StartFriendTurnBegin() {}
};

}  // namespace Quenzo
