#pragma once
#include <vector>

#include "combat/BallContact.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class ShieldAbilityPiece;

// The shield the character can hold up in front of it; balls bounce off its pieces.
class ShieldAbility : public engine::Component {
 public:
  // Faces along the active board's aiming line, through the shield; the zero plane
  // without an active board.
  engine::Plane ShieldPlane() const;

  // The pieces standing on the active section's board; a brick rolling onto one breaks it.
  std::vector<engine::Ref<ShieldAbilityPiece>> _activeShieldAbilityPiecesInSection;
};

// One breakable piece of the shield. A ball in front of the shield bounces off it and hurts
// it; one behind it (on its way back) goes through.
class ShieldAbilityPiece : public engine::Component, public BallContact {
 public:
  engine::Vector3 TakeBallContact(Projectile& ball, const engine::RaycastHit& hit, engine::Vector3 rayDirection,
                                  engine::Vector3 direction) override;
  float _health = 10;
  bool IsBroken() const { return _health <= 0; }
  void AddDamageToPiece(float damage);
  // Broken at once (a brick rolled onto it): collider off, models hidden; only the first
  // call does anything.
  void Kill();
  bool IsKilled() const { return _killed; }

 private:
  bool _killed = false;
};

}  // namespace Quenzo
