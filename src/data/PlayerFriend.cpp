/*
 * Works out a friend's relation from the tags of the list entry, and the online state from the
 * time last seen. The last sign-in gives the first such time; later sightings replace it.
 */
#include "data/PlayerFriend.h"

#include <algorithm>
#include <chrono>

#include "data/TimeService.h"

namespace Quenzo {

DateTime PlayerFriend::FromUnixSeconds(int64_t seconds) {
  return DateTime(std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(seconds)));
}

PlayerFriend::PlayerFriend(FriendInfo info) : _friendInfo(std::move(info)) {
  _friendStatus = ProfileUtils::GetFriendStatus(_friendInfo);
  if (_friendInfo.Profile && _friendInfo.Profile->LastLogin) {
    const DateTime login = FromUnixSeconds(*_friendInfo.Profile->LastLogin);
    const DateTime now = TimeService::TimeNow();
    // Takes the sign-in only when it is the more recent of the two, that is, when less time has
    // passed since it.
    if (now - _lastSeenOnline > now - login) _lastSeenOnline = login;
  }
}

void PlayerFriend::SetOnlineNow() { _lastSeenOnline = TimeService::TimeNow(); }

bool PlayerFriend::OnlineNow() const {
  const auto elapsed = TimeService::TimeNow() - _lastSeenOnline;
  // The cast drops the seconds: 10 min 59 s counts as 10 and is still online, 11 min is not. A
  // last-seen time in the future gives a negative count and also reads as online.
  return std::chrono::duration_cast<std::chrono::minutes>(elapsed).count() <= MINS_UNTIL_OFFLINE;
}

std::string PlayerFriend::LastOnlineFormatted(const DateTimeUtils::Translate& translate) const {
  if (!_friendInfo.Profile || !_friendInfo.Profile->LastLogin) return "Unknown";
  const auto pretty = DateTimeUtils::GetPrettyDateLocalized(FromUnixSeconds(*_friendInfo.Profile->LastLogin),
                                                            TimeService::TimeNow(), translate);
  return "Seen: " + pretty.value_or("");
}

bool ProfileUtils::HasTitleIDTag(const PlayerProfileModel& profile) { return profile.Tags && !profile.Tags->empty(); }

std::string ProfileUtils::GetTitleAccountID(const PlayerProfileModel& profile) {
  if (!HasTitleIDTag(profile)) return {};
  std::string value = profile.Tags->front().TagValue;
  const std::string prefix = "title." + profile.TitleId + ".";
  // With TitleId "AB", "title.AB.77" becomes "77". The prefix is never empty, so each pass
  // shortens the value and the loop ends.
  for (auto at = value.find(prefix); at != std::string::npos; at = value.find(prefix)) value.erase(at, prefix.size());
  return value;
}

FriendStatus ProfileUtils::GetFriendStatus(const FriendInfo& info) {
  if (!info.Tags) return FriendStatus::Friend;
  const auto has = [&](const char* tag) {
    return std::find(info.Tags->begin(), info.Tags->end(), tag) != info.Tags->end();
  };
  // Tested first, so an entry with both tags is pending.
  if (has("pending")) return FriendStatus::Pending;
  if (has("unconfirmed")) return FriendStatus::Unconfirmed;
  return FriendStatus::Friend;
}

}  // namespace Quenzo
