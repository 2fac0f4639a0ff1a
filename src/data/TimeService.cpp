/*
 * Keeps one clock for the game and works out the first-install time at start-up. TimeNow is the
 * single source of "now": it returns the system time, or the static debug time once a skip or
 * SetDebugTime has switched it on, so day counts, session times and the time left today all follow
 * a skip. Start settles the install time, which DaysSinceInstall relies on, and seeds the debug
 * time that the skips add to.
 */
#include "data/TimeService.h"

#include <charconv>
#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
// Rounds down, so half a second before 1970 gives -1 rather than 0.
int64_t UnixSeconds(DateTime t) {
  return std::chrono::floor<std::chrono::seconds>(t - TimeService::EpochTime()).count();
}
}  // namespace

DateTime TimeService::EpochTime() { return DateTime(TimeSpan(0)); }

void TimeService::Awake() { Service<TimeService>::Register(this, false); }

void TimeService::OnDestroy() { Service<TimeService>::Unregister(this, true); }

// A world torn down without destroying its objects one by one leaves no stale clock behind.
TimeService::~TimeService() { Service<TimeService>::Unregister(this); }

void TimeService::Start() {
  // May be null; both uses below check for it.
  _dataStore = Service<DataStore>::Get();
  const std::string stored64 = engine::PlayerPrefs::GetString(std::string(cFirstInstall64Key));
  int64_t seconds = -1;
  if (!stored64.empty()) {
    auto [p, ec] = std::from_chars(stored64.data(), stored64.data() + stored64.size(), seconds);
    // The whole text must be a number: "12x" parses as 12 but stops before the end, so it is
    // refused. The reset to -1 below then drops that partial 12.
    if (ec != std::errc() || p != stored64.data() + stored64.size() || seconds < 0) {
      engine::Log::Error("[TimeService] Stored first-install time '" + stored64 + "' is not a time; using now");
      seconds = -1;
    }
  } else if (_dataStore) {
    // Consulted only when the 64-bit key gives no text; a negative value counts as no install
    // time.
    const int old = _dataStore->GetInt(DataStore::cFirstInstallDateTimeKey);
    if (old >= 0) seconds = old;
  }
  if (seconds < 0) {
    _firstInstallDateTime = TimeNow();
    seconds = UnixSeconds(_firstInstallDateTime);
    // The old key keeps its meaning for as long as the value fits it.
    if (_dataStore && seconds <= INT32_MAX)
      _dataStore->SetInt(DataStore::cFirstInstallDateTimeKey, static_cast<int>(seconds));
  } else {
    _firstInstallDateTime = EpochTime() + std::chrono::seconds(seconds);
  }
  // Written on each start, which also carries a time found under the old key over to the new one.
  engine::PlayerPrefs::SetString(std::string(cFirstInstall64Key), std::to_string(seconds));
  // Without this seed the first skip would count from MinValue instead of from a real date.
  _debugTime = TimeNow();
}

void TimeService::OnApplicationFocus(bool focused) {
  const DateTime now = TimeNow();
  const std::string text = ClientServerShared::RecordDateTime::Utc(now).ToIso();
  if (focused) {
    TimeAtResumeGameSession = now;
    engine::Log::Info("[TimeService] TimeAtResumeGameSession: " + text);
  } else {
    TimeAtEndGameSession = now;
    engine::Log::Info("[TimeService] TimeAtEndGameSession: " + text);
  }
}

DateTime TimeService::TimeNow() {
  if (_usingDebugTime) return _debugTime;
  return std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
}

// Counts full 24-hour spans and cuts toward zero: 47 hours is 1 day, and one hour backwards is 0.
int TimeService::WholeDaysBetween(DateTime from, DateTime to) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(to - from).count());
}

int TimeService::DaysSinceEpoch() const { return WholeDaysBetween(EpochTime(), TimeNow()); }

// Not calendar days: after an install at 23:00, 01:00 the next night still gives 0.
int TimeService::DaysSinceInstall() const { return WholeDaysBetween(_firstInstallDateTime, TimeNow()); }

// Days end at midnight UTC: at 22:30 this is 1 h 30 min, and exactly at midnight it is a full 24
// hours, never zero.
TimeSpan TimeService::TimeRemainingForCurrentDay() {
  const DateTime now = TimeNow();
  const DateTime nextDay = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
  return nextDay - now;
}

ClientServerShared::RecordDateTime TimeService::UnixTimeToDateTime(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  // The offset in force at that instant, daylight saving included; 19800 seconds east of UTC
  // become 330 minutes.
  const int offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
  ClientServerShared::RecordDateTime r;
  // Value holds the local wall-clock reading, so it must be read together with OffsetMinutes and
  // not as a UTC instant.
  r.Value = EpochTime() + std::chrono::seconds(seconds) + std::chrono::minutes(offsetMinutes);
  r.Kind = ClientServerShared::DateTimeKind::Local;
  r.OffsetMinutes = offsetMinutes;
  return r;
}

void TimeService::SkipForwardDay(int days) {
  _debugTime += std::chrono::days(days);
  // Set before the event, so listeners that ask TimeNow already get the moved time. Repeated skips
  // add up.
  _usingDebugTime = true;
  UsingTimeServiceDebugTime.Invoke();
}

void TimeService::SkipForwardHour(int hours) {
  _debugTime += std::chrono::hours(hours);
  _usingDebugTime = true;
  UsingTimeServiceDebugTime.Invoke();
}

void TimeService::ResetDebugTime() {
  _usingDebugTime = false;
  _debugTime = ClientServerShared::RecordDateTime::MinValue();
}

void TimeService::SetDebugTime(DateTime now) {
  _debugTime = now;
  _usingDebugTime = true;
}

}  // namespace Quenzo
