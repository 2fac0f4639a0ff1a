#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/ui/Notification.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Quenzo {

// The short toast of the UI service: fades in, and with `autoDestroy` fades out after 3 s
// and removes itself.
class FeedbackNotification : public Notification {
 public:
  // Set on the object template.
  engine::Ref<engine::Text> _text;

  void Awake() override;
  void Show(const std::string& notificationText, bool autoDestroy);

 private:
  engine::Routine AutoDestroyRoutine();
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Quenzo
