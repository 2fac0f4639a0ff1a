/*
 * Lays out the canvases' widgets, builds the draw list and routes the pointer. Layout flattens
 * each canvas tree into a list of nodes from back to front; BuildDrawList walks it forwards and
 * Raycast backwards, so what is drawn on top is hit first. Update keeps the state of one press
 * across frames: the press picks the handlers, movement may turn it into a drag, and the release
 * ends the drag or makes a click.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SelectHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvents.h"

namespace engine {

namespace {

// What a widget hands down to its children. Visit works on a copy, so nothing one child changes
// reaches its siblings.
struct Frame {
  Rect local;                   // the widget in its parent's unscaled units
  Vector2 offset, scale{1, 1};  // those units -> root canvas units
  float alpha = 1.0f;
  bool interactable = true, blocks = true, clipped = false;
  Rect clip;
};

void Visit(GameObject& go, const Frame& parent, float pixels, bool isRoot, std::vector<UiNode>& out) {
  Frame f = parent;
  const RectTransform* rt = go.GetComponent<RectTransform>();
  // The root keeps the canvas rectangle it was given, and an object without a RectTransform takes
  // over its parent's rectangle and scale.
  if (rt && !isRoot) {
    f.local = rt->LayoutIn(parent.local);
    Vector3 s = go.transform().localScale();
    Vector2 pivot{f.local.x + rt->pivot.x * f.local.width, f.local.y + rt->pivot.y * f.local.height};
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    // Picks the offset that keeps the pivot in place while the widget scales around it. With
    // parent offset 0 and scale 1, own scale 2 and pivot 100, the offset is -100, and -100 + 2 *
    // 100 is 100 again.
    f.offset = {parent.offset.x + (parent.scale.x - f.scale.x) * pivot.x,
                parent.offset.y + (parent.scale.y - f.scale.y) * pivot.y};
  }
  // Groups only restrict: a child cannot regain what a group above it took away, and alphas
  // multiply, so 0.5 inside 0.5 gives 0.25.
  for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    f.alpha *= Mathf::Clamp01(g->alpha);
    f.interactable = f.interactable && g->interactable;
    f.blocks = f.blocks && g->blocksRaycasts;
  }
  Vector2 lo{f.offset.x + f.scale.x * f.local.x, f.offset.y + f.scale.y * f.local.y};
  Vector2 hi{f.offset.x + f.scale.x * f.local.xMax(), f.offset.y + f.scale.y * f.local.yMax()};
  UiNode node;
  node.object = &go;
  // A negative scale swaps the two corners; the minimum and the absolute size keep the rectangle
  // upright.
  node.screenRect = {std::min(lo.x, hi.x) * pixels, std::min(lo.y, hi.y) * pixels, std::fabs(hi.x - lo.x) * pixels,
                     std::fabs(hi.y - lo.y) * pixels};
  node.alpha = f.alpha;
  node.scale = pixels * std::fabs(f.scale.y);
  node.interactable = f.interactable;
  node.blocksRaycasts = f.blocks;
  node.clipped = f.clipped;
  node.clip = f.clip;
  out.push_back(node);
  // Comes after the node is stored, so a mask clips its children but not its own object. Nested
  // masks leave only their common area.
  if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled()) {
    f.clip = f.clipped ? f.clip.Intersect(node.screenRect) : node.screenRect;
    f.clipped = true;
  }
  for (Transform* child : go.transform().children())
    if (child->gameObject().activeSelf()) Visit(child->gameObject(), f, pixels, false, out);
}

bool TakesRays(const UiNode& n) {
  // `interactable` is not asked here: a widget that is switched off still catches the pointer
  // instead of letting it through to what lies behind.
  if (!n.blocksRaycasts || !n.object) return false;
  for (Graphic* g : n.object->GetComponents<Graphic>())
    if (g->enabled() && g->raycastTarget) return true;
  return false;
}

// The first component on `go` or above it (within its canvas) that takes events of type T.
template <class T>
Component* HandlerOf(GameObject* go) {
  // The root canvas's own components are still looked at before the walk stops.
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components())
      if (c->enabled() && dynamic_cast<T*>(c.get())) return c.get();
    if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) break;
  }
  return nullptr;
}

// Asked anew at every use, because a handler picked at the press may be gone or disabled some
// frames later.
template <class T>
T* As(const Ref<Component>& r) {
  Component* c = r.Get();
  return c && c->isActiveAndEnabled() ? dynamic_cast<T*>(c) : nullptr;
}

}  // namespace

std::vector<UiNode> UiSystem::Layout() const {
  std::vector<Canvas*> canvases = Canvas::RootCanvases();
  // The sort must be stable so that canvases of equal order keep the order RootCanvases gave them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UiNode> out;
  for (Canvas* c : canvases) {
    Frame root;
    root.local = c->canvasRect();
    Visit(c->gameObject(), root, c->scaleFactor(), true, out);
  }
  return out;
}

std::vector<UiDrawItem> UiSystem::BuildDrawList() const {
  std::vector<UiDrawItem> items;
  for (const UiNode& n : Layout()) {
    // Fully transparent widgets are not drawn, but Raycast does not look at alpha and can still
    // hit them.
    if (n.alpha <= 0.0f) continue;
    for (Graphic* g : n.object->GetComponents<Graphic>())
      if (g->enabled()) g->Populate(n, items);
  }
  std::vector<SpriteCache::Request> sprites;
  for (const UiDrawItem& item : items)
    if (!item.texture && !item.spriteName.empty()) sprites.push_back({item.spriteName, item.spritePixels});
  if (sprites.empty()) return items;
  std::vector<std::shared_ptr<Texture>> drawn = SpriteCache::GetMany(sprites);
  size_t next = 0;
  // Results are matched to items by position, so this condition and order must stay the same as in
  // the loop that collected the requests.
  for (UiDrawItem& item : items)
    if (!item.texture && !item.spriteName.empty()) item.texture = std::move(drawn[next++]);
  return items;
}

GameObject* UiSystem::Raycast(Vector2 p) const {
  std::vector<UiNode> nodes = Layout();
  // A point inside the widget but outside its masks does not count, so scrolled-out parts cannot
  // be pressed.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    if (it->screenRect.Contains(p) && (!it->clipped || it->clip.Contains(p)) && TakesRays(*it)) return it->object;
  return nullptr;
}

Component* UiSystem::selected() const { return _selected.Get(); }

void UiSystem::Select(Component* handler) {
  if (handler == _selected.Get()) return;
  Ref<Component> previous = _selected;
  // Changed before OnDeselect runs, so a widget that asks for the selection or changes it in there
  // works on the new state.
  _selected = handler;
  if (auto* h = As<ISelectHandler>(previous)) h->OnDeselect();
  // The deselected widget may have selected something else meanwhile.
  if (handler && _selected.Get() == handler)
    if (auto* h = dynamic_cast<ISelectHandler*>(handler)) h->OnSelect();
}

void UiSystem::Update() {
  Vector3 m = Input::mousePosition();
  Vector2 pos{m.x, m.y};
  PointerEventData e{pos, pos - _lastPosition, _pressPosition};

  if (Input::GetMouseButtonDown(0)) {
    GameObject* hit = Raycast(pos);
    _pressActive = true;
    _dragStarted = false;
    // Resetting the last position makes the first drag delta count from the press and not from
    // wherever the pointer was before.
    _pressPosition = _lastPosition = pos;
    e = {pos, {}, pos};
    // Each kind of handler is looked up on its own, so a press on a button inside a scroll view
    // can still become a click on the button or a drag of the view.
    _pressed = HandlerOf<IPointerClickHandler>(hit);
    _dragging = HandlerOf<IDragHandler>(hit);
    _downHandler = HandlerOf<IPointerDownHandler>(hit);
    // A press where nothing takes the focus passes null and so clears the selection.
    Select(HandlerOf<ISelectHandler>(hit));
    if (auto* h = As<IPointerDownHandler>(_downHandler)) h->OnPointerDown(e);
    return;
  }
  if (!_pressActive) return;

  if (Input::GetMouseButton(0)) {
    // The distance is measured from the press, so slow movement adds up: 6 across and 8 up is 10,
    // enough at the default threshold. Without a drag handler the press stays a possible click
    // however far it travels.
    if (!_dragStarted && _dragging && (pos - _pressPosition).Magnitude() >= dragThreshold) {
      _dragStarted = true;
      if (auto* h = As<IDragHandler>(_dragging)) h->OnBeginDrag(e);
    }
    if (_dragStarted && pos != _lastPosition)
      if (auto* h = As<IDragHandler>(_dragging)) h->OnDrag(e);
    _lastPosition = pos;
    return;
  }

  // Released (or the press was lost).
  _pressActive = false;
  if (_dragStarted) {
    // Movement in the release frame is delivered before the drag ends, so the handler gets the
    // final position.
    if (pos != _lastPosition)
      if (auto* h = As<IDragHandler>(_dragging)) h->OnDrag(e);
    if (auto* h = As<IDragHandler>(_dragging)) h->OnEndDrag(e);
  } else if (auto* h = As<IPointerClickHandler>(_pressed)) {
    // The handler must match, not the object hit: pressing a button's label and releasing over its
    // background is still a click.
    if (HandlerOf<IPointerClickHandler>(Raycast(pos)) == _pressed.Get()) h->OnPointerClick(e);
  }
  _pressed = nullptr;
  _dragging = nullptr;
  _downHandler = nullptr;
  _lastPosition = pos;
}

}  // namespace engine
