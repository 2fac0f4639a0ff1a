#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDraw.h"

namespace engine {

// A short text over a point of the world (a health label), drawn facing the screen at a
// fixed size in pixels of a 720-pixel-high screen, under the canvases. Hidden while its
// alpha is 0 or its text empty.
class TextMesh : public Component {
 public:
  std::string text;
  Color color{1, 1, 1, 1};
  float fontSize = 30;
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

}  // namespace engine
