/*
 * Computes where a widget lies by walking up its parents. Resolve recurses to the root first, then
 * on the way back lays each rectangle out in its parent's unscaled one while building up a
 * separate offset and scale. rect uses only the unscaled size, canvasRect applies the mapping, and
 * screenRect multiplies that by the root canvas's scale factor.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Canvas units of a parent's unscaled rectangle -> root canvas units.
struct Mapping {
  Vector2 offset;
  Vector2 scale{1, 1};
  Vector2 Apply(Vector2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
};

// Both outputs are overwritten. The local rectangle shares its parent's unscaled coordinates, so
// scales live only in the mapping and never change how children are laid out.
void Resolve(const RectTransform& rt, Rect& local, Mapping& map) {
  const Canvas* canvas = rt.GetComponent<Canvas>();
  RectTransform* parent = rt.parentRect();
  // The recursion ends at a root canvas, or where the parent has no RectTransform. The mapping is
  // then the identity, so that object's own scale is not applied.
  if ((canvas && canvas->isRootCanvas()) || !parent) {
    local = canvas ? canvas->canvasRect() : rt.LayoutIn({});
    map = {};
    return;
  }
  Rect parentLocal;
  Mapping parentMap;
  Resolve(*parent, parentLocal, parentMap);
  local = rt.LayoutIn(parentLocal);
  Vector3 s = rt.transform().localScale();
  Vector2 pivot{local.x + rt.pivot.x * local.width, local.y + rt.pivot.y * local.height};
  map.scale = {parentMap.scale.x * s.x, parentMap.scale.y * s.y};
  // Chosen so the pivot lands where the parent's mapping puts it. With an identity parent, a pivot
  // at x 100 and scale 2, the offset is 100 - 200 = -100, so edges at 50 and 150 go to 0 and 200.
  map.offset = {parentMap.offset.x + parentMap.scale.x * pivot.x - map.scale.x * pivot.x,
                parentMap.offset.y + parentMap.scale.y * pivot.y - map.scale.y * pivot.y};
}
}  // namespace

Vector2 RectTransform::offsetMin() const {
  return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}
Vector2 RectTransform::offsetMax() const {
  return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}
void RectTransform::SetOffsetMin(Vector2 v) {
  // The opposite corner is read first because it depends on the fields changed below. With pivot
  // 0.5, size 100 and position 0, moving the left offset from -50 to -70 gives size 120 and
  // position -10, and the right offset stays 50.
  Vector2 max = offsetMax();
  sizeDelta = max - v;
  anchoredPosition = {v.x + sizeDelta.x * pivot.x, v.y + sizeDelta.y * pivot.y};
}
void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 min = offsetMin();
  sizeDelta = v - min;
  anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}
void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

Rect RectTransform::LayoutIn(const Rect& parent) const {
  Vector2 lo{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
  Vector2 hi{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
  // sizeDelta adds to the anchors' span: anchors 0 and 1 in a parent 200 wide with sizeDelta -20
  // give 180, and with a centred pivot the left edge is at 10.
  Vector2 size = (hi - lo) + sizeDelta;
  Vector2 at{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x, lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
  return {at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  Rect local;
  Mapping map;
  Resolve(*this, local, map);
  return {-pivot.x * local.width, -pivot.y * local.height, local.width, local.height};
}

Rect RectTransform::canvasRect() const {
  Rect local;
  Mapping map;
  Resolve(*this, local, map);
  Vector2 lo = map.Apply({local.x, local.y}), hi = map.Apply({local.xMax(), local.yMax()});
  // A negative scale swaps the corners, so they are sorted to keep width and height from going
  // negative.
  return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
}

Rect RectTransform::screenRect() const {
  Rect r = canvasRect();
  const Canvas* c = rootCanvas();
  float s = c ? c->scaleFactor() : 1.0f;
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  // Keeps overwriting the result while climbing, so the topmost canvas wins over nested ones.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ScreenToCanvasPoint(Vector2 screen) const {
  const Canvas* c = rootCanvas();
  float s = c ? c->scaleFactor() : 1.0f;
  return s > 0 ? screen / s : screen;
}

}  // namespace engine
