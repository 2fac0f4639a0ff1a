// Any bytes as a balancing spreadsheet: the reader and every cell reading take them without
// misbehaving.
// fuzz-seeds: content/tables tests/config_items
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/CsvTable.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
  (void)quiet;
  const auto table = Quenzo::CsvTable::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.csv");
  for (const auto& row : table.Rows) {
    for (const auto& [column, value] : row.Cells) {
      (void)Quenzo::CsvCells::IsWholeNumber(value);
      (void)Quenzo::CsvCells::Number(value);
      (void)Quenzo::CsvCells::Percent(value);
      (void)Quenzo::CsvCells::Text(value);
      if (row.Find(column) == nullptr) __builtin_trap();
    }
  }
  return 0;
}
