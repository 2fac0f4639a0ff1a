/*
 * Keeps the counts behind the unseen markers and raises OnSeenUpdated whenever one is recalculated
 * or raised. Mail and friend invites are counted afresh from the player's data, while friend chat
 * messages are added up one at a time as they are reported.
 */
#include "social/SeenService.h"

#include <string>

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/TitleData.h"
#include "foundation/Service.h"
#include "social/ClientPlayerFriends.h"
#include "social/SharedMailUtils.h"

namespace Quenzo {

void SeenService::Awake() { Service<SeenService>::Register(this, true); }

void SeenService::OnDestroy() { Service<SeenService>::Unregister(this, true); }

int SeenService::GetUnseenCountForType(SeenType type) const {
  // Social and FriendsTab share one combined figure; a type without a counter reads as 0.
  switch (type) {
    case SeenType::Social:
    case SeenType::FriendsTab:
      return UnreadSocial();
    case SeenType::FriendInvite:
      return _unseenFriendInvites;
    case SeenType::FriendsChat:
      return _unreadFriendChatMessages;
    case SeenType::Mail:
      return _unreadMail;
    default:
      return 0;
  }
}

void SeenService::CalculateAllUnseen() { CalculateUnreadMail(); }

void SeenService::CalculateUnreadMail() {
  auto* profiles = Service<ProfileService>::Get();
  auto* info = profiles ? profiles->ClientPlayerInfo() : nullptr;
  auto* data = info ? info->ClientPlayerData() : nullptr;
  const auto& general = data ? data->PlayerGeneralData() : nullptr;
  // Either record may be missing, in which case a null pointer is passed on to GetUnreadMail.
  _unreadMail = static_cast<int>(
      ClientServerShared::SharedMailUtils::GetUnreadMail(TitleDataService::QuenzoTitleData().get(), general.get())
          .size());
  OnSeenUpdated.Invoke();
}

// The channel is ignored, so the count covers all friends together: two messages from one friend
// add 2.
void SeenService::NewFriendChatMessage(const std::string& /*friendChannelID*/) {
  ++_unreadFriendChatMessages;
  OnSeenUpdated.Invoke();
}

void SeenService::RefreshSeenFriendInvites() {
  auto* profiles = Service<ProfileService>::Get();
  auto* friends = profiles ? profiles->ClientPlayerFriends() : nullptr;
  // Set from the current total, not added to, so repeated calls do not inflate it; without a
  // friends list it falls to 0.
  _unseenFriendInvites = friends ? friends->UnconfirmedFriendCount() : 0;
  OnSeenUpdated.Invoke();
}

}  // namespace Quenzo
