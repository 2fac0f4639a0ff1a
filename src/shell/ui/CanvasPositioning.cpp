/*
 * Maps viewport, screen and world points to offsets from a canvas's centre, and screen points to
 * offsets from a rectangle's pivot. World and screen input is first turned into viewport
 * fractions, so ViewportToCanvasPosition holds the centring and scaling for both. The rectangle
 * functions work from screenRect instead and need no camera.
 */
#include "shell/ui/CanvasPositioning.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

namespace CanvasPositioningExtensions {

engine::Vector3 ViewportToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 viewportPosition) {
  engine::Vector2 size;
  if (auto* rect = canvas.GetComponent<engine::RectTransform>()) {
    engine::Rect r = rect->rect();
    size = {r.width, r.height};
  } else {
    engine::Rect r = canvas.canvasRect();
    size = {r.width, r.height};
  }
  // Subtracting 0.5 moves the origin from the corner to the centre: on a 1080 by 1920 canvas,
  // viewport (0.75, 0.5) gives (270, 0). The input z is dropped.
  return {(viewportPosition.x - 0.5f) * size.x, (viewportPosition.y - 0.5f) * size.y, 0.0f};
}

engine::Vector3 ScreenToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 screenPosition) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  if (w <= 0 || h <= 0) return {};
  return ViewportToCanvasPosition(canvas, {screenPosition.x / w, screenPosition.y / h, 0.0f});
}

engine::Vector3 WorldToCanvasPosition(const engine::Camera& camera, const engine::Canvas& canvas,
                                      engine::Vector3 worldPosition) {
  return ViewportToCanvasPosition(canvas, camera.WorldToViewportPoint(worldPosition));
}

}  // namespace CanvasPositioningExtensions

engine::Vector2 ScreenPointToLocalPointInRectangle(const engine::RectTransform& rect, engine::Vector2 screenPoint) {
  const engine::Rect screen = rect.screenRect();
  const engine::Rect local = rect.rect();
  // Pixels per local unit: a 200-unit width drawn over 100 pixels gives 0.5, so 30 pixels right of
  // the pivot is 60 units. The zero checks here and below keep both divisions defined.
  const float sx = local.width != 0 ? screen.width / local.width : 1.0f;
  const float sy = local.height != 0 ? screen.height / local.height : 1.0f;
  const engine::Vector2 pivot = PivotScreenPoint(rect);
  return {sx != 0 ? (screenPoint.x - pivot.x) / sx : 0.0f, sy != 0 ? (screenPoint.y - pivot.y) / sy : 0.0f};
}

engine::Vector2 PivotScreenPoint(const engine::RectTransform& rect) {
  const engine::Rect r = rect.screenRect();
  return {r.x + r.width * rect.pivot.x, r.y + r.height * rect.pivot.y};
}

}  // namespace Quenzo
