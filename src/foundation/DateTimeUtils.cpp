#include "foundation/DateTimeUtils.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"

namespace Quenzo {

namespace {

constexpr int64_t cTicksPerSecond = 10'000'000;
constexpr int64_t cTicksPerMinute = 60 * cTicksPerSecond;
constexpr int64_t cTicksPerHour = 60 * cTicksPerMinute;
constexpr int64_t cTicksPerDay = 24 * cTicksPerHour;

// A term's text is content: one that cannot be used as a format is shown as it stands.
template <class Arg>
std::string FormatTerm(const DateTimeUtils::Translate& translate, std::string_view term, Arg arg) {
  std::string text = translate(term);
  try {
    return fmt::format(fmt::runtime(text), arg);
  } catch (const fmt::format_error&) {
    engine::Log::Error(fmt::format("[DateTimeUtils] The text of '{0}' is not a format: {1}", term, text));
    return text;
  }
}

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

}  // namespace

std::optional<std::string> DateTimeUtils::GetPrettyDateLocalized(DateTime date, DateTime now,
                                                                 const Translate& translate) {
  const int64_t ticks = (now - date).count();
  // Both truncated toward zero, so a moment less than a day ahead counts as day 0.
  const int64_t days = ticks / cTicksPerDay;
  const int64_t seconds = ticks / cTicksPerSecond;

  if (days < 0) return std::nullopt;
  if (days == 1) return translate("yesterday");
  if (days >= 2 && days <= 6) return FormatTerm(translate, "days-ago", static_cast<int>(days));
  if (days >= 7 && days <= 365) return FormatTerm(translate, "weeks-ago", std::ceil(static_cast<double>(days) / 7.0));
  if (days >= 366) return FormatTerm(translate, "years-ago", std::ceil(static_cast<double>(days) / 365.0));

  if (seconds < 60) return translate("just-now");
  if (seconds < 120) return translate("one-minute-ago");
  if (seconds < 3600) return FormatTerm(translate, "minutes-ago", std::floor(static_cast<double>(seconds) / 60.0));
  if (seconds < 7200) return translate("one-hour-ago");
  return FormatTerm(translate, "hours-ago", std::floor(static_cast<double>(seconds) / 3600.0));
}

std::string DateTimeUtils::GetPrettyTimeSpan(TimeSpan span) {
  const int64_t ticks = span.count();
  // Components as a duration format shows them: without sign.
  const int64_t magnitude = Abs(ticks);
  const int64_t dayPart = magnitude / cTicksPerDay;
  const int64_t hourPart = magnitude / cTicksPerHour % 24;
  const int64_t minutePart = magnitude / cTicksPerMinute % 60;
  const int64_t secondPart = magnitude / cTicksPerSecond % 60;
  const int64_t hundredths = magnitude % cTicksPerSecond / (cTicksPerSecond / 100);

  if (ticks <= cTicksPerSecond) return fmt::format("{0}.{1:02} seconds", secondPart, hundredths);
  // A span of exactly one minute, hour or day moves on to the next, larger form, whose
  // components can show it ("1 minutes", not "0 seconds").
  if (ticks < cTicksPerMinute) return fmt::format("{0} seconds", secondPart);
  if (ticks < cTicksPerHour) return fmt::format("{0} minutes", minutePart);
  if (ticks < cTicksPerDay) return fmt::format("{0} hours and {1} minutes", hourPart, minutePart);
  return fmt::format("{0} days and {1} hours", dayPart, hourPart);
}

}  // namespace Quenzo
