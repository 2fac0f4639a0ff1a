/*
 * Slides a toast in and out by tweening its anchored position, each direction first killing the
 * tweens on that rect so that the two never pull against each other.
 */
#include "shell/ui/Notification.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/UiTweens.h"

namespace Quenzo {

void Notification::Show(float distance) {
  gameObject().SetActive(true);
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  UiTweens::Kill(*rect);
  rect->anchoredPosition = {0.0f, distance};
  UiTweens::AnchorPos(*rect, {0.0f, -distance}, 0.5f).SetEase(engine::Ease::OutBack);
}

void Notification::Hide() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) {
    gameObject().SetActive(false);
    return;
  }
  UiTweens::Kill(*rect);
  // The tween may outlive the toast, so the callback tests a Ref first.
  engine::Ref<engine::GameObject> self(&gameObject());
  UiTweens::AnchorPos(*rect, {0.0f, 70.0f}, 0.5f).SetEase(engine::Ease::InBack).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace Quenzo
