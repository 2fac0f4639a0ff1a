#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvents.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

// Drags its content inside its viewport (itself unless set). Clamped and elastic both keep
// the content's edges from leaving the viewport; elastic lets a drag pull past them and
// springs back when released. Released content keeps its speed, slowing down.
class ScrollRect : public Component, public IDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  float decelerationRate = 0.135f;  // speed kept after one second
  Event<Vector2> onValueChanged;

  // 1 with the content's top at the viewport's top, 0 with its bottom at the bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  // 0 with the content's left edge at the viewport's left, 1 with its right at the right.
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  // How far the content's top is above the viewport's top, in canvas units.
  float verticalOffset() const;
  void SetVerticalOffset(float offset);
  Vector2 velocity;

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void LateUpdate() override;

 private:
  RectTransform* View() const;
  // Moves the content by `delta` canvas units, kept inside the bounds when asked.
  void Move(Vector2 delta, bool clamp);
  Vector2 Overshoot() const;
  bool _dragging = false;
};

}  // namespace engine
