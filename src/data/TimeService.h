#pragma once
#include <cstdint>
#include <string_view>

#include "data/JsonValues.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/DateTimeUtils.h"

namespace Quenzo {

class DataStore;

// The game's clock: real UTC time until a developer option moves it forward, then that
// debug time for the rest of the run. Also keeps the first-install time.
class TimeService : public engine::Component {
 public:
  // The first-install instant as 64-bit Unix seconds, so it survives 2038. The old 32-bit
  // value under "firstinstalldatetime" is still read when this key is missing.
  static constexpr std::string_view cFirstInstall64Key = "firstinstalldatetime64";

  ~TimeService() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The engine reports a lost and a regained focus as a pause and a resume.
  void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }
  void OnApplicationFocus(bool focused);

  static DateTime TimeNow();
  int DaysSinceEpoch() const;
  int DaysSinceInstall() const;
  DateTime FirstInstallDateTime() const { return _firstInstallDateTime; }
  static TimeSpan TimeRemainingForCurrentDay();
  // Unix seconds to the device's local time.
  static ClientServerShared::RecordDateTime UnixTimeToDateTime(int64_t seconds);
  static DateTime EpochTime();

  void SkipForwardDay(int days);
  void SkipForwardHour(int hours);

  inline static engine::Event<> UsingTimeServiceDebugTime;
  inline static DateTime TimeAtResumeGameSession = ClientServerShared::RecordDateTime::MinValue();
  inline static DateTime TimeAtEndGameSession = ClientServerShared::RecordDateTime::MinValue();

  // Tests: back to real time.
  static void ResetDebugTime();
  // Tests: freeze the clock at `now` as a developer skip would.
  static void SetDebugTime(DateTime now);

 private:
  static int WholeDaysBetween(DateTime from, DateTime to);

  DateTime _firstInstallDateTime = ClientServerShared::RecordDateTime::MinValue();
  DataStore* _dataStore = nullptr;
  inline static bool _usingDebugTime = false;
  inline static DateTime _debugTime = ClientServerShared::RecordDateTime::MinValue();
};

}  // namespace Quenzo
