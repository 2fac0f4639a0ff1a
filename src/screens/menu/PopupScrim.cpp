/*
 * Lays a black image of 60% opacity across a popup and moves it to first sibling, so a panel built
 * earlier still draws over it.
 */
#include "screens/menu/PopupScrim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

engine::CanvasGroup* AddPopupScrim(engine::Transform& popup) {
  auto* scrim = UiKit::Fill(popup, "Scrim");
  scrim->gameObject().AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.6f};
  scrim->transform().SetAsFirstSibling();
  return UiKit::Group(scrim->gameObject());
}

}  // namespace Quenzo
