#pragma once
#include "combat/CharacterPart.h"
#include "engine/core/Event.h"

namespace Quenzo {

// Tells the enemies of the board the character aims at that it has begun to aim, and that
// it has fired, so their graphs can look about, take cover or raise their shields.
class EnemyAimRelay : public CharacterPart {
 public:
  void InitPart(Quenzo::Character& character) override;

  void CharacterEnteredAimingMode();
  void CharacterFiredBalls();

 private:
  engine::Connection _aim, _fired;
};

}  // namespace Quenzo
