/*
 * Decides whether a ball bounces off the player's shield or flies through it, and wears down the
 * piece it hits. The side comes from a plane through the shield facing along the board's aiming
 * line. Damage and Kill are separate ways to lose a piece, each with its own state.
 */
#include "combat/ShieldAbility.h"

#include "combat/AimingTrigger.h"
#include "combat/BattleBoard.h"
#include "combat/BounceRule.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/Service.h"

namespace Quenzo {

engine::Plane ShieldAbility::ShieldPlane() const {
  auto* board = Service<BattleBoard>::Get();
  auto* trigger = board ? board->AimingLine() : nullptr;
  // A zero normal puts every point at distance 0, so without an aiming line each ball counts as
  // behind and passes.
  if (!trigger) return engine::Plane(engine::Vector3::zero, 0.0f);
  return engine::Plane(trigger->transform().forward(), transform().position());
}

engine::Vector3 ShieldAbilityPiece::TakeBallContact(Projectile& ball, const engine::RaycastHit& hit,
                                                    engine::Vector3 /*rayDirection*/, engine::Vector3 direction) {
  auto* players = Service<PlayerController>::Get();
  Character* character = players ? players->Character() : nullptr;
  const ShieldAbility* shield = character ? character->Shield() : nullptr;
  const float side = shield ? shield->ShieldPlane().GetDistanceToPoint(ball.transform().position()) : 0.0f;
  // A positive side also proves that the character exists, so it is used below without a null
  // check.
  if (side <= 0) return direction;
  if (auto* properties = character->CharacterProperties())
    AddDamageToPiece(properties->GetDamageForDamageType(DamageType::Standard, 1).first);
  return BounceRule::ReflectOffHorizontal(direction, hit.normal);
}

void ShieldAbilityPiece::AddDamageToPiece(float damage) {
  // With 10 health and 4 per hit, the third hit hides the piece and later ones are ignored.
  if (_health <= 0) return;
  _health -= damage;
  if (_health <= 0) gameObject().SetActive(false);
}

void ShieldAbilityPiece::Kill() {
  if (_killed) return;
  // Health is left alone, so IsBroken can still be false for a killed piece.
  _killed = true;
  for (auto* collider : gameObject().GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
  for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
}

}  // namespace Quenzo
