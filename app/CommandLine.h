#pragma once
// Checks of the game's command-line values, with errors a player can read.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quenzo {

// A whole number in [min, max] (decimal, nothing else around it); none with `error` set.
inline std::optional<std::int64_t> ParseWholeNumber(std::string_view option, std::string_view text, std::int64_t min,
                                                    std::int64_t max, std::string& error) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
    error = std::string(option) + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
            ", not '" + std::string(text) + "'";
    return std::nullopt;
  }
  return value;
}

// Why a cohort name from the command line cannot be used, or none: it goes into the log and the
// analytics events as it stands, so it is short and printable.
inline std::optional<std::string> CheckCohortName(std::string_view cohort) {
  constexpr std::size_t cLongest = 64;
  if (cohort.size() > cLongest) return "--cohort takes a name of at most 64 characters";
  for (char c : cohort)
    if (c < ' ' || c > '~') return "--cohort takes letters, digits and punctuation only";
  return std::nullopt;
}

}  // namespace Quenzo
