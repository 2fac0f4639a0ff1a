#include "config/CsvTable.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "foundation/CSVReader.h"

namespace Quenzo {

namespace {
struct Line {
  int number;
  std::string_view text;
};

// Line breaks as the spreadsheet reader takes them: CR LF and LF CR are one break.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  size_t start = 0;
  int number = 1;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') continue;
    lines.push_back({number++, text.substr(start, i - start)});
    if (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c) ++i;
    start = i + 1;
  }
  lines.push_back({number, text.substr(start)});
  return lines;
}

int CountQuotes(std::string_view line) {
  int quotes = 0;
  for (char c : line) quotes += c == '"';
  return quotes;
}

}  // namespace

const CsvTable::Value* CsvTable::Row::Find(const std::string& column) const {
  auto it = Cells.find(column);
  return it == Cells.end() ? nullptr : &it->second;
}

CsvTable CsvTable::Parse(const std::string& text, const std::string& sourceName) {
  CsvTable table;
  const auto lines = SplitLines(text);
  if (lines.size() <= 1) return table;
  const std::string header(lines[0].text);
  for (auto name : CSVReader::SplitFields(header)) table.Columns.emplace_back(name);
  const size_t columns = table.Columns.size();

  auto reject = [&](int line, std::string reason) {
    engine::Log::Error("[CsvTable] " + sourceName + ":" + std::to_string(line) + ": " + reason);
    table.Rejected.push_back({line, std::move(reason)});
  };
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto& line = lines[i];
    // Lines without a first field are not rows (blank lines, spacer rows).
    const auto fieldsOfLine = CSVReader::SplitFields(line.text);
    if (fieldsOfLine.front().empty()) continue;
    if (CountQuotes(line.text) % 2 != 0) {
      reject(line.number, "unclosed quote");
      continue;
    }
    const size_t fields = fieldsOfLine.size();
    if (fields != columns) {
      reject(line.number, "row has " + std::to_string(fields) + " fields, the header has " + std::to_string(columns));
      continue;
    }
    // Each row is read by the shared reader on its own, so cells get the same rules.
    auto rows = CSVReader::ReadCSVAndReturnDictionaryList(header + "\n" + std::string(line.text));
    if (!rows || rows->empty()) continue;
    table.Rows.push_back({line.number, std::move(rows->front())});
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

std::optional<float> Number(const CsvTable::Value& v) {
  if (auto i = std::get_if<int>(&v)) return static_cast<float>(*i);
  if (auto f = std::get_if<float>(&v)) return *f;
  return std::nullopt;
}

std::string Text(const CsvTable::Value& v) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto i = std::get_if<int>(&v)) return std::to_string(*i);
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(v));
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::optional<float> Percent(const CsvTable::Value& v) {
  std::string text;
  for (char c : Text(v))
    if (c != '%') text += c;
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (text.empty()) return std::nullopt;
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value / 100.0f;
}

}  // namespace CsvCells

}  // namespace Quenzo
