/*
 * Fills a toast whose second line is fixed when it is built, while Show puts in the sender's name
 * for each queued item.
 */
#include "screens/social/FriendAcceptedNotification.h"

#include "data/QuenzoProfile.h"
#include "screens/social/NotificationService.h"
#include "screens/social/SocialToastLayout.h"
#include "shell/ui/Localization.h"

namespace Quenzo {

void FriendAcceptedNotification::Build() {
  _playerNameText = SocialToastLayout::Build(*this, 2);
  SocialToastLayout::SecondLine(*this)->text = Tr("toast-friend-accepted");
}

void FriendAcceptedNotification::Show(const NotificationQueueItem& item) {
  // An item without a sender profile gives an empty name, and the toast still shows.
  const std::string name = item.SenderProfileModel ? item.SenderProfileModel->DisplayName() : "";
  if (_playerNameText) _playerNameText->text = NotificationService::Cut(name, NotificationService::cNameCut);
  Notification::Show(70.0f);
}

}  // namespace Quenzo
