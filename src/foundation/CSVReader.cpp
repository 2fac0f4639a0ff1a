#include "foundation/CSVReader.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"

namespace Quenzo {

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    // "\r\n" and "\n\r" are one break each.
    if (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c) ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::string CleanCell(std::string_view field) {
  while (!field.empty() && field.front() == '"') field.remove_prefix(1);
  while (!field.empty() && field.back() == '"') field.remove_suffix(1);
  static constexpr std::string_view cReplacementChar = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\') continue;
    if (field.compare(i, cReplacementChar.size(), cReplacementChar) == 0) {
      out += '\'';
      i += cReplacementChar.size() - 1;
      continue;
    }
    out += field[i];
  }
  return out;
}

std::string_view TrimSpaces(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = TrimSpaces(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  // Only numerals: "inf" and "nan" stay text.
  bool hasDigit = false;
  for (char c : text) hasDigit = hasDigit || (c >= '0' && c <= '9');
  if (!hasDigit) return std::nullopt;
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
  std::size_t quotesLeft = 0;
  for (char c : line)
    if (c == '"') ++quotesLeft;
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      --quotesLeft;
    } else if (line[i] == ',' && quotesLeft % 2 == 0) {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::optional<std::vector<CSVReader::Row>> CSVReader::ReadCSVAndReturnDictionaryList(
    std::optional<std::string_view> csvText) {
  if (!csvText) {
    engine::Log::Error("[CSVReader] No CSV provided..");
    return std::nullopt;
  }
  std::vector<Row> rows;
  const auto lines = SplitLines(*csvText);
  if (lines.size() <= 1) return rows;

  const auto header = CSVReader::SplitFields(lines[0]);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto fields = CSVReader::SplitFields(lines[i]);
    if (fields.empty() || fields[0].empty()) continue;
    Row row;
    for (std::size_t j = 0; j < header.size() && j < fields.size(); ++j) {
      std::string cell = CleanCell(fields[j]);
      std::string name(header[j]);
      if (auto whole = ParseNumber<int>(cell))
        row[name] = *whole;
      else if (auto number = ParseNumber<float>(cell))
        row[name] = *number;
      else
        row[name] = std::move(cell);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace Quenzo
