// Any bytes as the preferences file of an older build, brought up to date the way the boot
// chain does before it loads the save parts, then loaded. Nothing throws, nothing stored
// is lost (a save this build cannot read stays under another key), and a second start finds
// nothing left to migrate and nothing it cannot read.
// fuzz-seeds: fuzz/seeds/save_migrator tests/shell/faults
// fuzz-links: analytics
// fuzz-sources: src/shell/boot/SaveDataMigrator.cpp
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PrefsFileFuzz.h"
#include "data/ClientPlayerData.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "shell/boot/SaveDataMigrator.h"

namespace fs = std::filesystem;
using Quenzo::ClientPlayerData;

namespace {

void Start(const fs::path& file) {
  engine::PlayerPrefs::Open(file);
  Quenzo::SaveDataMigrator::CheckForMigrations();
  ClientPlayerData parts(prefs_fuzz::OneQuest(5));
  parts.LoadDataFromStorage();
  parts.CreatePlayerGeneralDataCheckpoint();
  parts.CreatePlayerEquipmentDataCheckpoint();
  parts.CreatePlayerActiveQuestDataCheckpoint();
  parts.CreatePlayerQuestHistoryDataCheckpoint();
  (void)parts.SaveCheckpointsToDisk();
  (void)engine::PlayerPrefs::Save();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The migrations read the equipment and player catalogues.
  const auto& folder = prefs_fuzz::Folder("migrator", [] { engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR); });
  const auto file = prefs_fuzz::WritePrefs(folder, data, size);
  {
    engine::testing::Harness harness;  // also keeps the log off the console
    Start(file);
    if (engine::PlayerPrefs::IsReadOnly()) {
      engine::PlayerPrefs::ResetInMemory();
      return 0;
    }
  }
  engine::testing::Harness harness;
  Start(file);
  for (const auto& line : harness.log().Lines())
    if (line.text.find("Migrating legacy data") != std::string::npos ||
        line.text.find("[ClientPlayerData] Stored") != std::string::npos)
      std::abort();
  engine::PlayerPrefs::ResetInMemory();
  return 0;
}
