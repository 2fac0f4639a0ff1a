#pragma once
#include <string>

#include "combat/Damageable.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class AimingGuide;
class AimingTrigger;
class CharacterAbilities;
class CharacterBackPack;
class CharacterMagnet;
class CharacterOutfit;
class CharacterProjectiles;
class CharacterProperties;
class CharacterSkills;
class Projectile;

// The player's and computer-driven characters. Its companions live on the same object (or
// below it) and are found when the engine creates the component.
class Character : public Damageable {
 public:
  void Awake() override;

  // Initialises the health base and every companion with this character.
  void Init(bool isPlayer, std::string name, float health);
  using Damageable::Init;

  bool IsPlayer() const { return _isPlayer; }
  const std::string& Name() const { return _name; }
  Quenzo::CharacterBackPack* CharacterBackPack() const { return _characterBackPack.Get(); }
  Quenzo::CharacterProjectiles* CharacterProjectiles() const { return _characterProjectiles.Get(); }
  Quenzo::CharacterProperties* CharacterProperties() const { return _characterProperties.Get(); }
  Quenzo::CharacterSkills* CharacterSkills() const { return _characterSkills.Get(); }
  Quenzo::CharacterAbilities* CharacterAbilities() const { return _characterAbilities.Get(); }
  Quenzo::CharacterMagnet* CharacterMagnet() const { return _characterMagnet.Get(); }
  Quenzo::CharacterOutfit* CharacterOutfit() const { return _characterOutfit.Get(); }
  Quenzo::AimingGuide* AimingGuide() const { return _aimingGuide.Get(); }
  // The aiming line of the section being fought, or none.
  Quenzo::AimingTrigger* ActiveAimingTrigger() const { return _activeAimingTrigger.Get(); }
  engine::Transform* HeldProjectileTransform() const { return _heldProjectileTransform.Get(); }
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
  engine::Ref<Quenzo::CharacterSkills> _characterSkills;
  engine::Ref<Quenzo::CharacterAbilities> _characterAbilities;
  engine::Ref<Quenzo::CharacterMagnet> _characterMagnet;
  engine::Ref<Quenzo::CharacterOutfit> _characterOutfit;
  engine::Ref<Quenzo::AimingGuide> _aimingGuide;
  engine::Ref<Quenzo::AimingTrigger> _activeAimingTrigger;
  engine::Ref<engine::Transform> _heldProjectileTransform;
  engine::Ref<engine::Transform> _characterSpawnResourceTransform;
};

}  // namespace Quenzo
