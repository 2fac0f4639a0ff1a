#pragma once
// The toast naming a player: a friend request was accepted.
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/Notification.h"

namespace Quenzo {

struct NotificationQueueItem;

class FriendAcceptedNotification : public Notification {
 public:
  // Lays the toast out under this object (a scene would hold it).
  void Build();
  void Show(const NotificationQueueItem& item);

  engine::Ref<engine::Text> _playerNameText;
};

}  // namespace Quenzo
