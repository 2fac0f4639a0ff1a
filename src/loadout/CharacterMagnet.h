#pragma once
#include "combat/CharacterPart.h"

namespace Quenzo {

// The pick-up sphere around a character (layer "CharacterMagnet"). A ball that touches it
// finds the character through the part's `Character()`.
class CharacterMagnet : public CharacterPart {
 public:
  void InitPart(Quenzo::Character& character) override;
  // Sizes the sphere to the configured magnet radius.
  void Init(Quenzo::Character& character);
};

}  // namespace Quenzo
