#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Quenzo {

// A balancing spreadsheet exported as comma-separated text, read the way the importers
// expect: one map per data row from column name to value, each value stored as an int when
// it parses as one, else as a float, else as text. Rows whose field count differs from the
// header, or whose quotes are not closed, are rejected with their line number instead of
// being read with their columns shifted.
struct CsvTable {
  using Value = std::variant<int, float, std::string>;

  struct Row {
    int LineNumber = 0;  // 1-based line of the file
    std::map<std::string, Value> Cells;

    const Value* Find(const std::string& column) const;
  };

  struct RejectedRow {
    int LineNumber = 0;
    std::string Reason;
  };

  // A cell an importer could not read; the importer skips it and goes on.
  struct BadCell {
    int LineNumber = 0;
    int ColumnNumber = 0;  // 1-based; 0 when the table has no such column
    std::string Column;
    std::string Reason;
  };

  std::string SourceName;
  std::vector<std::string> Columns;
  std::vector<Row> Rows;
  std::vector<RejectedRow> Rejected;
  // Filled while importers read the table, so a read-only table can still count its faults.
  mutable std::vector<BadCell> BadCells;

  // Logs "[CsvTable] <source>:<line>:<column>: '<name>' <reason>" and keeps the cell.
  void ReportBadCell(const Row& row, const std::string& column, const std::string& reason) const;
  // A number its field cannot hold: reported as a bad cell, and the whole import is refused
  // (a value cut to fit would be a wrong number written as if it were right).
  void ReportOutOfRange(const Row& row, const std::string& column, const std::string& text) const;
  // The first out-of-range cell reported, if any.
  mutable std::optional<BadCell> OutOfRange;

  // Parses the text; `sourceName` names the table in log lines. Every rejected row is
  // logged as "[CsvTable] <source>:<line>: <reason>".
  static CsvTable Parse(const std::string& text, const std::string& sourceName);
  // Reads a file; none with an error line when it cannot be read.
  static std::optional<CsvTable> Load(const std::string& path);
};

// Cell readings shared by the importers.
namespace CsvCells {
bool IsWholeNumber(const CsvTable::Value& v);
// An int or a float cell, as a float.
std::optional<float> Number(const CsvTable::Value& v);
// The cell as the text it was written as.
std::string Text(const CsvTable::Value& v);
// A percent text ("12.5%") as a fraction (0.125); none when it does not parse.
std::optional<float> Percent(const CsvTable::Value& v);
}  // namespace CsvCells

}  // namespace Quenzo
