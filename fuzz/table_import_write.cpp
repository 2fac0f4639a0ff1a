// Any bytes as a spreadsheet imported with write-back into a copy of the shipped content: the
// first byte picks the table kind, the rest is the table (the seeds carry that byte). An
// import either refuses and writes nothing, or writes assets that load again.
// fuzz-seeds: fuzz/seeds/table_import
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "config/AllEquipmentConfig.h"
#include "config/ConfigAssets.h"
#include "config/PlayerConfig.h"
#include "config/TableImport.h"
#include "engine/core/Application.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Root() {
  static const fs::path root = [] {
    engine::Log::SetConsoleEnabled(false);
    engine::Application::SetPlaying(false);
    auto dir = fs::temp_directory_path() / ("quenzo_fuzz_import_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(QUENZO_CONTENT_DIR, dir, fs::copy_options::recursive);
    return dir;
  }();
  return root;
}

// The folders an import may write, as shipped.
void Restore() {
  for (const char* folder : {"equipment", "player"}) {
    fs::remove_all(Root() / folder);
    fs::copy(fs::path(QUENZO_CONTENT_DIR) / folder, Root() / folder, fs::copy_options::recursive);
  }
}

std::map<fs::path, std::string> Files() {
  std::map<fs::path, std::string> files;
  for (const char* folder : {"equipment", "player"})
    for (const auto& entry : fs::recursive_directory_iterator(Root() / folder))
      if (entry.is_regular_file()) files[entry.path()] = engine::ReadTextFile(entry.path()).value_or("");
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto kinds = Quenzo::TableKindNames();
  if (size == 0) return 0;
  Restore();
  const auto before = Files();
  Quenzo::TableImportRequest request;
  request.Kind = *Quenzo::ParseTableKind(kinds[data[0] % kinds.size()]);
  request.CsvText.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  request.CsvName = "fuzz.csv";
  request.ContentRoot = Root();
  request.Write = true;
  const auto result = Quenzo::RunTableImport(request);
  if (!result.Succeeded) {
    // A refused import leaves every file as it was, and no half-written file behind.
    if (Files() != before) std::abort();
    return 0;
  }
  // What was written loads again.
  engine::Resources::SetContentRoot(Root());
  engine::Resources::ClearCache();
  const bool equipment = kinds[data[0] % kinds.size()].rfind("equipment", 0) == 0;
  const bool loads =
      equipment
          ? Quenzo::LoadConfigAsset<Quenzo::AllEquipmentConfig>(Quenzo::DefaultTargetAsset(request.Kind)) != nullptr
          : Quenzo::LoadConfigAsset<Quenzo::PlayerConfig>(Quenzo::DefaultTargetAsset(request.Kind)) != nullptr;
  if (!loads) std::abort();
  return 0;
}
