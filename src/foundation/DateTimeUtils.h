#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quenzo {

// Durations and UTC moments of the game, in 100 ns ticks.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

class DateTimeUtils {
 public:
  // Looks up a localisation term ("days-ago") and gives its text, which may hold "{0}".
  using Translate = std::function<std::string(std::string_view term)>;

  // How long ago `date` was, as seen from `now` (the game clock), in localised words.
  // None for a date a full day or more in the future.
  static std::optional<std::string> GetPrettyDateLocalized(DateTime date, DateTime now, const Translate& translate);

  // Plain English duration: "0.50 seconds", "12 seconds", "5 minutes", "3 hours and 4
  // minutes", "2 days and 1 hours".
  static std::string GetPrettyTimeSpan(TimeSpan span);
};

}  // namespace Quenzo
