#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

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
