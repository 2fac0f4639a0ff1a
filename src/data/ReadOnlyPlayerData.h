/*
 * Describes the player data that the backend owns as nested records, each listing its JSON keys in
 * a Members() table. ReadOnlyPlayerData is the root: it holds the daily reward events, each event
 * holds its days, and each day holds one reward. A new field needs a row in its table to be
 * written or read.
 */
#pragma once
// The data only the backend may change, with the client's local copy.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TitleData.h"

namespace Quenzo::ClientServerShared {

struct PlayerDataDailyReward {
  // Null until a reward is set or read, so check it before use.
  std::shared_ptr<TitleDataReward> Reward;
  bool Claimed = false;
  bool Unlocked = false;
  // Having no date is distinct from any real date. Unlocked is a separate flag, and nothing here
  // keeps the two in step.
  std::optional<RecordDateTime> UnlockDate;
  static constexpr auto Members() {
    using T = PlayerDataDailyReward;
    return MemberTable(Field("Reward", &T::Reward), Field("Claimed", &T::Claimed), Field("Unlocked", &T::Unlocked),
                       Field("UnlockDate", &T::UnlockDate));
  }
};

struct PlayerDataDailyRewardEvent {
  Text DailyRewardEventID;
  RecordDateTime StartDate;
  // The order of the list is the order of the days, and entries are pointers, so copying an event
  // shares its days.
  std::vector<std::shared_ptr<PlayerDataDailyReward>> Days;
  bool Completed = false;
  bool Expired = false;
  static constexpr auto Members() {
    using T = PlayerDataDailyRewardEvent;
    return MemberTable(Field("DailyRewardEventID", &T::DailyRewardEventID), Field("StartDate", &T::StartDate),
                       Field("Days", &T::Days), Field("Completed", &T::Completed), Field("Expired", &T::Expired));
  }
};

struct ReadOnlyPlayerDataOneOffRewards {
  bool FacebookLoginReward = false;
  static constexpr auto Members() {
    return MemberTable(Field("FacebookLoginReward", &ReadOnlyPlayerDataOneOffRewards::FacebookLoginReward));
  }
};

class ReadOnlyPlayerData {
 public:
  Text TitleDataVersion;
  bool InitizedRemotely = false;
  std::vector<std::shared_ptr<PlayerDataDailyRewardEvent>> DailyRewardEvents;
  TextSet ClaimedMailGifts;
  // Allocated from the start, so a newly made record can be asked for FacebookLoginReward without
  // a null check.
  std::shared_ptr<ReadOnlyPlayerDataOneOffRewards> OneOffRewards = std::make_shared<ReadOnlyPlayerDataOneOffRewards>();

  // Indented, enumerations as names.
  std::string ConvertToJson() const;
  // Library reading rules; throws JsonReadError on bad text.
  static std::shared_ptr<ReadOnlyPlayerData> CreateFromJson(std::string_view text);

  static constexpr auto Members() {
    using T = ReadOnlyPlayerData;
    return MemberTable(Field("TitleDataVersion", &T::TitleDataVersion), Field("InitizedRemotely", &T::InitizedRemotely),
                       Field("DailyRewardEvents", &T::DailyRewardEvents),
                       Field("ClaimedMailGifts", &T::ClaimedMailGifts), Field("OneOffRewards", &T::OneOffRewards));
  }
};

}  // namespace Quenzo::ClientServerShared
