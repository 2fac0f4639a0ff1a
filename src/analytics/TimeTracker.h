#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quenzo::Analytics {

// How the player uses the game over time: first start, sessions, days in a row and the
// total play time, kept in the preferences store. Play time counts real seconds (the
// game's time scale does not stretch it) and is stored at every read, at pause and at quit,
// so the last stretch of a run is kept. Registered while it lives.
class TimeTracker : public engine::Component {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr const char* cTotalSecondsPlayedKey = "Quenzo-TotalSecondsPlayed";
  static constexpr const char* cFirstAppLoadTimeKey = "Quenzo-FirstAppLoadTime";
  static constexpr const char* cLastAppLoadTimeKey = "Quenzo-LastAppLoadTime";
  static constexpr const char* cLastDayAppLoadTimeKey = "Quenzo-LastDayAppLoadTime";
  static constexpr const char* cSessionCountKey = "Quenzo-SessionCount";
  static constexpr const char* cConsecutiveDaysKey = "Quenzo-ConsecutiveDays";

  TimeTracker();
  ~TimeTracker() override;
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Init();
  void StartSession();
  void CalculateConsecutiveDays();
  Clock::time_point GetCurrentTime() const;
  long long GetSecondsSinceInstall() const;
  // Also stores the total.
  int GetTotalSecondsPlayed();
  int GetDaysSinceInstall() const;
  int GetSessionCount() const { return _sessionCount; }
  int GetConsecutiveDaysPlayed() const { return _consecutiveDays; }
  bool SessionStarted() const { return _sessionStarted; }

  // Adds real seconds of play (the frame's unscaled time).
  void AddPlayTime(float seconds) { _totalSecondsPlayed += seconds; }
  // Tests set their own clock.
  void SetClock(std::function<Clock::time_point()> clock) { _clock = std::move(clock); }
  // While this holds (the game's first boot is loading) the session waits and nothing is
  // stored, so the boot writes no record of its own into the player's store.
  void SetHoldWhile(std::function<bool()> hold) { _hold = std::move(hold); }

  // The round-trip text of a time: local time with seven fractional digits and the offset.
  static std::string FormatTime(Clock::time_point time);
  // False when the text is not in that form.
  static bool ParseTime(const std::string& text, Clock::time_point& time);

  engine::Event<> OnNewSession;

 private:
  bool ReadTime(const char* key, Clock::time_point& time) const;
  void StoreTime(const char* key, Clock::time_point time) const;

  bool Held() const { return _hold && _hold(); }
  engine::Routine StartWhenReleasedRoutine();

  std::function<Clock::time_point()> _clock;
  std::function<bool()> _hold;
  Clock::time_point _now{}, _firstAppLoadTime{}, _lastAppLoadTime{}, _lastDayAppLoadTime{};
  double _totalSecondsPlayed = 0;
  int _consecutiveDays = 0;
  int _sessionCount = 0;
  bool _sessionStarted = false;
};

}  // namespace Quenzo::Analytics
