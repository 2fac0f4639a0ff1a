// Any bytes as a spreadsheet imported into the shipped catalogues (nothing is written): the
// first byte picks the table kind, the rest is the table (the seeds carry that byte).
// fuzz-seeds: fuzz/seeds/table_import
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/TableImport.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetConsoleEnabled(false), engine::Application::SetPlaying(false), true);
  (void)quiet;
  static const auto kinds = Quenzo::TableKindNames();
  if (size == 0) return 0;
  Quenzo::TableImportRequest request;
  request.Kind = *Quenzo::ParseTableKind(kinds[data[0] % kinds.size()]);
  request.CsvText.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  request.CsvName = "fuzz.csv";
  request.ContentRoot = QUENZO_CONTENT_DIR;
  request.Write = false;
  (void)Quenzo::RunTableImport(request);
  return 0;
}
