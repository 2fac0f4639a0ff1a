/*
 * Passes the back press on to the linked chat, if any.
 */
#include "screens/social/HideChatMenu.h"

#include "screens/social/FriendChatViewModel.h"

namespace Quenzo {

void HideChatMenu::HideChatWindow() {
  if (auto* chat = _friendChatViewModel.Get()) chat->CloseChatPanel();
}

}  // namespace Quenzo
