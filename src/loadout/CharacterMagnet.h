#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

class Character;

// The pick-up sphere around a character (layer "CharacterMagnet").
class CharacterMagnet : public engine::Component {
 public:
  Quenzo::Character* Character() const { return _character.Get(); }
  // Sizes the sphere to the configured magnet radius.
  void Init(Quenzo::Character& character);

 private:
  engine::Ref<Quenzo::Character> _character;
};

}  // namespace Quenzo
