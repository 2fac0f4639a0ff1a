#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDraw.h"

namespace engine {

// A short text over a point of the world (a health label), drawn facing the screen under
// the canvases, as tall as `size` world units at its distance from the camera. Hidden while
// its alpha is 0 or its text empty.
class TextMesh : public Component {
 public:
  std::string text;
  Color color{1, 1, 1, 1};
  float size = 0.45f;
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

}  // namespace engine
