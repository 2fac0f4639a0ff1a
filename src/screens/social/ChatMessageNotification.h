#pragma once
// The toast of a chat message: who wrote and the first words.
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/Notification.h"

namespace Quenzo {

struct NotificationQueueItem;

class ChatMessageNotification : public Notification {
 public:
  // Lays the toast out under this object (a scene would hold it).
  void Build();
  void Show(const NotificationQueueItem& item);

  engine::Ref<engine::Text> _mainText;
  engine::Ref<engine::Text> _messageText;
};

}  // namespace Quenzo
