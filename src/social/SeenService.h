#pragma once
// The counts behind the number badges: unread friend chat, unseen friend invites and
// unread mail. Counts live in memory; what was read is kept by the save records.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quenzo {

class SeenService : public engine::Component {
 public:
  enum class SeenType {
    None = 0,
    Social = 1,
    FriendsTab = 2,
    ClansTab = 3,
    FriendChatChannel = 4,
    ClanChatChannel = 5,
    FriendInvite = 6,
    FriendsChat = 7,
    Mail = 8
  };

  void Awake() override;
  void OnDestroy() override;

  int GetUnseenCountForType(SeenType type) const;
  void CalculateAllUnseen();
  void CalculateUnreadMail();
  void NewFriendChatMessage(const std::string& friendChannelID);
  void RefreshSeenFriendInvites();

  int UnreadFriendChatMessages() const { return _unreadFriendChatMessages; }
  int UnreadSocial() const { return _unreadFriendChatMessages + _unseenFriendInvites; }
  int UnreadFriendsTab() const { return UnreadSocial(); }
  int UnreadMail() const { return _unreadMail; }
  int UnseenFriendInvites() const { return _unseenFriendInvites; }

  engine::Event<> OnSeenUpdated;

 private:
  int _unreadFriendChatMessages = 0;
  int _unreadMail = 0;
  int _unseenFriendInvites = 0;
};

}  // namespace Quenzo
