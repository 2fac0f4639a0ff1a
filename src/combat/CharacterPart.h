#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class Character;
class EquipmentConfig;
class ShieldAbility;

// A part of a character that sits on its object or below it and is built outside combat
// (skills, abilities, magnet, outfit). The character finds its parts when the engine
// creates it and initialises each through `InitPart`; a part hears of the character's
// moments by subscribing to the character's events there, so combat never calls up into
// the parts. The two questions combat asks of the parts are answered here as well.
class CharacterPart : public engine::Component {
 public:
  Quenzo::Character* Character() const { return _character.Get(); }

  // From the character's Init, in the order the parts sit on the character. Overrides call
  // this first.
  virtual void InitPart(Quenzo::Character& character) { _character = &character; }

  // The shield this part holds up in front of the character, or none.
  virtual ShieldAbility* Shield() const { return nullptr; }
  // The part is busy with the character's side of the turn (companions attacking): the
  // enemies' turn waits for it.
  virtual bool DoingTurnRoutine() { return false; }
  // Each worn equipment item with its level (the equipment part wears them).
  virtual void ForEachWornItem(const std::function<void(const EquipmentConfig&, int)>& /*visit*/) const {}
  // Where the character's backpack sits (on the worn outfit), or none.
  virtual engine::Transform* BackpackAnchor() const { return nullptr; }

 protected:
  engine::Ref<Quenzo::Character> _character;
};

}  // namespace Quenzo
