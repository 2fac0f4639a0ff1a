#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

// The shield the character can hold up in front of it; balls bounce off its pieces.
class ShieldAbility : public engine::Component {
 public:
  // Faces along the active board's aiming line, through the shield; the zero plane
  // without an active board.
  engine::Plane ShieldPlane() const;
};

// One breakable piece of the shield.
class ShieldAbilityPiece : public engine::Component {
 public:
  float _health = 10;
  bool IsBroken() const { return _health <= 0; }
  void AddDamageToPiece(float damage);
};

}  // namespace Quenzo
