#include "combat/Character.h"

#include <algorithm>

#include "combat/AimingGuide.h"
#include "combat/AimingTrigger.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterPart.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/Projectile.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

void Character::Awake() {
  _characterBackPack = GetComponentInChildren<Quenzo::CharacterBackPack>(true);
  _characterProjectiles = GetComponentInChildren<Quenzo::CharacterProjectiles>(true);
  _characterProperties = GetComponentInChildren<Quenzo::CharacterProperties>(true);
  _aimingGuide = GetComponentInChildren<Quenzo::AimingGuide>(true);
  _parts.clear();
  for (auto* part : GetComponentsInChildren<CharacterPart>(true)) _parts.emplace_back(part);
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
  for (auto& part : _parts)
    if (auto* p = part.Get()) p->InitPart(*this);
}

void Character::SetActiveAimingTrigger(Quenzo::AimingTrigger* trigger) { _activeAimingTrigger = trigger; }

void Character::SetHeldProjectileTransform(engine::Transform* held) { _heldProjectileTransform = held; }

ShieldAbility* Character::Shield() const {
  for (auto& part : _parts)
    if (auto* shield = part ? part->Shield() : nullptr) return shield;
  return nullptr;
}

engine::Transform* Character::BackpackAnchor() const {
  for (auto& part : _parts)
    if (auto* anchor = part ? part->BackpackAnchor() : nullptr) return anchor;
  return nullptr;
}

void Character::ProjectileMadeHit(Projectile& projectile, engine::Vector3 bounceDirection) {
  OnProjectileMadeHit.Invoke(projectile, bounceDirection);
}

void Character::SkillBallAdded(SkillConfig* skill, int level) { OnSkillBallAdded.Invoke(skill, level); }

void Character::DamageableDestroyed() { OnDamageableDestroyed.Invoke(); }

void Character::EarnBombAbility() {
  auto* root = ConfigFinder::Instance();
  auto* catalogue = root ? root->AllAbilitiesConfig() : nullptr;
  if (catalogue) OnAbilityEarned.Invoke(catalogue->GetAbilityConfigFromID(cBombAbilityID).get());
}

void Character::VolleyReturned() { OnVolleyReturned.Invoke(); }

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
      if (auto* character = self.Get()) character->EarnBombAbility();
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
