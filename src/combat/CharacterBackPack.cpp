/*
 * Keeps the backpack object on the anchor its character supplies and passes stacking items on to
 * the ball stack. Init has to hand over the character first; until then, or while there is no
 * anchor, Update leaves the object where it is.
 */
#include "combat/CharacterBackPack.h"

#include "combat/BackPackStack.h"
#include "combat/Character.h"
#include "combat/IBackPackItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quenzo {

void CharacterBackPack::Awake() {
  if (!_projectileStack) _projectileStack = GetComponentInChildren<BackPackStack>(true);
}

void CharacterBackPack::Init(Character& character) { _character = &character; }

void CharacterBackPack::AddToBackPack(IBackPackItem& item, bool animate) {
  // The item is marked as added even when it does not stack or no stack was found.
  item.SetAddedToBackPack();
  if (item.StacksInBackPack())
    if (auto* stack = _projectileStack.Get()) stack->AddToStack(item, animate);
}

void CharacterBackPack::RemoveFromBackPack(IBackPackItem& item) {
  if (item.StacksInBackPack())
    if (auto* stack = _projectileStack.Get()) stack->RemoveFromStack(item);
}

void CharacterBackPack::Update() {
  auto* character = _character.Get();
  auto* anchor = character ? character->BackpackAnchor() : nullptr;
  if (anchor) transform().SetPositionAndRotation(anchor->position(), anchor->rotation());
}

}  // namespace Quenzo
