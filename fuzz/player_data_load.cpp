// Any bytes as the preferences file, read the way the boot chain reads the save: the general
// part straight from the store (as the preloading screen does), then the five parts loaded,
// checked against a quest catalogue of three levels and written back. Nothing throws; a
// part that was stored and cannot be read is kept aside byte for byte; and what was written
// loads again without anything unreadable.
// fuzz-seeds: fuzz/seeds/player_data_load tests/shell/faults
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "PrefsFileFuzz.h"
#include "data/ClientPlayerData.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

using Quenzo::ClientPlayerData;

namespace {

constexpr const char* cKeys[] = {"playergeneraldata", "playerequipmentdata", "playeractivequestdata",
                                 "playerquesthistorydata", "playercurrencydata"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = prefs_fuzz::WritePrefs(prefs_fuzz::Folder("playerdata", [] {}), data, size);
  {
    engine::testing::Harness harness;  // also keeps the log off the console
    engine::PlayerPrefs::Open(file);
    // What each key held before the game touched it.
    std::string before[5];
    bool present[5];
    for (int i = 0; i < 5; ++i) {
      present[i] = engine::PlayerPrefs::HasKey(cKeys[i]);
      auto other = engine::PlayerPrefs::GetNonText(cKeys[i]);
      before[i] = other ? *other : engine::PlayerPrefs::GetString(cKeys[i]);
    }
    (void)ClientPlayerData::GetPlayerGeneralDataFromStorage();
    ClientPlayerData parts(prefs_fuzz::OneQuest(3));
    parts.LoadDataFromStorage();
    for (int i = 0; i < 5; ++i) {
      if (!present[i]) continue;
      // A part is either still there as it was, read, or kept aside as it was.
      const std::string key(cKeys[i]);
      bool kept = engine::PlayerPrefs::HasKey(key) && !engine::PlayerPrefs::GetNonText(key) &&
                  engine::PlayerPrefs::GetString(key) == before[i];
      for (int n = 0; !kept && n < 4; ++n) {
        const std::string aside = key + ".corrupt" + (n == 0 ? "" : "." + std::to_string(n));
        kept = engine::PlayerPrefs::HasKey(aside) && engine::PlayerPrefs::GetString(aside) == before[i];
      }
      if (!kept) std::abort();
    }
    parts.CreatePlayerGeneralDataCheckpoint();
    parts.CreatePlayerEquipmentDataCheckpoint();
    parts.CreatePlayerActiveQuestDataCheckpoint();
    parts.CreatePlayerQuestHistoryDataCheckpoint();
    if (!parts.SaveCheckpointsToDisk()) return 0;  // a store this session may not write
    (void)parts.SaveCurrencyDataToDisk();
  }
  // What the game wrote, it reads.
  engine::testing::Harness harness;
  engine::PlayerPrefs::Open(file);
  ClientPlayerData again(prefs_fuzz::OneQuest(3));
  again.LoadDataFromStorage();
  for (const auto& line : harness.log().Lines())
    if (line.text.find("[ClientPlayerData] Stored") != std::string::npos) std::abort();
  engine::PlayerPrefs::ResetInMemory();
  return 0;
}
