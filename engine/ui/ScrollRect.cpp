/*
 * Scrolls content by shifting its anchoredPosition, and reads the scroll position back from the
 * canvas rectangles of content and view instead of storing it. Drags go through OnDrag to Move and
 * leave a velocity behind. Once the drag ends, LateUpdate glides on with that velocity and then
 * pulls content back from beyond an edge. Move raises onValueChanged; the position setters shift
 * the content directly and raise nothing.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float cSpringRate = 12.0f;  // per second, for elastic content pulled past an edge
constexpr float cRestSpeed = 1.0f;    // canvas units a second
}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

float ScrollRect::verticalOffset() const {
  RectTransform *c = content.Get(), *v = View();
  if (!c || !v) return 0.0f;
  return c->canvasRect().yMax() - v->canvasRect().yMax();
}

void ScrollRect::SetVerticalOffset(float offset) {
  // Shifts by the difference from the current offset, so the content's anchors and pivot need not
  // be known.
  if (RectTransform* c = content.Get()) c->anchoredPosition.y += offset - verticalOffset();
}

float ScrollRect::verticalNormalizedPosition() const {
  RectTransform *c = content.Get(), *v = View();
  if (!c || !v) return 0.0f;
  float range = c->canvasRect().height - v->canvasRect().height;
  // Content that fits in the view counts as being at the top; this also keeps the division below
  // from a zero range.
  if (range <= 0.0f) return 1.0f;
  // Content 1000 high in a view of 400 has a range of 600, so an offset of 150 gives 0.75. Content
  // pulled past an edge gives values outside 0 to 1.
  return 1.0f - verticalOffset() / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
  RectTransform *c = content.Get(), *v = View();
  if (!c || !v) return;
  float range = std::max(0.0f, c->canvasRect().height - v->canvasRect().height);
  SetVerticalOffset((1.0f - Mathf::Clamp01(n)) * range);
}

float ScrollRect::horizontalNormalizedPosition() const {
  RectTransform *c = content.Get(), *v = View();
  if (!c || !v) return 0.0f;
  Rect cr = c->canvasRect(), vr = v->canvasRect();
  float range = cr.width - vr.width;
  return range <= 0.0f ? 0.0f : (vr.x - cr.x) / range;
}

void ScrollRect::SetHorizontalNormalizedPosition(float n) {
  RectTransform *c = content.Get(), *v = View();
  if (!c || !v) return;
  Rect cr = c->canvasRect(), vr = v->canvasRect();
  float range = std::max(0.0f, cr.width - vr.width);
  // The content's left edge belongs at vr.x - n * range. With vr.x 100, range 300 and n 0.5 that
  // is -50, so content now at 100 shifts by -150.
  c->anchoredPosition.x += (vr.x - Mathf::Clamp01(n) * range) - cr.x;
}

// How far the content is past where it may rest: negative below or left of the range.
Vector2 ScrollRect::Overshoot() const {
  RectTransform *c = content.Get(), *v = View();
  if (!c || !v) return {};
  Rect cr = c->canvasRect(), vr = v->canvasRect();
  Vector2 out;
  if (horizontal) {
    float range = std::max(0.0f, cr.width - vr.width), at = vr.x - cr.x;
    // With a range of 300, an `at` of 350 gives 50, -20 gives -20, and anything from 0 to 300
    // gives 0. Content narrower than the view has range 0 and so rests at the left edge.
    out.x = at < 0 ? at : (at > range ? at - range : 0.0f);
  }
  if (vertical) {
    float range = std::max(0.0f, cr.height - vr.height), at = cr.yMax() - vr.yMax();
    out.y = at < 0 ? at : (at > range ? at - range : 0.0f);
  }
  return out;
}

void ScrollRect::Move(Vector2 delta, bool clamp) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  // Movement along a locked axis alone ends here, without raising the event.
  if (delta == Vector2::zero) return;
  c->anchoredPosition += delta;
  if (clamp) {
    // Measured after the shift, so exactly the part that went too far is taken back.
    Vector2 over = Overshoot();
    // x overshoot counts the view's left edge past the content's, so it moves the other way.
    c->anchoredPosition += Vector2{over.x, -over.y};
  }
  onValueChanged(Vector2{horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  _dragging = true;
  // Taking hold of gliding content stops it.
  velocity = {};
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!isActiveAndEnabled()) return;
  RectTransform* v = View();
  Canvas* canvas = v ? v->rootCanvas() : nullptr;
  float s = canvas ? canvas->scaleFactor() : 1.0f;
  // The pointer moves in screen pixels: 30 pixels at a scale factor of 2 are 15 canvas units.
  Vector2 delta = e.delta / (s > 0 ? s : 1.0f);
  // Content already past an edge follows at half speed, which feels like resistance.
  if (movementType == MovementType::Elastic && Overshoot() != Vector2::zero) delta = delta * 0.5f;
  Move(delta, movementType == MovementType::Clamped);
  float dt = Time::unscaledDeltaTime();
  if (dt > 0) velocity = delta / dt;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
  if (_dragging) return;
  float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  if (inertia && velocity != Vector2::zero) {
    Move(velocity * dt, movementType == MovementType::Clamped);
    // The power of dt makes the slowdown independent of frame rate: at 0.135, two half-second
    // steps keep about 0.367 each, 0.135 together.
    velocity = velocity * std::pow(decelerationRate, dt);
    if (velocity.Magnitude() < cRestSpeed) velocity = {};
  }
  if (movementType == MovementType::Unrestricted) return;
  Vector2 over = Overshoot();
  if (over == Vector2::zero) return;
  // Speed left over would push against the pull back to the edge.
  velocity = {};
  // Elastic content covers about 18% of the remaining distance in a frame of 1/60 s. Clamped
  // content returns at once; it can be outside because SetVerticalOffset takes any offset.
  float k = movementType == MovementType::Clamped ? 1.0f : 1.0f - std::exp(-cSpringRate * dt);
  // The spring only ever covers a fraction of the way, so the last half unit is closed in one
  // step.
  if (over.Magnitude() < 0.5f) k = 1.0f;
  Move(Vector2{over.x, -over.y} * k, false);
}

}  // namespace engine
