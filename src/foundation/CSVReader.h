#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quenzo {

// Reads the balancing spreadsheets that the design-time importers take in.
class CSVReader {
 public:
  // A cell: a whole number when it reads as one, else a number, else the text.
  using Value = std::variant<int, float, std::string>;
  using Row = std::map<std::string, Value>;

  // One row per data line, keyed by the header's column names. None (with an error line)
  // when there is no text at all; lines whose first field is empty are skipped.
  static std::optional<std::vector<Row>> ReadCSVAndReturnDictionaryList(std::optional<std::string_view> csvText);
  // Splits a line at every comma followed by an even number of quotes in the rest of the
  // line, so commas inside a quoted field stay in it. Fields keep their quotes.
  static std::vector<std::string_view> SplitFields(std::string_view line);
};

}  // namespace Quenzo
