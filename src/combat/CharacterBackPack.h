#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

class BackPackStack;
class Character;
class IBackPackItem;

// Carries the ball stack on the character's back: it follows the outfit's backpack anchor
// and routes balls into the stack.
class CharacterBackPack : public engine::Component {
 public:
  // Set on the object template.
  engine::Ref<BackPackStack> _projectileStack;

  void Awake() override;
  void Init(Character& character);
  BackPackStack* ProjectileStack() const { return _projectileStack.Get(); }
  // Tells the item it is entering; a ball goes onto the stack, anything else nowhere.
  void AddToBackPack(IBackPackItem& item, bool animate);
  void RemoveFromBackPack(IBackPackItem& item);
  // Follows the backpack anchor of the character's outfit.
  void Update() override;

 private:
  engine::Ref<Character> _character;
};

}  // namespace Quenzo
