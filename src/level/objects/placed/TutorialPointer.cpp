/*
 * Builds an arrow from two boxes and animates it every frame. Build returns the arrow's canvas
 * group, and whoever fades that group's alpha thereby changes the arrow's size through Update.
 */
#include "level/objects/placed/TutorialPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "level/objects/BrickModelParts.h"

namespace Quenzo {

void TutorialPointer::Update() {
  const float alpha = _group ? _group->alpha : 1.0f;
  // With the default values the arrow moves between 1.4 and 1.8 above the volume's origin, about
  // once every 2.1 seconds.
  const float bob = _bob * std::sin(engine::Time::time() * _bobSpeed);
  transform().SetLocalPosition({0, _height + bob, 0});
  // The lower bound keeps the scale above zero, where the transform could not be inverted. Without
  // a group the arrow stays at full size.
  transform().SetLocalScale(engine::Vector3::one * std::max(alpha, 0.001f));
}

engine::CanvasGroup* TutorialPointer::Build(engine::GameObject& volume) {
  auto* pointer = engine::GameObject::Create("Pointer", &volume.transform());
  const engine::Color gold{1.0f, 0.78f, 0.15f, 1};
  // A shaft and a square head turned on its corner, pointing down at the volume.
  BrickModelParts::Add(*pointer, "Shaft", engine::PrimitiveType::Box, {0, 0.35f, 0}, {0.14f, 0.5f, 0.14f}, gold);
  auto* head =
      BrickModelParts::Add(*pointer, "Head", engine::PrimitiveType::Box, {0, 0, 0}, {0.32f, 0.32f, 0.14f}, gold);
  head->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 45));
  auto* group = pointer->AddComponent<engine::CanvasGroup>();
  auto* self = pointer->AddComponent<TutorialPointer>();
  self->_group = group;
  pointer->transform().SetLocalPosition({0, self->_height, 0});
  return group;
}

}  // namespace Quenzo
