#pragma once
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace Quenzo {

// Positions relative to a canvas's centre, in canvas units.
namespace CanvasPositioningExtensions {
engine::Vector3 ViewportToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 viewportPosition);
engine::Vector3 ScreenToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 screenPosition);
engine::Vector3 WorldToCanvasPosition(const engine::Camera& camera, const engine::Canvas& canvas,
                                      engine::Vector3 worldPosition);
}  // namespace CanvasPositioningExtensions

// A screen point (pixels) as a point in `rect`'s own units, relative to its pivot (a
// screen-space overlay canvas: no camera).
engine::Vector2 ScreenPointToLocalPointInRectangle(const engine::RectTransform& rect, engine::Vector2 screenPoint);
// Where a widget's pivot is on the screen, in pixels.
engine::Vector2 PivotScreenPoint(const engine::RectTransform& rect);

}  // namespace Quenzo
