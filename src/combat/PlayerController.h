#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

class Character;

// The registered service through whose character every part of the game reaches the
// player's character.
class PlayerController : public engine::Component {
 public:
  ~PlayerController() override;
  void Awake() override;
  void OnDestroy() override;

  Quenzo::Character* Character() const { return _character.Get(); }
  // The character the player controls (set when it is spawned, and by tests).
  void SetCharacter(Quenzo::Character* character);

 protected:
  engine::Ref<Quenzo::Character> _character;
};

}  // namespace Quenzo
