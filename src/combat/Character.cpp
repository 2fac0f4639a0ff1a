#include "combat/Character.h"

#include <algorithm>

#include "combat/AimingGuide.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterProjectiles.h"
#include "combat/Projectile.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "loadout/CharacterAbilities.h"
#include "loadout/CharacterMagnet.h"
#include "loadout/CharacterOutfit.h"
#include "loadout/CharacterProperties.h"
#include "loadout/CharacterSkills.h"

namespace Quenzo {

void Character::Awake() {
  _characterBackPack = GetComponentInChildren<Quenzo::CharacterBackPack>(true);
  _characterProjectiles = GetComponentInChildren<Quenzo::CharacterProjectiles>(true);
  _characterProperties = GetComponentInChildren<Quenzo::CharacterProperties>(true);
  _characterSkills = GetComponentInChildren<Quenzo::CharacterSkills>(true);
  _characterAbilities = GetComponentInChildren<Quenzo::CharacterAbilities>(true);
  _characterMagnet = GetComponentInChildren<Quenzo::CharacterMagnet>(true);
  _characterOutfit = GetComponentInChildren<Quenzo::CharacterOutfit>(true);
  _aimingGuide = GetComponentInChildren<Quenzo::AimingGuide>(true);
}

void Character::Init(bool isPlayer, std::string name, float health) {
  Damageable::Init();
  _isPlayer = isPlayer;
  _name = std::move(name);
  _health = health;
  if (auto* properties = _characterProperties.Get()) properties->Init(*this);
  if (auto* guide = _aimingGuide.Get()) guide->Init(*this);
  if (auto* backpack = _characterBackPack.Get()) backpack->Init(*this);
  if (auto* projectiles = _characterProjectiles.Get()) projectiles->Init(*this);
  if (auto* magnet = _characterMagnet.Get()) magnet->Init(*this);
  if (auto* abilities = _characterAbilities.Get()) abilities->InitCharacterAbilities(*this);
  if (auto* skills = _characterSkills.Get()) skills->Init(*this);
}

void Character::HitGroundProjectile(Projectile& projectile) {
  if (projectile.InBackPack()) return;
  auto* finder = ConfigFinder::Instance();
  auto* skills = finder ? finder->AllSkillsConfig() : nullptr;
  const bool isMegaBomb = skills && skills->MegaBombProjectileConfig() &&
                          projectile.ProjectilesConfig() == skills->MegaBombProjectileConfig().get();
  if (isMegaBomb) {
    engine::Ref<Character> self(this);
    engine::Ref<engine::GameObject> ball(&projectile.gameObject());
    engine::Tween::Scale(projectile.transform(), engine::Vector3::zero, 0.25f).OnComplete([self, ball] {
      if (auto* go = ball.Get()) engine::Destroy(go);
      auto* character = self.Get();
      auto* abilities = character ? character->CharacterAbilities() : nullptr;
      auto* root = ConfigFinder::Instance();
      auto* catalogue = root ? root->AllAbilitiesConfig() : nullptr;
      if (abilities && catalogue)
        abilities->AddOrConsumeAbilityToCharacter(
            catalogue->GetAbilityConfigFromID(Quenzo::CharacterAbilities::cBombAbilityID).get(), true);
    });
    return;
  }
  if (auto* projectiles = _characterProjectiles.Get()) projectiles->AddProjectileFromGroundToBackpack(projectile);
}

void Character::AddDamageFromBrick(int damage) {
  if (!Alive() || damage <= 0) return;
  _health -= std::min(static_cast<float>(damage), _health);
  if (_health <= 0) Kill();
}

}  // namespace Quenzo
