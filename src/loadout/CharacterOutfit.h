#pragma once
#include "combat/CharacterPart.h"
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Quenzo {

// The worn body of a character.
class HumanoidOutfit : public engine::Component {
 public:
  // Where the backpack sits.
  engine::Ref<engine::Transform> _backpackTransform;
};

// Dresses the character; `_outfit` is none until it is dressed.
class CharacterOutfit : public CharacterPart {
 public:
  engine::Ref<HumanoidOutfit> _outfit;

  engine::Transform* BackpackAnchor() const override {
    auto* worn = _outfit.Get();
    return worn ? worn->_backpackTransform.Get() : nullptr;
  }
};

}  // namespace Quenzo
