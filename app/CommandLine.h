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

}  // namespace Quenzo
