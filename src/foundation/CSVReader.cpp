/*
 * Splits comma-separated text into records of raw fields, then turns the fields below the header
 * into typed cells keyed by column name. ReadCSVAndReturnDictionaryList drives the work:
 * ReadRecords cuts up the whole text first, then each data field goes through ReadCell, which
 * cleans it and tries a whole number, a number and finally text. Header names skip that step and
 * stay as ReadRecords gave them. No state is kept between calls.
 */
#include "foundation/CSVReader.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"

namespace Quenzo {

namespace {

constexpr std::string_view cByteOrderMark = "\xEF\xBB\xBF";

// Backslashes vanish, and the three bytes of a UTF-8 replacement character become one apostrophe.
// The result is never longer than the field, so the one reserve is enough.
std::string CleanCell(std::string_view field) {
  static constexpr std::string_view cReplacementChar = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\') continue;
    if (field.compare(i, cReplacementChar.size(), cReplacementChar) == 0) {
      out += '\'';
      // Skips two of the three bytes; the loop's own ++i takes the last.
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
  // from_chars accepts no leading plus, so one is removed: "+5" reads as 5, while "++5" stays
  // text.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  // Only numerals: "inf" and "nan" stay text.
  bool hasDigit = false;
  for (char c : text) hasDigit = hasDigit || (c >= '0' && c <= '9');
  if (!hasDigit) return std::nullopt;
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text. "12.5" read as an int stops at the point and is
  // refused, which lets ReadCell go on to float; 3000000000 overflows an int and ends up a float
  // the same way.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<CSVReader::Record> CSVReader::ReadRecords(std::string_view text) {
  if (text.starts_with(cByteOrderMark)) text.remove_prefix(cByteOrderMark.size());
  std::vector<Record> records;
  int line = 1;
  std::size_t i = 0;
  // "\r\n" and "\n\r" are one break each.
  auto skipBreak = [&] {
    // Needs i to be on a break. Two equal characters are two breaks, so "\n\n" leaves an empty
    // line between them.
    const char c = text[i++];
    if (i < text.size() && (text[i] == '\n' || text[i] == '\r') && text[i] != c) ++i;
    ++line;
  };
  auto isBreak = [&] { return text[i] == '\n' || text[i] == '\r'; };
  while (true) {
    Record record;
    record.LineNumber = line;
    bool endOfRecord = false;
    while (!endOfRecord) {
      std::string field;
      // Only looks ahead: blanks before an opening quote are dropped, but an unquoted field keeps
      // its leading blanks because i has not moved.
      std::size_t lead = i;
      while (lead < text.size() && (text[lead] == ' ' || text[lead] == '\t')) ++lead;
      if (lead < text.size() && text[lead] == '"') {
        i = lead + 1;
        bool closed = false;
        std::size_t firstBreak = std::string_view::npos;
        std::size_t fieldAtBreak = 0;
        int lineAtBreak = line;
        while (i < text.size()) {
          if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          if (isBreak()) {
            if (firstBreak == std::string_view::npos) {
              firstBreak = i;
              fieldAtBreak = field.size();
              lineAtBreak = line;
            }
            const std::size_t from = i;
            skipBreak();
            field.append(text.substr(from, i - from));
            continue;
          }
          field += text[i++];
        }
        if (!closed) {
          record.Unclosed = true;
          // A quote that never closes ends its record at its own line, so one stray quote
          // does not swallow the rest of the file.
          if (firstBreak != std::string_view::npos) {
            i = firstBreak;
            line = lineAtBreak;
            // Goes back to the first break inside the quote: for "ab,cd, a break, then ef, the
            // field becomes ab,cd and the next record starts at ef.
            field.resize(fieldAtBreak);
          }
        }
      }
      // Anything after a closing quote, or an unquoted field, runs to the next comma or break.
      while (i < text.size() && text[i] != ',' && !isBreak()) field += text[i++];
      record.Fields.push_back(std::move(field));
      if (i < text.size() && text[i] == ',') {
        // A comma promises another field, so "a," at the end of the text gives two, the second
        // empty.
        ++i;
        continue;
      }
      endOfRecord = true;
    }
    records.push_back(std::move(record));
    // A text that ends in a break yields one last record with a single empty field, as does an
    // empty text.
    if (i >= text.size()) break;
    skipBreak();
  }
  return records;
}

CSVReader::Value CSVReader::ReadCell(std::string_view field) {
  std::string cell = CleanCell(field);
  // The whole number has to be tried first, since float would accept "5" too. Text comes back
  // cleaned but not trimmed.
  if (auto whole = ParseNumber<int>(cell)) return *whole;
  if (auto number = ParseNumber<float>(cell)) return *number;
  return cell;
}

std::optional<std::vector<CSVReader::Row>> CSVReader::ReadCSVAndReturnDictionaryList(
    std::optional<std::string_view> csvText) {
  if (!csvText) {
    engine::Log::Error("[CSVReader] No CSV provided..");
    return std::nullopt;
  }
  std::vector<Row> rows;
  const auto records = ReadRecords(*csvText);
  if (records.size() <= 1) return rows;

  const auto& header = records[0].Fields;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const auto& fields = records[i].Fields;
    if (fields.empty() || fields[0].empty()) continue;
    Row row;
    // A short line leaves its missing columns out of the row, surplus fields are dropped, and of
    // two columns with the same name the later one wins.
    for (std::size_t j = 0; j < header.size() && j < fields.size(); ++j) row[header[j]] = ReadCell(fields[j]);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace Quenzo
