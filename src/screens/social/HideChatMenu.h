#pragma once
// The friend chat's back button: back to where the chat was opened from.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quenzo {

class FriendChatViewModel;

class HideChatMenu : public engine::Component {
 public:
  void SetFriendChatViewModel(FriendChatViewModel* chat) { _friendChatViewModel = chat; }
  void HideChatWindow();

 private:
  engine::Ref<FriendChatViewModel> _friendChatViewModel;
};

}  // namespace Quenzo
