#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class Character;
class EquipmentConfig;
class ShieldAbility;
class SkillConfig;
struct CatalogCharacterConfig;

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
  // What a computer-driven character is given when it spawns, each taken by the part that
  // holds such things: the outfit of a catalogue character, an equipment item worn at once
  // without saving (true when worn), a skill as a grant gives it.
  virtual void EquipOutfit(const CatalogCharacterConfig& item) { (void)item; }
  virtual bool EquipItemWithoutSaving(const EquipmentConfig& item) {
    (void)item;
    return false;
  }
  virtual void AddOrConsumeSkill(const std::shared_ptr<SkillConfig>& skill) { (void)skill; }

 protected:
  engine::Ref<Quenzo::Character> _character;
};

}  // namespace Quenzo
