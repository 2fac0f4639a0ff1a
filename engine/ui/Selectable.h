#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvents.h"

namespace engine {

class Graphic;
class RectTransform;

// A widget the player can use, unless it or a canvas group above it is not interactable.
class Selectable : public Component {
 public:
  bool interactable = true;
  bool IsInteractable() const;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(const PointerEventData& e) override;
};

// Flips on each click; `graphic` (the check mark) is shown only while on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  void SetIsOn(bool on);
  // Without raising onValueChanged.
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEventData& e) override;

 private:
  void UpdateGraphic();
  bool _isOn = true;
};

// A value between `minValue` and `maxValue` picked along the widget's width, left to right,
// by pressing or dragging. `fillRect` stretches to the value, `handleRect` sits at it.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  float value() const { return _value; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(n)); }

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  float Clamp(float v) const;
  void FromPointer(Vector2 screen);
  void UpdateVisuals();
  float _value = 0.0f;
};

}  // namespace engine
