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
  // One record of the text as RFC 4180 reads it: a quoted field may hold commas, line breaks
  // and doubled quotes (""), which come back as one quote. Fields come back without their
  // enclosing quotes. A leading UTF-8 byte-order mark is skipped.
  struct Record {
    int LineNumber = 0;  // 1-based line the record starts on
    std::vector<std::string> Fields;
    bool Unclosed = false;  // a quote opened in it never closes
  };
  static std::vector<Record> ReadRecords(std::string_view text);
  // A field as a cell: a whole number, else a number, else the text. Numbers may be padded
  // with spaces.
  static Value ReadCell(std::string_view field);
};

}  // namespace Quenzo
