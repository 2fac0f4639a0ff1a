/*
 * Tests two ways of putting time into words: the age of a date, built from translated terms, and
 * the length of a time span in fixed English. The age tests pass in both the current time and the
 * translation function, so results depend on neither the clock nor a language file. A term may
 * hold {0}, which is replaced by the count.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "foundation/DateTimeUtils.h"

namespace Quenzo {
namespace {

using namespace std::chrono_literals;

// An unknown term comes back unchanged, so a wrong term name shows up in the compared text.
std::string Translate(std::string_view term) {
  static const std::map<std::string, std::string, std::less<>> cTexts = {
      {"just-now", "just now"},        {"one-minute-ago", "a minute ago"}, {"minutes-ago", "{0} minutes ago"},
      {"one-hour-ago", "an hour ago"}, {"hours-ago", "{0} hours ago"},     {"yesterday", "yesterday"},
      {"days-ago", "{0} days ago"},    {"weeks-ago", "{0} weeks ago"},     {"years-ago", "{0} years ago"},
  };
  auto it = cTexts.find(term);
  return it == cTexts.end() ? std::string(term) : it->second;
}

// A fixed moment, midnight UTC on 1 March 2024; the cast turns a count of days into the finer
// TimeSpan unit.
const DateTime cNow =
    DateTime(std::chrono::duration_cast<TimeSpan>(std::chrono::sys_days{2024y / 3 / 1}.time_since_epoch()));

std::optional<std::string> AgeOf(TimeSpan ago) {
  return DateTimeUtils::GetPrettyDateLocalized(cNow - ago, cNow, Translate);
}

TEST(PrettyDate, AgesPickTheirTerms) {
  constexpr auto cDay = std::chrono::days(1);
  // Minutes, hours and days are rounded down, but weeks and years are rounded up once past a whole
  // one: 8 days is 1.14 weeks and gives 2, and 800 days is 2.19 years and gives 3.
  const std::pair<TimeSpan, const char*> cases[] = {
      {0s, "just now"},
      {59s, "just now"},
      {90s, "a minute ago"},
      {119s, "a minute ago"},
      {120s, "2 minutes ago"},
      {3599s, "59 minutes ago"},
      {3600s, "an hour ago"},
      {7199s, "an hour ago"},
      {7200s, "2 hours ago"},
      {23h + 59min, "23 hours ago"},
      {cDay, "yesterday"},
      {36h, "yesterday"},
      {2 * cDay, "2 days ago"},
      {6 * cDay + 23h, "6 days ago"},
      {7 * cDay, "1 weeks ago"},
      {8 * cDay, "2 weeks ago"},
      {365 * cDay, "53 weeks ago"},
      {366 * cDay, "2 years ago"},
      {800 * cDay, "3 years ago"},
      {-10h, "just now"},  // less than a day ahead
  };
  for (auto [ago, text] : cases) EXPECT_EQ(AgeOf(ago), text) << ago.count();
}

TEST(PrettyDate, ADayOrMoreAheadGivesNothing) {
  EXPECT_EQ(AgeOf(-25h), std::nullopt);
  EXPECT_EQ(AgeOf(-std::chrono::days(3)), std::nullopt);
}

TEST(PrettyDate, TermThatIsNoFormatIsShownAsItIs) {
  engine::LogCapture log;
  // "zz" is no valid format for the count, so formatting fails, one error is logged and the raw
  // term is shown.
  auto broken = [](std::string_view) { return std::string("{0:zz} days"); };
  EXPECT_EQ(DateTimeUtils::GetPrettyDateLocalized(cNow - std::chrono::days(3), cNow, broken), "{0:zz} days");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
}

TEST(PrettyTimeSpan, DurationsInPlainWords) {
  // Values are cut, not rounded: 0.257 seconds shows as 0.25. The sign is dropped, and from an
  // hour upward two units are shown, so 49.5 hours becomes 2 days and 1 hours.
  const std::pair<TimeSpan, const char*> cases[] = {
      {500ms, "0.50 seconds"},
      {257ms, "0.25 seconds"},
      {1s, "1.00 seconds"},
      {-2500ms, "2.50 seconds"},
      {45900ms, "45 seconds"},
      {60s, "1 minutes"},
      {61s, "1 minutes"},
      {59min + 59s, "59 minutes"},
      {1h, "1 hours and 0 minutes"},
      {3h + 4min, "3 hours and 4 minutes"},
      {24h, "1 days and 0 hours"},
      {49h + 30min, "2 days and 1 hours"},
  };
  for (auto [span, text] : cases) EXPECT_EQ(DateTimeUtils::GetPrettyTimeSpan(span), text) << span.count();
}

}  // namespace
}  // namespace Quenzo
