/*
 * Turns pointer events into button clicks, toggle flips and slider values. The pointer handlers
 * act only when IsInteractable allows it, while the setters called from code do not ask. Toggle
 * and Slider store and show a new value through their WithoutNotify setters first and raise
 * onValueChanged after, so a listener reads the new state.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // Starts at the widget's own object and goes up to the root; disabled groups have no say.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick();
}

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  SetIsOnWithoutNotify(on);
  onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!_isOn);
}

float Slider::Clamp(float v) const {
  // The limits may be given in reverse order, as in a slider running from 10 down to 0.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  float c = Clamp(v);
  // Compared after clamping, so dragging on beyond an end raises no further events.
  bool changed = c != _value;
  SetValueWithoutNotify(c);
  if (changed) onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float v) {
  _value = Clamp(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Reversed ones work: from 10 to 0, a value of 7.5 gives -2.5
  // / -10 = 0.25.
  return maxValue == minValue ? 0.0f : Mathf::Clamp01((_value - minValue) / (maxValue - minValue));
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin.x = 0.0f;
    fill->anchorMax.x = n;
  }
  if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = n;
}

void Slider::FromPointer(Vector2 screen) {
  auto* rt = GetComponent<RectTransform>();
  if (!rt || !IsInteractable()) return;
  Rect r = rt->screenRect();
  if (r.width <= 0) return;
  // On a widget 200 pixels wide starting at x 100, a pointer at 150 gives 0.25, which is 2.5 on a
  // scale of 0 to 10.
  SetNormalizedValue((screen.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& e) { FromPointer(e.position); }
void Slider::OnDrag(const PointerEventData& e) { FromPointer(e.position); }

}  // namespace engine
