/*
 * Builds a transparent square with four coloured rectangles as its children, so moving or resizing
 * the square carries them along.
 */
#include "shell/ui/HoleMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

using namespace engine;

Image* AddHoleMask(Transform& parent, Color cover) {
  auto* mask = GameObject::Create("Mask", &parent);
  auto* rect = mask->AddComponent<RectTransform>();
  rect->sizeDelta = {4000, 4000};
  auto* hole = mask->AddComponent<Image>();
  hole->color = {0, 0, 0, 0};
  hole->raycastTarget = false;
  const float reach = 8000;
  struct Side {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, size;
  };
  // Each cover is anchored to the edge it extends from, with its pivot on the touching side. Left
  // and right stretch with the hole's height, as their y size is 0; top and bottom are 16000 wide,
  // so they also fill the corners.
  for (const Side& s :
       {Side{"Top", {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {2 * reach, reach}},
        Side{"Bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {2 * reach, reach}},
        Side{"Left", {0, 0}, {0, 1}, {1, 0.5f}, {reach, 0}}, Side{"Right", {1, 0}, {1, 1}, {0, 0.5f}, {reach, 0}}}) {
    auto* side = GameObject::Create(s.name, &mask->transform());
    auto* rt = side->AddComponent<RectTransform>();
    rt->anchorMin = s.anchorMin;
    rt->anchorMax = s.anchorMax;
    rt->pivot = s.pivot;
    rt->sizeDelta = s.size;
    side->AddComponent<Image>()->color = cover;
  }
  return hole;
}

}  // namespace Quenzo
