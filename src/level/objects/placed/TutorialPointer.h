#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Quenzo {

// The arrow that floats over a tutorial pointer volume, bobbing so the eye finds it. Its
// group's alpha, which the volume fades, shrinks it away and grows it back.
class TutorialPointer : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> _group;
  float _height = 1.6f;
  float _bob = 0.2f;
  float _bobSpeed = 3.0f;

  void Update() override;
  // The arrow under `volume`, with the group the volume fades; gives the group.
  static engine::CanvasGroup* Build(engine::GameObject& volume);
};

}  // namespace Quenzo
