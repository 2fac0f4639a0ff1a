/*
 * Tracks install time, play time, session count and consecutive days, and keeps them in the
 * preferences. Start loads what is stored without writing, then a routine waits until the tracker
 * is no longer held before it opens the session, which is where missing times are first stored.
 * Coming back from a pause runs the same session step, so it may run many times in one process.
 * Times are stored as local text with a UTC offset, and text that does not parse is treated as
 * missing.
 */
#include "analytics/TimeTracker.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "foundation/Service.h"

namespace Quenzo::Analytics {

using engine::PlayerPrefs;
using namespace std::chrono;

TimeTracker::TimeTracker() : _clock([] { return Clock::now(); }) {}

TimeTracker::~TimeTracker() { OnDestroy(); }

void TimeTracker::Awake() { Service<TimeTracker>::Register(this); }

void TimeTracker::OnDestroy() { Service<TimeTracker>::Unregister(this); }

void TimeTracker::Start() {
  engine::Log::Info("Time set to " + FormatTime(GetCurrentTime()));
  Init();
  // A resume may already have opened the session. The routine tests the flag again after its wait
  // for the same reason.
  if (!_sessionStarted) StartRoutine(StartWhenReleasedRoutine());
}

engine::Routine TimeTracker::StartWhenReleasedRoutine() {
  // One frame first: the boot that holds the session is told of it in this frame.
  co_await engine::NextFrame();
  while (Held()) co_await engine::NextFrame();
  if (!_sessionStarted) StartSession();
}

void TimeTracker::Init() {
  _totalSecondsPlayed = PlayerPrefs::GetInt(cTotalSecondsPlayedKey, 0);
  // The boot's events come before the session starts: they count from the stored install, or
  // from now on a first run (stored when the session starts), not from the clock's epoch.
  _now = GetCurrentTime();
  // Parses directly instead of through ReadTime, so a bad text gives no warning yet and nothing is
  // written; StartSession does both later.
  if (!PlayerPrefs::HasKey(cFirstAppLoadTimeKey) ||
      !ParseTime(PlayerPrefs::GetString(cFirstAppLoadTimeKey), _firstAppLoadTime))
    _firstAppLoadTime = _now;
}

void TimeTracker::Update() { AddPlayTime(engine::Time::unscaledDeltaTime()); }

void TimeTracker::OnApplicationPause(bool paused) {
  // While held, a pause stores nothing and a resume opens no session.
  if (Held()) return;
  if (paused) {
    _lastAppLoadTime = _now;
    StoreTime(cLastDayAppLoadTimeKey, _now);
    // Called for its side effect of storing the total, not for its result.
    GetTotalSecondsPlayed();
  } else {
    StartSession();
  }
}

void TimeTracker::OnApplicationQuit() {
  // Before a session has started there is nothing to save, and the stored total is left alone.
  if (_sessionStarted) GetTotalSecondsPlayed();
}

TimeTracker::Clock::time_point TimeTracker::GetCurrentTime() const { return _clock(); }

long long TimeTracker::GetSecondsSinceInstall() const {
  return duration_cast<seconds>(GetCurrentTime() - _firstAppLoadTime).count();
}

// Drops the fraction from the result and the stored value but keeps it in the member: 125.9 gives
// 125, and counting goes on from 125.9. While held, the total is returned without being stored.
int TimeTracker::GetTotalSecondsPlayed() {
  const int whole = static_cast<int>(std::trunc(_totalSecondsPlayed));
  if (!Held()) PlayerPrefs::SetInt(cTotalSecondsPlayedKey, whole);
  return whole;
}

// Counts whole spans of 24 hours up to `_now`, not calendar dates: 47 h 59 min is cut to 47 hours
// and gives 1 day, 49 hours give 2. The absolute value keeps the result from going negative when
// the clock was set back.
int TimeTracker::GetDaysSinceInstall() const {
  return static_cast<int>(std::abs(duration_cast<hours>(_now - _firstAppLoadTime).count()) / 24);
}

void TimeTracker::StartSession() {
  _sessionStarted = true;
  _now = GetCurrentTime();
  if (!ReadTime(cFirstAppLoadTimeKey, _firstAppLoadTime)) {
    _firstAppLoadTime = _now;
    StoreTime(cFirstAppLoadTimeKey, _now);
  }
  // The old value must be read before the next line overwrites it, since the 30-minute test below
  // measures from it.
  if (!ReadTime(cLastAppLoadTimeKey, _lastAppLoadTime)) _lastAppLoadTime = _now;
  StoreTime(cLastAppLoadTimeKey, _now);
  if (!ReadTime(cLastDayAppLoadTimeKey, _lastDayAppLoadTime)) {
    _lastDayAppLoadTime = _now;
    StoreTime(cLastDayAppLoadTimeKey, _now);
  }
  const int stored = PlayerPrefs::GetInt(cSessionCountKey, 0);
  if (stored < 1) {
    _sessionCount = 1;
    PlayerPrefs::SetInt(cSessionCountKey, 1);
    // Raised after the new count is set and stored, so listeners read the new number. With a
    // stored count of 4, a previous time 45 minutes old gives 5 and the event, while one 10
    // minutes old leaves 4 and raises nothing.
    OnNewSession.Invoke();
  } else if (_now - _lastAppLoadTime >= minutes(30)) {
    _sessionCount = stored + 1;
    PlayerPrefs::SetInt(cSessionCountKey, _sessionCount);
    OnNewSession.Invoke();
    _lastAppLoadTime = _now;
    StoreTime(cLastDayAppLoadTimeKey, _now);
  } else {
    _sessionCount = stored;
  }
  CalculateConsecutiveDays();
}

// Measures from the day time held in memory, in spans of 24 hours. With 3 days stored, a gap of 30
// hours is 1 span and gives 4, 50 hours are 2 spans and reset the run to 0, and under 24 hours
// nothing is changed or written.
void TimeTracker::CalculateConsecutiveDays() {
  _consecutiveDays = PlayerPrefs::GetInt(cConsecutiveDaysKey, 0);
  const long long days = std::abs(duration_cast<hours>(_now - _lastDayAppLoadTime).count()) / 24;
  if (days == 0) return;
  _consecutiveDays = days == 1 ? _consecutiveDays + 1 : 0;
  PlayerPrefs::SetInt(cConsecutiveDaysKey, _consecutiveDays);
  _lastDayAppLoadTime = _now;
  StoreTime(cLastDayAppLoadTimeKey, _now);
}

// On false, `time` is left untouched, so the caller has to supply a value itself.
bool TimeTracker::ReadTime(const char* key, Clock::time_point& time) const {
  if (!PlayerPrefs::HasKey(key)) return false;
  const std::string text = PlayerPrefs::GetString(key, "null");
  if (ParseTime(text, time)) return true;
  // Not written by this tracker: taken as missing, and written anew by the caller.
  engine::Log::Warning(
      fmt::format("[TimeTracker] The stored time '{}' under {} does not read; it is reset", text, key));
  return false;
}

void TimeTracker::StoreTime(const char* key, Clock::time_point time) const {
  PlayerPrefs::SetString(key, FormatTime(time));
}

std::string TimeTracker::FormatTime(Clock::time_point time) {
  const auto since = time.time_since_epoch();
  // Rounds down instead of toward zero, so the fraction is never negative, even for a time before
  // the epoch.
  const auto whole = floor<seconds>(since);
  // Units of 100 ns fill the seven digits: 0.25 s is 250,000,000 ns, so 2,500,000 and ".2500000".
  const long long ticks = duration_cast<nanoseconds>(since - whole).count() / 100;
  const std::time_t t = static_cast<std::time_t>(whole.count());
  std::tm local{};
  localtime_r(&t, &local);
  const long offset = local.tm_gmtoff;
  // The sign is written separately, so the minutes are taken from the absolute offset: -12600 s is
  // 210 minutes and prints as "-03:30".
  const long offsetMinutes = std::labs(offset) / 60;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, ticks, offset < 0 ? '-' : '+',
                     offsetMinutes / 60, offsetMinutes % 60);
}

// Accepts only the layout FormatTime writes, and sets `time` only on success.
bool TimeTracker::ParseTime(const std::string& text, Clock::time_point& time) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, offH = 0, offM = 0;
  char fraction[8] = {};
  char sign = 0;
  int consumed = 0;
  // All ten fields must be read and the match must end at the end of the text. `%n` is not counted
  // among the ten; it gives the length that rules out trailing characters.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%7[0-9]%c%2d:%2d%n", &year, &month, &day, &hour, &minute,
                  &second, fraction, &sign, &offH, &offM, &consumed) != 10 ||
      consumed != static_cast<int>(text.size()) || std::char_traits<char>::length(fraction) != 7 ||
      (sign != '+' && sign != '-'))
    return false;
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  // Reads the fields as if they were UTC, whatever zone the device is in now; the offset from the
  // text then corrects them. 02:00 with +02:00 is 7200 s too late, so subtracting gives 00:00 UTC.
  const std::time_t asUtc = timegm(&fields);
  const long offset = (offH * 3600L + offM * 60L) * (sign == '-' ? -1 : 1);
  time = Clock::time_point(seconds(asUtc - offset)) +
         duration_cast<Clock::duration>(nanoseconds(std::stoll(fraction) * 100));
  return true;
}

}  // namespace Quenzo::Analytics
