/*
 * Converts places in the level, on the screen or on a widget into one layer's local units, and
 * makes and counts the icons that fly there. Both converters go through screen coordinates.
 */
#include "screens/rewards/FlyingIcon.h"

#include "economy/CurrencyService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/CanvasPositioning.h"
#include "shell/ui/Widgets.h"

namespace Quenzo::FlyingIcon {

using namespace engine;

// A World point needs a main camera; without one it falls back to the middle, as a point with no
// space does. A layer rect with x -540 and width 1080 has its middle at x 0.
Vector2 PointOn(const RectTransform& layer, const CurrencyFlyPoint& point) {
  switch (point.space) {
    case CurrencyFlyPoint::Space::World:
      if (Camera* camera = Camera::main()) {
        const Vector3 screen = camera->WorldToScreenPoint(point.point);
        return ScreenPointToLocalPointInRectangle(layer, {screen.x, screen.y});
      }
      break;
    case CurrencyFlyPoint::Space::Screen:
      return ScreenPointToLocalPointInRectangle(layer, {point.point.x, point.point.y});
    case CurrencyFlyPoint::Space::None:
      break;
  }
  // No source: the middle of the screen.
  const Rect r = layer.rect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

Vector2 WidgetPointOn(const RectTransform& layer, const RectTransform& widget) {
  return ScreenPointToLocalPointInRectangle(layer, PivotScreenPoint(widget));
}

Image* Spawn(Transform& layer, const std::string& sprite, Vector2 at, float size) {
  Image* icon = UiKit::Icon(layer, cName, sprite, {0.5f, 0.5f}, at, {size, size});
  icon->raycastTarget = false;
  return icon;
}

// Counts direct children by the name Spawn gives them, so an icon renamed or moved under another
// parent drops out.
int CountOn(const Transform& layer) {
  int flying = 0;
  for (int i = 0; i < layer.childCount(); ++i)
    if (layer.GetChild(i)->gameObject().name() == cName) ++flying;
  return flying;
}

}  // namespace Quenzo::FlyingIcon
