#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/ui/UiDraw.h"

namespace engine {

class Component;
class GameObject;

// One widget object as the canvases lay it out this frame, in drawing order.
struct UiNode {
  GameObject* object = nullptr;
  Rect screenRect;     // pixels from the bottom-left corner
  float alpha = 1.0f;  // product of the canvas groups above
  float scale = 1.0f;  // screen pixels per canvas unit
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;
};

// The widgets of every canvas: lays them out, routes the primary pointer (the mouse or the
// first touch) to the top-most widget under it that takes the event, and gives the renderer
// its draw list. Created by the first canvas that is enabled.
class UiSystem : public System {
 public:
  void Update() override;

  // Canvases by sorting order (then creation), each depth first in sibling order.
  std::vector<UiNode> Layout() const;
  std::vector<UiDrawItem> BuildDrawList() const;
  // The top-most object under `screenPoint` whose graphic takes rays, or null.
  GameObject* Raycast(Vector2 screenPoint) const;

  // The widget holding the focus, or null. Selecting another (or null) deselects it first.
  Component* selected() const;
  void Select(Component* handler);

  // Pixels the pointer must travel before a press becomes a drag.
  float dragThreshold = 10.0f;

 private:
  Ref<Component> _pressed;   // the click handler of the current press
  Ref<Component> _dragging;  // its drag handler
  Ref<Component> _downHandler;
  Ref<Component> _selected;
  Vector2 _pressPosition;
  Vector2 _lastPosition;
  bool _dragStarted = false;
  bool _pressActive = false;
};

}  // namespace engine
