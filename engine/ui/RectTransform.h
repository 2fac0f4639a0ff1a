#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDraw.h"

namespace engine {

class Canvas;

// Where a widget sits inside its parent's rectangle, in canvas units: its anchors (fractions
// of the parent), its pivot (a fraction of itself), its size beyond the anchors' span and the
// pivot's offset from the anchors. The transform's x and y scale grow it about the pivot.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 anchoredPosition;

  // Offsets of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Anchors and offsets that fill the parent.
  void Stretch();

  // In the parent's unscaled rectangle `parent`.
  Rect LayoutIn(const Rect& parent) const;
  // Relative to the pivot, unscaled (its width and height are the widget's size).
  Rect rect() const;
  // In canvas units from the root canvas's bottom-left corner, scales applied.
  Rect canvasRect() const;
  // In screen pixels.
  Rect screenRect() const;
  Canvas* rootCanvas() const;
  RectTransform* parentRect() const;
  Vector2 ScreenToCanvasPoint(Vector2 screen) const;
};

}  // namespace engine
