#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Every canvas alive, in the order made: the UI lays itself out several times a frame, and a
// walk of the whole world for its few canvases cost more than the layout. Never freed, so a
// canvas outliving the statics at exit still finds it.
std::vector<Canvas*>& LiveCanvases() {
  static auto* canvases = new std::vector<Canvas*>();
  return *canvases;
}
}  // namespace

Canvas::Canvas() { LiveCanvases().push_back(this); }

Canvas::~Canvas() { std::erase(LiveCanvases(), this); }

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  if (!World::HasCurrent()) return out;
  const World& world = World::Current();
  for (Canvas* c : LiveCanvases()) {
    const GameObject& go = c->gameObject();
    if (c->enabled() && !c->destroyed() && world.Holds(go) && go.activeInHierarchy() && c->isRootCanvas())
      out.push_back(c);
  }
  // Made in one order, the world's walk may meet them in another once objects were freed;
  // canvases of one object keep the order they were added in.
  std::stable_sort(out.begin(), out.end(), [&world](const Canvas* a, const Canvas* b) {
    return world.IndexOf(a->gameObject()) < world.IndexOf(b->gameObject());
  });
  return out;
}

void Canvas::OnEnable() { World::Current().Get<UiSystem>(); }

float Canvas::scaleFactor() const {
  if (scaleFactorOverride > 0.0f) return scaleFactorOverride;
  float sw = float(Screen::width()), sh = float(Screen::height());
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || sw <= 0 || sh <= 0) return 1.0f;
  if (screenMatchMode == ScreenMatchMode::Expand)
    return std::min(sw / referenceResolution.x, sh / referenceResolution.y);
  // A blend in log space, so that half-way between two scales is their geometric mean.
  float w = std::log2(sw / referenceResolution.x), h = std::log2(sh / referenceResolution.y);
  return std::exp2(Mathf::LerpUnclamped(w, h, Mathf::Clamp01(matchWidthOrHeight)));
}

Rect Canvas::canvasRect() const {
  float s = scaleFactor();
  return {0, 0, float(Screen::width()) / s, float(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

}  // namespace engine
