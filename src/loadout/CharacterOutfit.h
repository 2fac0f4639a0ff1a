#pragma once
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
class CharacterOutfit : public engine::Component {
 public:
  engine::Ref<HumanoidOutfit> _outfit;
};

}  // namespace Quenzo
