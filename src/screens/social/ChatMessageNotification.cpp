/*
 * Fills a two-line toast from a queued chat message, the sender's name first and the text second,
 * each cut to its own limit; Build must run before Show, which skips a line that does not exist.
 */
#include "screens/social/ChatMessageNotification.h"

#include "data/QuenzoProfile.h"
#include "screens/social/NotificationService.h"
#include "screens/social/SocialToastLayout.h"
#include "shell/ui/Localization.h"

namespace Quenzo {

void ChatMessageNotification::Build() {
  _mainText = SocialToastLayout::Build(*this, 2);
  _messageText = SocialToastLayout::SecondLine(*this);
}

void ChatMessageNotification::Show(const NotificationQueueItem& item) {
  const std::string name = item.SenderProfileModel ? item.SenderProfileModel->DisplayName() : "";
  if (_mainText) _mainText->text = NotificationService::Cut(name, NotificationService::cNameCut);
  if (_messageText) _messageText->text = NotificationService::Cut(item.Message, NotificationService::cMessageCut);
  Notification::Show(70.0f);
}

}  // namespace Quenzo
