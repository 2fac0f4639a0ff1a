#pragma once
#include <memory>
#include <string>

#include "data/ReadOnlyPlayerData.h"
#include "data/TitleData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/DateTimeUtils.h"

namespace Quenzo {

class ClientReadOnlyPlayerData;

namespace ClientServerShared {
// Which daily reward event the player is in and which may start (one at a time).
class DailyRewardEventUtils {
 public:
  static bool IsDailyRewardEventActive(const PlayerDataDailyRewardEvent& event);
  static std::shared_ptr<PlayerDataDailyRewardEvent> GetPlayerActiveDailyRewardEvent(const ReadOnlyPlayerData* data);
  static bool IsPlayerInActiveDailyRewardEvent(const ReadOnlyPlayerData* data);
  static std::shared_ptr<QTDDailyRewardEvent> GetNewAvailableDailyRewardEvent(const QuenzoTitleData* titleData,
                                                                              const ReadOnlyPlayerData* data);
  static bool IsNewDailyRewardEventAvailable(const QuenzoTitleData* titleData, const ReadOnlyPlayerData* data);
  // Appends a player event made from the available one (now, device UTC); the caller saves.
  static bool StartNewDailyRewardEvent(const QuenzoTitleData* titleData, ReadOnlyPlayerData* data);
};
}  // namespace ClientServerShared

// The daily reward streak and its events, on the game clock (`TimeService::TimeNow`). A day
// unlocks in the calendar day (UTC) after the last unlock; coming back later resets the
// streak. Claimed days are granted through the store and saved with the claim mark.
class DailyRewardsService : public engine::Component {
 public:
  static constexpr int cMaxUnlockedDays = 10;
  static constexpr int cExpiryDays = 28;

  ~DailyRewardsService() override;
  void Awake() override;
  void OnDestroy() override;

  // The player's read-only data (which outlives the service) and the title data; with the
  // flag off nothing happens. Finds or starts the player's event and reads the streak.
  void Init(ClientReadOnlyPlayerData* readOnly, std::shared_ptr<const ClientServerShared::QuenzoTitleData> titleData,
            bool enabled);
  bool Enabled() const { return _enabled; }

  int DayStreak() const { return _dayStreak; }
  const std::shared_ptr<ClientServerShared::PlayerDataDailyRewardEvent>& ActiveDailyRewardEvent() const {
    return _activeEvent;
  }
  DateTime LastUnlock() const { return _lastUnlockDateTime; }
  DateTime NextUnlock() const { return _nextUnlockDateTime; }
  TimeSpan TimeUntilNextUnlock() const;

  // Unlocks a day inside the window, resets the streak after it; nothing before the next unlock.
  void CheckForRewardProgress();
  void OnNetworkServiceStatusChanged(bool connected);
  // Completes the active event once every day of it is claimed.
  void CheckClaimedAmount();
  // Whether the day (0-based) may be claimed now: unlocked by the streak and not claimed.
  bool CanClaimDay(int day) const;
  // Grants the day's reward and marks it claimed, in one write; false when it cannot be claimed.
  bool ClaimRewardForDay(int day);

  engine::Event<> DayStreakChanged;

 private:
  void SetDayStreak(int streak);
  void SetNextUnlockTime();
  void SetUnlockTimeToMidnight();
  void ResetRewards();
  void RewardUnlocked();
  void CheckDailyRewardExpiry();
  void StageReadOnlyData();

  ClientReadOnlyPlayerData* _readOnly = nullptr;
  std::shared_ptr<const ClientServerShared::QuenzoTitleData> _titleData;
  std::shared_ptr<ClientServerShared::PlayerDataDailyRewardEvent> _activeEvent;
  bool _enabled = false;
  int _dayStreak = 0;
  DateTime _lastUnlockDateTime = ClientServerShared::RecordDateTime::MinValue();
  DateTime _nextUnlockDateTime = ClientServerShared::RecordDateTime::MinValue();
};

}  // namespace Quenzo
