/*
 * Runs the daily reward event: starts one that the title data offers, counts a day streak against
 * midnights in UTC, and grants a day's reward when it is claimed. Init restores the streak and the
 * last unlock and then settles the event; without player data it leaves the service disabled, and
 * progress checks and claims do nothing. CheckForRewardProgress raises the streak or sets it back
 * to 0, and the streak decides which days CanClaimDay opens. Streak and unlock time are stored as
 * integers, while the event's own state is staged with the player's read-only data as JSON.
 */
#include "economy/DailyRewardsService.h"

#include <algorithm>
#include <chrono>

#include "config/AllResourcesConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "data/ClientPlayerInfo.h"
#include "data/TimeService.h"
#include "economy/EconomyConfig.h"
#include "economy/GrantCommit.h"
#include "economy/StoreService.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace ClientServerShared {

bool DailyRewardEventUtils::IsDailyRewardEventActive(const PlayerDataDailyRewardEvent& event) {
  return !event.Completed && !event.Expired;
}

// Returns the player's own entry, not a copy, so marks later set on it land in the player data
// that gets staged.
std::shared_ptr<PlayerDataDailyRewardEvent> DailyRewardEventUtils::GetPlayerActiveDailyRewardEvent(
    const ReadOnlyPlayerData* data) {
  if (!data) return nullptr;
  for (const auto& event : data->DailyRewardEvents)
    if (event && IsDailyRewardEventActive(*event)) return event;
  return nullptr;
}

bool DailyRewardEventUtils::IsPlayerInActiveDailyRewardEvent(const ReadOnlyPlayerData* data) {
  return GetPlayerActiveDailyRewardEvent(data) != nullptr;
}

std::shared_ptr<QTDDailyRewardEvent> DailyRewardEventUtils::GetNewAvailableDailyRewardEvent(
    const QuenzoTitleData* titleData, const ReadOnlyPlayerData* data) {
  if (!titleData || titleData->DailyRewardEvents.empty() || !data) return nullptr;
  // One event at a time: nothing new is offered while another is still running.
  if (IsPlayerInActiveDailyRewardEvent(data)) return nullptr;
  for (const auto& offered : titleData->DailyRewardEvents) {
    if (!offered) continue;
    // Completed and expired events stay in the player's list and count here, so an event with a
    // given ID can be started once.
    const bool had = std::any_of(data->DailyRewardEvents.begin(), data->DailyRewardEvents.end(),
                                 [&](const auto& e) { return e && e->DailyRewardEventID == offered->ID; });
    if (!had) return offered;
  }
  return nullptr;
}

bool DailyRewardEventUtils::IsNewDailyRewardEventAvailable(const QuenzoTitleData* titleData,
                                                           const ReadOnlyPlayerData* data) {
  return GetNewAvailableDailyRewardEvent(titleData, data) != nullptr;
}

bool DailyRewardEventUtils::StartNewDailyRewardEvent(const QuenzoTitleData* titleData, ReadOnlyPlayerData* data) {
  auto offered = GetNewAvailableDailyRewardEvent(titleData, data);
  if (!offered) return false;
  auto event = std::make_shared<PlayerDataDailyRewardEvent>();
  event->DailyRewardEventID = offered->ID;
  event->StartDate = RecordDateTime::Utc(std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now()));
  // The order of the offer is kept, because the index in this list is the day that a claim names.
  for (const auto& reward : offered->Days) {
    auto day = std::make_shared<PlayerDataDailyReward>();
    day->Reward = reward;
    event->Days.push_back(day);
  }
  data->DailyRewardEvents.push_back(event);
  return true;
}

}  // namespace ClientServerShared

using engine::Log;
using namespace ClientServerShared;

namespace {
constexpr std::string_view cStreakKey = DataStore::cConsecutiveDaysKey;
constexpr std::string_view cLastUnlockKey = DataStore::cLastUnlockTimeKey;

// Without a DataStore the value comes from PlayerPrefs, with -1 for a key that was never set.
// Callers treat a value below 0 as nothing stored. WriteInt picks its store in the same way, so
// the two must stay in step.
int ReadInt(std::string_view key) {
  if (auto* store = Service<DataStore>::Get()) return store->GetInt(key);
  return engine::PlayerPrefs::GetInt(std::string(key), -1);
}

void WriteInt(std::string_view key, int value) {
  if (auto* store = Service<DataStore>::Get())
    store->SetInt(key, value);
  else
    engine::PlayerPrefs::SetInt(std::string(key), value);
}

int64_t UnixSeconds(DateTime t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

DateTime FromUnixSeconds(int64_t s) { return DateTime(std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(s))); }
}  // namespace

DailyRewardsService::~DailyRewardsService() { OnDestroy(); }

void DailyRewardsService::Awake() {
  Service<DailyRewardsService>::Register(this);
  // A switch of the debug time can jump past an unlock, so progress is checked at once.
  TimeService::UsingTimeServiceDebugTime.Subscribe(*this, [this] { CheckForRewardProgress(); });
}

void DailyRewardsService::OnDestroy() { Service<DailyRewardsService>::Unregister(this); }

void DailyRewardsService::Init(ClientReadOnlyPlayerData* readOnly, std::shared_ptr<const QuenzoTitleData> titleData,
                               bool enabled) {
  _readOnly = readOnly;
  _titleData = std::move(titleData);
  // The later steps of Init use the player data without testing it again, so they depend on this
  // line and the return below it.
  _enabled = enabled && _readOnly && _readOnly->Data();
  if (!_enabled) return;
  _dayStreak = std::max(0, ReadInt(cStreakKey));
  // The streak goes on from the stored unlock, network or not: a launch alone never resets it.
  const int last = ReadInt(cLastUnlockKey);
  // With no unlock stored, the present moment counts as the last one, and the first reward opens
  // after the next midnight.
  if (last < 0) {
    SetNextUnlockTime();
  } else {
    _lastUnlockDateTime = FromUnixSeconds(last);
    // Just the deadline is worked out again. SetNextUnlockTime would replace the stored unlock
    // with the present time and so lose the days spent away.
    SetUnlockTimeToMidnight();
  }
  auto* data = _readOnly->Data().get();
  _activeEvent = DailyRewardEventUtils::GetPlayerActiveDailyRewardEvent(data);
  if (!_activeEvent) {
    Log::Info("NOT already in active DailyRewardsEvent");
    if (DailyRewardEventUtils::IsNewDailyRewardEventAvailable(_titleData.get(), data)) {
      Log::Info("New DailyReward Event is avalible to begin..");
      if (DailyRewardEventUtils::StartNewDailyRewardEvent(_titleData.get(), data)) {
        _activeEvent = DailyRewardEventUtils::GetPlayerActiveDailyRewardEvent(data);
        // Written with the next commit, not during the boot.
        StageReadOnlyData();
      }
      // A streak left from an earlier event would open days of the new one at once, so both the
      // streak and the clock start again.
      ResetRewards();
    }
  } else {
    Log::Info("Already is in an active DailyRewardEvent '" + _activeEvent->DailyRewardEventID.value_or("") + "'");
  }
  if (!_activeEvent) Log::Info("Player not in daily reward event, hiding the daily rewards button");
  // Expiry must come before progress: it applies at a streak of 0, and a progress check that
  // raised the streak to 1 first would let an overdue event escape it.
  CheckDailyRewardExpiry();
  CheckClaimedAmount();
  CheckForRewardProgress();
}

// Turns negative once the unlock time has passed, until a progress check moves it on.
TimeSpan DailyRewardsService::TimeUntilNextUnlock() const { return _nextUnlockDateTime - TimeService::TimeNow(); }

void DailyRewardsService::SetDayStreak(int streak) {
  _dayStreak = std::max(0, streak);
  WriteInt(cStreakKey, _dayStreak);
  // Raised after the new streak is stored, so listeners read the value that will be loaded next
  // time.
  DayStreakChanged.Invoke();
}

void DailyRewardsService::SetNextUnlockTime() {
  _lastUnlockDateTime = TimeService::TimeNow();
  // The clamp makes the cast to int fit and keeps the stored time at 0 or above, since a negative
  // number would read back as nothing stored.
  WriteInt(cLastUnlockKey, static_cast<int>(std::clamp<int64_t>(UnixSeconds(_lastUnlockDateTime), 0, INT32_MAX)));
  SetUnlockTimeToMidnight();
}

// An unlock at 23:50 on the 3rd makes the next one due ten minutes later, at 00:00 on the 4th; an
// unlock at 00:05 on the 3rd leads to that same moment.
void DailyRewardsService::SetUnlockTimeToMidnight() {
  // The start of the calendar day (UTC) after the last unlock.
  const auto day = std::chrono::floor<std::chrono::days>(_lastUnlockDateTime + std::chrono::days(1));
  _nextUnlockDateTime = std::chrono::time_point_cast<TimeSpan>(day);
}

void DailyRewardsService::ResetRewards() {
  // Moved before the streak, so listeners of DayStreakChanged already see the new unlock time.
  SetNextUnlockTime();
  SetDayStreak(0);
}

void DailyRewardsService::RewardUnlocked() {
  SetNextUnlockTime();
  SetDayStreak(_dayStreak + 1);
}

void DailyRewardsService::CheckForRewardProgress() {
  if (!_enabled) return;
  const DateTime now = TimeService::TimeNow();
  if (now <= _nextUnlockDateTime) return;
  // Whole days past the deadline. If it was 00:00 on the 4th, 18:00 on the 4th gives 0 and the
  // streak grows; 00:00 on the 5th gives 1 and the streak is lost.
  const auto late = std::chrono::floor<std::chrono::days>(now - _nextUnlockDateTime).count();
  if (late == 0) {
    Log::Info("Returned within the reward window, granting award.");
    RewardUnlocked();
  } else {
    Log::Info("Exceeded reward window by: " + std::to_string(late) + " days");
    ResetRewards();
  }
  // A reset has just brought the streak to 0, the one value at which the event may expire, so
  // expiry is checked again here.
  CheckDailyRewardExpiry();
}

void DailyRewardsService::OnNetworkServiceStatusChanged(bool connected) {
  if (!connected || !_enabled) return;
  // The stored unlock is read again on reconnecting, and the deadline follows it instead of the
  // one held in memory.
  const int last = ReadInt(cLastUnlockKey);
  if (last < 0) {
    SetNextUnlockTime();
    // No progress check is needed, as the deadline has just been set to the coming midnight.
    return;
  }
  _lastUnlockDateTime = FromUnixSeconds(last);
  SetUnlockTimeToMidnight();
  CheckForRewardProgress();
}

void DailyRewardsService::CheckDailyRewardExpiry() {
  // A running streak protects the event however long ago it began; expiry waits until the streak
  // is back at 0.
  if (!_activeEvent || _dayStreak != 0) return;
  if (TimeService::TimeNow() > _activeEvent->StartDate.ToUtc() + std::chrono::days(cExpiryDays)) {
    _activeEvent->Expired = true;
    Log::Info("[DailyRewardsService] The daily reward event '" + _activeEvent->DailyRewardEventID.value_or("") +
              "' has expired");
    StageReadOnlyData();
  }
}

void DailyRewardsService::CheckClaimedAmount() {
  // The test for an empty list matters because all_of is true for an empty range, which would
  // complete an event that has no days.
  if (!_activeEvent || _activeEvent->Days.empty()) return;
  // Every day counts, the first and a lone one included.
  const bool all = std::all_of(_activeEvent->Days.begin(), _activeEvent->Days.end(),
                               [](const auto& day) { return day && day->Claimed; });
  if (!all) return;
  _activeEvent->Completed = true;
  Log::Info("All rewards claimed: " + _activeEvent->DailyRewardEventID.value_or(""));
  StageReadOnlyData();
}

bool DailyRewardsService::CanClaimDay(int day) const {
  if (!_enabled || !_activeEvent || day < 0 || day >= static_cast<int>(_activeEvent->Days.size())) return false;
  const auto& entry = _activeEvent->Days[day];
  // Days count from 0, so a streak of 3 opens days 0, 1 and 2, up to the cMaxUnlockedDays limit.
  // Earlier days left unclaimed do not block later ones. The range check above must stay first, as
  // it guards the indexing.
  return entry && entry->Reward && !entry->Claimed && day < std::min(_dayStreak, cMaxUnlockedDays);
}

bool DailyRewardsService::ClaimRewardForDay(int day) {
  if (!CanClaimDay(day)) {
    Log::Error("[DailyRewardsService] Day " + std::to_string(day + 1) + " cannot be claimed now");
    return false;
  }
  auto* store = Service<StoreService>::Get();
  const auto& reward = *_activeEvent->Days[day]->Reward;
  std::shared_ptr<ResourceConfig> resource;
  auto* finder = ConfigFinder::Instance();
  auto* resources = finder ? finder->AllResourcesConfig() : nullptr;
  const EconomyConfig* catalogue = FindEconomyConfig();
  std::shared_ptr<StoreItemConfig> catalogueItem;
  // A reward resolves in one of three ways: a currency, a catalogue container, or a plain resource
  // looked up by its ID. The container test comes before the resource lookup, so an ID known to
  // both is granted as a container.
  if (reward.IsCurrency) {
    resource = StoreService::CurrencyResourceFor(reward.CurrencyType);
  } else if (reward.CatalogItemID && catalogue && catalogue->GetContainerConfig(*reward.CatalogItemID)) {
    // A catalogue container (a pinata) goes to the containers inventory.
    catalogueItem = std::make_shared<StoreItemConfig>();
    catalogueItem->StoreItemUniqueID = "daily-" + *reward.CatalogItemID;
    catalogueItem->StoreItemCategory = StoreItemCategory::Resource;
    catalogueItem->CatalogItemID = *reward.CatalogItemID;
    catalogueItem->CatalogItemQuantity = reward.Amount;
    catalogueItem->StoreItemTitle = catalogue->GetContainerConfig(*reward.CatalogItemID)->DisplayName;
    catalogueItem->StoreItemSprite = catalogue->GetContainerConfig(*reward.CatalogItemID)->Icon;
  } else if (resources && reward.CatalogItemID) {
    resource = resources->GetResourceFromID(*reward.CatalogItemID);
  }
  // Everything that can be refused is refused before the batch opens, so a failed claim leaves the
  // day unclaimed and it can be tried again.
  if (!store || (!resource && !catalogueItem) || reward.Amount < 1) {
    Log::Error("[DailyRewardsService] Day " + std::to_string(day + 1) + " has a reward this game cannot grant");
    return false;
  }
  {
    // The reward and its claim mark go down together.
    GrantCommits::Batch batch;
    if (catalogueItem)
      store->ProcessItem(*catalogueItem, true);
    else
      store->ProcessItem({resource, reward.Amount}, true);
    // The mark comes before CheckClaimedAmount, which counts it and may complete the event, and
    // both come before the staging, which writes the data as it stands at that moment.
    _activeEvent->Days[day]->Claimed = true;
    CheckClaimedAmount();
    StageReadOnlyData();
    GrantCommits::Request();
  }
  return true;
}

void DailyRewardsService::StageReadOnlyData() {
  if (!_readOnly || !_readOnly->Data()) return;
  _readOnly->Data()->TitleDataVersion = "development";
  // The whole record is turned into text on each call, so changes must be made before calling; a
  // later call replaces the earlier text.
  engine::PlayerPrefs::SetString(std::string(ClientReadOnlyPlayerData::cPrefsKey), _readOnly->Data()->ConvertToJson());
}

}  // namespace Quenzo
