#pragma once
// The chat with one friend: the channel's last messages, newest at the bottom, each row
// named by its sender's profile, and the area the player types in.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class AvatarDisplay;
class ChatInputArea;
class ChatScroller;
class OnlineStatusUI;
class QuenzoProfile;

class FriendChatViewModel : public ViewModel {
 public:
  // The message list's height in canvas units.
  static constexpr float cChatHeight = 1060;

  void Awake() override;
  void Show(const std::string& channel, std::shared_ptr<QuenzoProfile> friendProfile, std::function<void()> onBack);
  void CloseChatPanel();

  const std::string& Channel() const { return _channelID; }
  ChatScroller* Scroller() const { return _chatScroller.Get(); }
  ChatInputArea* InputArea() const { return _chatInputArea.Get(); }
  AvatarDisplay* FriendAvatar() const { return _avatarDisplay.Get(); }

 private:
  engine::Ref<engine::Text> _friendDisplayName;
  engine::Ref<ChatScroller> _chatScroller;
  engine::Ref<ChatInputArea> _chatInputArea;
  engine::Ref<AvatarDisplay> _avatarDisplay;
  engine::Ref<OnlineStatusUI> _onlineStatus;
  std::string _channelID;
  std::shared_ptr<QuenzoProfile> _friend;
  std::function<void()> _onBackCallback;
  bool _initiated = false;
};

}  // namespace Quenzo
