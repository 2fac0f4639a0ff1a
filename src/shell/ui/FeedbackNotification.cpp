/*
 * Shows a toast that fades in over one second and can remove itself. The three-second wait starts
 * together with the fade-in, so the text stands at full strength for about two seconds before the
 * one-second fade-out, after which the object is destroyed.
 */
#include "shell/ui/FeedbackNotification.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/UiTweens.h"

namespace Quenzo {

void FeedbackNotification::Awake() { _canvasGroup = GetComponent<engine::CanvasGroup>(); }

void FeedbackNotification::Show(const std::string& notificationText, bool autoDestroy) {
  if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
  if (_canvasGroup) {
    _canvasGroup->alpha = 0.0f;
    UiTweens::Fade(*_canvasGroup, 1.0f, 1.0f);
  }
  if (_text) _text->text = notificationText;
  Notification::Show(35.0f);
  if (autoDestroy) StartRoutine(AutoDestroyRoutine());
}

engine::Routine FeedbackNotification::AutoDestroyRoutine() {
  co_await engine::WaitForSeconds(3.0f);
  engine::Ref<engine::GameObject> self(&gameObject());
  if (!_canvasGroup) {
    engine::Destroy(self.Get());
    co_return;
  }
  // The callback checks its reference, as the object may be gone before the fade ends.
  UiTweens::Fade(*_canvasGroup, 0.0f, 1.0f).OnComplete([self] {
    if (self) engine::Destroy(self.Get());
  });
}

}  // namespace Quenzo
