/*
 * Shapes a toast as a bar hung from the top edge and creates its text lines, which start empty for
 * the caller to fill. Build has to run first, since it sets the bar's height for the number of
 * lines.
 */
#include "screens/social/SocialToastLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Notification.h"
#include "shell/ui/Widgets.h"

namespace Quenzo::SocialToastLayout {

using namespace engine;

Text* Build(Notification& toast, int lines) {
  auto* rt = toast.GetComponent<RectTransform>();
  if (!rt) rt = toast.gameObject().AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  // With the pivot on the top edge, a taller bar grows downwards.
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {900, lines > 1 ? 150.0f : 110.0f};
  toast.gameObject().AddComponent<Image>()->color = Color{0.14f, 0.2f, 0.34f, 0.95f};
  return UiKit::Label(UiKit::Rect(toast.transform(), "Line1", {0.5f, 1}, {0, -40}, {860, 60})->transform(), "", 40);
}

Text* SecondLine(Notification& toast) {
  return UiKit::Label(UiKit::Rect(toast.transform(), "Line2", {0.5f, 1}, {0, -105}, {860, 50})->transform(), "", 32,
                      TextAnchor::MiddleCenter, Color{0.85f, 0.88f, 0.95f, 1});
}

}  // namespace Quenzo::SocialToastLayout
