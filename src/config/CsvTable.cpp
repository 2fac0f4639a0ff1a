/*
 * Turns comma-separated text into rows of typed cells and offers the readings importers apply to
 * them. Load reads a file and hands its text to Parse, which takes the first record as the header
 * and sorts the others into Rows or Rejected. Importers then look cells up by column name, convert
 * them through CsvCells, and report the ones they cannot use, which collect in the table's mutable
 * lists.
 */
#include "config/CsvTable.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "foundation/CSVReader.h"

namespace Quenzo {

const CsvTable::Value* CsvTable::Row::Find(const std::string& column) const {
  auto it = Cells.find(column);
  return it == Cells.end() ? nullptr : &it->second;
}

void CsvTable::ReportBadCell(const Row& row, const std::string& column, const std::string& reason) const {
  // Stays 0 when the header lacks the column. The loop runs on after a match, so a repeated name
  // gives its last position, the same column whose value Parse keeps in Cells.
  int number = 0;
  for (size_t i = 0; i < Columns.size(); ++i)
    if (Columns[i] == column) number = static_cast<int>(i) + 1;
  engine::Log::Error("[CsvTable] " + SourceName + ":" + std::to_string(row.LineNumber) + ":" + std::to_string(number) +
                     ": '" + column + "' " + reason);
  BadCells.push_back({row.LineNumber, number, column, reason});
}

void CsvTable::ReportOutOfRange(const Row& row, const std::string& column, const std::string& text) const {
  ReportBadCell(row, column, "is out of range: '" + text + "'");
  // ReportBadCell has just appended the entry, so back() is this cell. Later out-of-range cells
  // still join BadCells but do not replace the first one kept here.
  if (!OutOfRange) OutOfRange = BadCells.back();
}

CsvTable CsvTable::Parse(const std::string& text, const std::string& sourceName) {
  CsvTable table;
  table.SourceName = sourceName;
  const auto records = CSVReader::ReadRecords(text);
  // A header without data rows counts as empty too: Columns stays empty and only SourceName is
  // set.
  if (records.size() <= 1) return table;
  table.Columns = records[0].Fields;
  const size_t columns = table.Columns.size();

  // The log line is built before the reason is moved into the list; moving first would leave it
  // unspecified text to log.
  auto reject = [&](int line, std::string reason) {
    engine::Log::Error("[CsvTable] " + sourceName + ":" + std::to_string(line) + ": " + reason);
    table.Rejected.push_back({line, std::move(reason)});
  };
  for (size_t i = 1; i < records.size(); ++i) {
    const auto& record = records[i];
    // Records without a first field are not rows (blank lines, spacer rows).
    if (record.Fields.front().empty() && !record.Unclosed) continue;
    // Tested before the field count, so a broken quote is reported as such and not as a wrong
    // number of fields.
    if (record.Unclosed) {
      reject(record.LineNumber, "unclosed quote");
      continue;
    }
    const size_t fields = record.Fields.size();
    if (fields != columns) {
      reject(record.LineNumber,
             "row has " + std::to_string(fields) + " fields, the header has " + std::to_string(columns));
      continue;
    }
    // Text is checked where it enters: the JSON writer cannot store a cell that is not UTF-8.
    size_t badText = 0;
    for (size_t j = 0; j < columns && badText == 0; ++j)
      if (!engine::IsValidUtf8(record.Fields[j])) badText = j + 1;
    if (badText != 0) {
      reject(record.LineNumber, "column " + std::to_string(badText) + " is not UTF-8 text");
      continue;
    }
    Row row{record.LineNumber, {}};
    // A repeated header name overwrites the earlier cell, so the last such column wins.
    for (size_t j = 0; j < columns; ++j) row.Cells[table.Columns[j]] = CSVReader::ReadCell(record.Fields[j]);
    table.Rows.push_back(std::move(row));
  }
  return table;
}

std::optional<CsvTable> CsvTable::Load(const std::string& path) {
  auto text = engine::ReadTextFile(path);
  if (!text) {
    engine::Log::Error("[CsvTable] Cannot read '" + path + "'");
    return std::nullopt;
  }
  return Parse(*text, path);
}

namespace CsvCells {

bool IsWholeNumber(const CsvTable::Value& v) { return std::holds_alternative<int>(v); }

// A text cell gives none, even one such as "12%"; that form is for Percent.
std::optional<float> Number(const CsvTable::Value& v) {
  if (auto i = std::get_if<int>(&v)) return static_cast<float>(*i);
  if (auto f = std::get_if<float>(&v)) return *f;
  return std::nullopt;
}

std::string Text(const CsvTable::Value& v) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto i = std::get_if<int>(&v)) return std::to_string(*i);
  char buffer[32];
  // Writes the shortest digits that read back as the same float, so 12.5 becomes "12.5" without
  // trailing zeros.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(v));
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Works on the cell's text, so a plain int cell 50 also counts as a percentage and gives 0.5.
std::optional<float> Percent(const CsvTable::Value& v) {
  std::string text;
  for (char c : Text(v))
    if (c != '%') text += c;
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (text.empty()) return std::nullopt;
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12x" gives none. from_chars also accepts "inf" and "nan",
  // which the finite test turns away.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value / 100.0f;
}

}  // namespace CsvCells

}  // namespace Quenzo
