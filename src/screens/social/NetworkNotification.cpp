/*
 * Slides a small square in from the screen's right edge to tell whether the network is connected.
 * Build() must run first, as it adds the RectTransform that the slides move and the widgets that
 * Show() colours and labels. The slides share the anchored x, 200 being out of view, and each
 * stops the running one before it starts its own.
 */
#include "screens/social/NetworkNotification.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Localization.h"
#include "shell/ui/UiTweens.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void NetworkNotification::Build() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  // Its parent is a point 200 units in from the right edge: at x 200 the toast's left edge
  // is the screen's edge, at 70 all of it shows.
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  // With the pivot on the left edge, x is where the toast begins. At x 70 it starts 130 units in
  // from the screen's edge and, being 120 wide, ends 10 units short of it.
  rt->pivot = {0, 1};
  rt->sizeDelta = {120, 120};
  rt->anchoredPosition = {200, 0};
  _background = gameObject().AddComponent<Image>();
  _icon = UiKit::Panel(transform(), "Icon", {0.5f, 0.5f}, {0, 0}, {70, 70}, Color::white);
  _label = UiKit::Label(_icon->transform(), "", 28, TextAnchor::MiddleCenter, Color::black);
}

// Any status other than Connected is shown as offline, in red.
void NetworkNotification::Show(NetworkService::ConnectionType connectionStatus) {
  const bool connected = connectionStatus == NetworkService::ConnectionType::Connected;
  if (_background) _background->color = connected ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
  if (_label) _label->text = connected ? Tr("online") : Tr("offline");
  Show(70.0f);
}

void NetworkNotification::Show(float xDistance) {
  gameObject().SetActive(true);
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  // Two slides must not move the same rect at once. The start is then put back to x 200, so the
  // toast enters from outside even if it was already in view.
  UiTweens::Kill(*rect);
  rect->anchoredPosition = {200.0f, rect->anchoredPosition.y};
  UiTweens::AnchorPos(*rect, {xDistance, rect->anchoredPosition.y}, 0.5f).SetEase(Ease::OutBack);
}

// Starts from wherever the toast is now. The object stays active until the slide has ended, since
// switching it off sooner would cut the exit short.
void NetworkNotification::Hide() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  UiTweens::Kill(*rect);
  Ref<GameObject> self(&gameObject());
  UiTweens::AnchorPos(*rect, {200.0f, rect->anchoredPosition.y}, 0.5f).SetEase(Ease::InBack).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace Quenzo
