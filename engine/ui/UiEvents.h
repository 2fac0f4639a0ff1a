#pragma once
#include "engine/core/Math.h"

namespace engine {

// The primary pointer in screen pixels from the bottom-left corner.
struct PointerEventData {
  Vector2 position;
  Vector2 delta;  // since the last event of this press
  Vector2 pressPosition;
};

// Handlers a widget component implements to take pointer events. The UI sends each event to
// the first component on the hit object or its parents that takes it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};

// A press and release over the same handler, with no drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& /*e*/) {}
  virtual void OnDrag(const PointerEventData& e) = 0;
  virtual void OnEndDrag(const PointerEventData& /*e*/) {}
};

}  // namespace engine
