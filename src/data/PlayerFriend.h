#pragma once
// The friend relation of one profile: the friends-list entry, its state and when the
// friend was last known to be online.
#include <string>

#include "data/JsonValues.h"
#include "data/SocialRecords.h"
#include "foundation/DateTimeUtils.h"

namespace Quenzo {

enum class FriendStatus { Friend = 0, Pending = 1, Unconfirmed = 2 };

class PlayerFriend {
 public:
  // Minutes (counted whole) a friend stays online after being seen.
  static constexpr int MINS_UNTIL_OFFLINE = 10;

  explicit PlayerFriend(FriendInfo info);

  void UpdateFriendStatus(FriendStatus status) { _friendStatus = status; }
  void SetOnlineNow();
  void UpdateLastSeenTime(DateTime time) { _lastSeenOnline = time; }
  // "Seen: {0}" from the entry's last sign-in, or "Unknown" without one.
  std::string LastOnlineFormatted(const DateTimeUtils::Translate& translate) const;

  bool OnlineNow() const;
  DateTime LastSeenOnline() const { return _lastSeenOnline; }
  const FriendInfo& Info() const { return _friendInfo; }
  FriendStatus Status() const { return _friendStatus; }
  bool IsReferedByPlayer() const { return _isReferedByPlayer; }

  static DateTime FromUnixSeconds(int64_t seconds);

 private:
  DateTime _lastSeenOnline = ClientServerShared::RecordDateTime::MinValue();
  FriendInfo _friendInfo;
  FriendStatus _friendStatus = FriendStatus::Unconfirmed;
  bool _isReferedByPlayer = false;
};

// Reads the relation and the title player id out of friends-list entries.
class ProfileUtils {
 public:
  static bool HasTitleIDTag(const PlayerProfileModel& profile);
  // The first tag's value without "title.{TitleId}."; empty without a tag.
  static std::string GetTitleAccountID(const PlayerProfileModel& profile);
  static FriendStatus GetFriendStatus(const FriendInfo& info);
};

}  // namespace Quenzo
