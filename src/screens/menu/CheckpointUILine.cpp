/*
 * Draws a line as a grey track under a yellow image, whose fill amount Init sets to all or
 * nothing.
 */
#include "screens/menu/CheckpointUILine.h"

#include "engine/ui/RectTransform.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void CheckpointUILine::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  // Both images copy the rect's size here, so it must be set before Awake runs.
  UiKit::Panel(transform(), "Track", {0.5f, 0.5f}, {0, 0}, rt->sizeDelta, Color{0.25f, 0.25f, 0.3f, 1});
  _line =
      UiKit::Panel(transform(), "Line", {0.5f, 0.5f}, {0, 0}, rt->sizeDelta, Color{1, 0.92156863f, 0.015686275f, 1});
  _line->type = ImageType::Filled;
  _line->fillAmount = 0;
}

void CheckpointUILine::Init(bool filled) {
  if (_line) _line->fillAmount = filled ? 1.0f : 0.0f;
}

}  // namespace Quenzo
