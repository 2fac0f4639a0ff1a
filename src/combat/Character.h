#pragma once
#include <string>
#include <vector>

#include "combat/Damageable.h"
#include "foundation/OwnedEvent.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class AbilityConfig;
class AimingGuide;
class AimingTrigger;
class CharacterBackPack;
class CharacterPart;
class CharacterProjectiles;
class CharacterProperties;
class Projectile;
class ShieldAbility;
class SkillConfig;

// The player's and computer-driven characters. Its companions live on the same object (or
// below it) and are found when the engine creates the component: the combat ones by type,
// the others as `CharacterPart`s, which listen to the events below.
class Character : public Damageable {
 public:
  static constexpr const char* cBombAbilityID = "ability-bomb";

  // ---------------------------------------------------------------- events
  // A ball of the character hit something and left along the direction.
  OwnedEvent<Character, Projectile&, engine::Vector3> OnProjectileMadeHit;
  // One more ball of the skill at the level joined the character's balls.
  OwnedEvent<Character, SkillConfig*, int> OnSkillBallAdded;
  // A ball of the character destroyed a damageable.
  OwnedEvent<Character> OnDamageableDestroyed;
  // The character earned one of the ability (the mega bomb gives its bomb back).
  OwnedEvent<Character, const AbilityConfig*> OnAbilityEarned;
  // The volley is back and the battle goes on: the character's side takes its turn.
  OwnedEvent<Character> OnVolleyReturned;

  // Raise the events above; the character's combat companions call them.
  void ProjectileMadeHit(Projectile& projectile, engine::Vector3 bounceDirection);
  void SkillBallAdded(SkillConfig* skill, int level);
  void DamageableDestroyed();
  // The bomb ability of the ability catalogue, when there is one.
  void EarnBombAbility();
  void VolleyReturned();

  void Awake() override;

  // Initialises the health base, the combat companions and then every part.
  void Init(bool isPlayer, std::string name, float health);
  using Damageable::Init;
  // Its death ends no battle and earns nothing.
  bool CountsForBattle() const override { return false; }

  bool IsPlayer() const { return _isPlayer; }
  const std::string& Name() const { return _name; }
  Quenzo::CharacterBackPack* CharacterBackPack() const { return _characterBackPack.Get(); }
  Quenzo::CharacterProjectiles* CharacterProjectiles() const { return _characterProjectiles.Get(); }
  Quenzo::CharacterProperties* CharacterProperties() const { return _characterProperties.Get(); }
  // The first part of that type, or none (the caller includes the part's header).
  template <class Part>
  Part* GetPart() const {
    for (auto& part : _parts)
      if (auto* p = dynamic_cast<Part*>(part.Get())) return p;
    return nullptr;
  }
  // The shield one of the parts holds up, or none.
  ShieldAbility* Shield() const;
  // Where the backpack sits, or none.
  engine::Transform* BackpackAnchor() const;
  Quenzo::AimingGuide* AimingGuide() const { return _aimingGuide.Get(); }
  // The aiming line of the section being fought, or none.
  Quenzo::AimingTrigger* ActiveAimingTrigger() const { return _activeAimingTrigger.Get(); }
  engine::Transform* HeldProjectileTransform() const { return _heldProjectileTransform.Get(); }
  // Set by the battle flow when a battle begins (and by tests).
  void SetActiveAimingTrigger(Quenzo::AimingTrigger* trigger);
  // Set on the object template.
  void SetHeldProjectileTransform(engine::Transform* held);
  engine::Transform* CharacterSpawnResourceTransform() const { return _characterSpawnResourceTransform.Get(); }

  // Cuts a running volley short; nothing while none runs.
  virtual void StopFiringIfDoingFiringRoutine() {}
  // Stops every turn routine of the character.
  virtual void StopCharacterGameFlowLogic() {}
  // A brick reached the player: at most the health left is taken, and the character dies
  // at 0. Nothing for a dead character.
  virtual void AddDamageFromBrick(int damage);
  // A ball lying on the ground touched the character.
  virtual void HitGroundProjectile(Projectile& projectile);

 protected:
  bool _isPlayer = false;
  std::string _name = "None";
  engine::Ref<Quenzo::CharacterBackPack> _characterBackPack;
  engine::Ref<Quenzo::CharacterProjectiles> _characterProjectiles;
  engine::Ref<Quenzo::CharacterProperties> _characterProperties;
  std::vector<engine::Ref<CharacterPart>> _parts;
  engine::Ref<Quenzo::AimingGuide> _aimingGuide;
  engine::Ref<Quenzo::AimingTrigger> _activeAimingTrigger;
  engine::Ref<engine::Transform> _heldProjectileTransform;
  engine::Ref<engine::Transform> _characterSpawnResourceTransform;
};

}  // namespace Quenzo
