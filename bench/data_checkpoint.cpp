// Checkpoint commit of a full player record and a cold load of the store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/ClientPlayerData.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

using namespace Quenzo;
using namespace Quenzo::ClientServerShared;

// Both answers are fixed: any quest ID gets 20, and the second callback says false, so no quest
// content has to be loaded.
ClientPlayerData::QuestCatalogue Catalogue() {
  return {[](const std::string&) -> std::optional<int> { return 20; }, [] { return false; }};
}

// A player well into the game: a full armoury, cards, a quest in progress with its
// saved sections, and a long history.
void Fill(ClientPlayerData& data) {
  // Writes straight into the parts that data already holds; every caller runs LoadDataFromStorage
  // first. All values follow from the loop index, so each run stores the same record.
  auto& g = *data.PlayerGeneralData();
  for (int i = 0; i < 40; ++i) g.TutorialProgress.Add("tutorial_" + std::to_string(i));
  // Ten levels to a quest with a running level number: i = 37 gives "quest_3_37".
  for (int i = 0; i < 60; ++i) g.ClaimedLevelRewards.Add("quest_" + std::to_string(i / 10) + "_" + std::to_string(i));
  for (int i = 0; i < 12; ++i) g.Resources["resource_" + std::to_string(i)] = i * 17;
  auto& e = *data.PlayerEquipmentData();
  // The remainders spread the items over levels, tiers and types: item 13 is "equipment_1", level
  // 4, tier 3, type 1.
  for (int i = 0; i < 60; ++i)
    e.OwnedEquipment.push_back({"aB3dE5gH7j", "item_" + std::to_string(i), "equipment_" + std::to_string(i % 12), i % 9,
                                static_cast<ItemTier>(i % 5), static_cast<EquipmentType>(i % 3)});
  // Copies the first three items, whose types are 0, 1 and 2, so no two equipped items share a
  // type.
  e.EquippedItems.assign(e.OwnedEquipment.begin(), e.OwnedEquipment.begin() + 3);
  for (int i = 0; i < 40; ++i) {
    auto c = std::make_shared<CardData>();
    c->CardConfigUniqueID = "card_" + std::to_string(i);
    c->Owned = i % 2 == 0;
    c->CardLevel = 1 + i % 6;
    e.AllAvailablePlayerCardsData.push_back(c);
  }
  auto& a = *data.PlayerActiveQuestData();
  a.QuestProgressData = std::make_shared<QuestProgressData>();
  a.QuestProgressData->QuestID = "quest_3";
  a.QuestProgressData->QuestGenerationData.CurrentLevelPartsInOrder = std::vector<std::string>(30, "level_part_id");
  // Twelve sections of 40 bricks make 480 brick entries in the saved JSON.
  for (int i = 0; i < 12; ++i) {
    nlohmann::ordered_json section = {{"UniqueID", "section_" + std::to_string(i)},
                                      {"GridSize", {{"x", 10}, {"y", 14}}}};
    // The first push_back turns the missing "BrickData" entry into an array. Brick 27 lands at x
    // 7, z 2, so no two bricks of a section share a cell.
    for (int b = 0; b < 40; ++b)
      section["BrickData"].push_back({{"ID", "brick"}, {"Health", 12.5}, {"PositionX", b % 10}, {"PositionZ", b / 10}});
    a.LevelSectionData["section_" + std::to_string(i)] = section;
  }
  for (int i = 0; i < 6; ++i) a.EquipedProjectiles.push_back({"ball_" + std::to_string(i), 3, true, i});
  auto& h = *data.PlayerQuestHistoryData();
  // Ten finished quests of 20 levels each give 200 star entries.
  for (int q = 0; q < 10; ++q) {
    auto done = std::make_shared<CompletedQuestData>();
    done->QuestID = "quest_" + std::to_string(q);
    for (int l = 0; l < 20; ++l) (*done->LevelStars)["quest_" + std::to_string(q) + "_" + std::to_string(l)] = 3;
    h.QuestHistory[*done->QuestID] = done;
    h.QuestFurthestCheckpointReached[*done->QuestID] = 4;
  }
}

// Points the process-wide PlayerPrefs at a file of its own for one benchmark. The benchmarks
// declare it before their player data, so it is destroyed after that data.
struct Store {
  std::filesystem::path dir;
  std::filesystem::path file;
  Store() {
    engine::Log::SetConsoleEnabled(false);
    dir = std::filesystem::temp_directory_path() / ("quenzo_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    file = dir / "prefs.json";
    // A file left by an earlier process with the same id would otherwise be loaded as the starting
    // state.
    std::filesystem::remove(file);
    engine::PlayerPrefs::Open(file);
  }
  ~Store() {
    // The preferences go back to memory before the folder is removed, so the open store no longer
    // refers to a file that is gone.
    engine::PlayerPrefs::ResetInMemory();
    // The flush setting outlives a benchmark, and one of them turns it off; without this line the
    // next would inherit that.
    engine::SetFileFlushEnabled(true);
    std::filesystem::remove_all(dir);
  }
};

// The four texts are made first and written together by the last call. Currency is not among them:
// the cold-load benchmarks save it separately as the fifth part.
void Commit(ClientPlayerData& data) {
  data.CreatePlayerGeneralDataCheckpoint();
  data.CreatePlayerEquipmentDataCheckpoint();
  data.CreatePlayerActiveQuestDataCheckpoint();
  data.CreatePlayerQuestHistoryDataCheckpoint();
  data.SaveCheckpointsToDisk();
}

// Serialise the four parts and write the store atomically, without the flush to disk.
void BM_CheckpointCommitWithoutFlush(benchmark::State& state) {
  Store store;
  ClientPlayerData data(Catalogue());
  data.LoadDataFromStorage();
  Fill(data);
  // Switched off only for the loop's commits; the Store destructor switches it on again.
  engine::SetFileFlushEnabled(false);
  for (auto _ : state) Commit(data);
  // Read after the loop, when at least one commit has written the file.
  state.counters["store_bytes"] = static_cast<double>(std::filesystem::file_size(store.file));
}
BENCHMARK(BM_CheckpointCommitWithoutFlush)->Unit(benchmark::kMicrosecond);

// Only the four checkpoint texts (the serialisation part of a commit).
void BM_CheckpointTextsOnly(benchmark::State& state) {
  Store store;
  ClientPlayerData data(Catalogue());
  data.LoadDataFromStorage();
  Fill(data);
  // Nothing is saved to disk in this loop, so the gap between this figure and the commit without
  // flush is the cost of writing the store.
  for (auto _ : state) {
    data.CreatePlayerGeneralDataCheckpoint();
    data.CreatePlayerEquipmentDataCheckpoint();
    data.CreatePlayerActiveQuestDataCheckpoint();
    data.CreatePlayerQuestHistoryDataCheckpoint();
  }
}
BENCHMARK(BM_CheckpointTextsOnly)->Unit(benchmark::kMicrosecond);

// The same commit with its flushes (file and folder).
void BM_CheckpointCommitWithFlush(benchmark::State& state) {
  Store store;
  ClientPlayerData data(Catalogue());
  data.LoadDataFromStorage();
  Fill(data);
  // Set explicitly, so the figure does not depend on which benchmark ran before.
  engine::SetFileFlushEnabled(true);
  for (auto _ : state) Commit(data);
}
BENCHMARK(BM_CheckpointCommitWithFlush)->Unit(benchmark::kMicrosecond);

// Start-up: open the store file and load, parse and validate the five parts.
void BM_ColdLoad(benchmark::State& state) {
  Store store;
  {
    // The inner block destroys the object that wrote the data, so the loop below has only the
    // store to load from.
    ClientPlayerData data(Catalogue());
    data.LoadDataFromStorage();
    Fill(data);
    Commit(data);
    // Adds the part that Commit leaves out, so the load finds all five.
    data.SaveCurrencyDataToDisk();
  }
  for (auto _ : state) {
    // Opened again in every iteration; otherwise only the first would pay for reading and parsing
    // the file.
    engine::PlayerPrefs::Open(store.file);
    ClientPlayerData data(Catalogue());
    data.LoadDataFromStorage();
    // Uses a loaded value, so the compiler cannot drop the load as having no effect.
    benchmark::DoNotOptimize(data.PlayerEquipmentData()->OwnedEquipment.size());
  }
}
BENCHMARK(BM_ColdLoad)->Unit(benchmark::kMicrosecond);

// The store file alone: read and parse it, no part read. The rest of a cold load is the
// parts' own reading.
void BM_ColdLoadStoreFileOnly(benchmark::State& state) {
  // Prepares the same content as BM_ColdLoad, so the two figures can be subtracted.
  Store store;
  {
    ClientPlayerData data(Catalogue());
    data.LoadDataFromStorage();
    Fill(data);
    Commit(data);
    data.SaveCurrencyDataToDisk();
  }
  for (auto _ : state) {
    engine::PlayerPrefs::Open(store.file);
    // A single key lookup uses the parsed store without reading a part.
    benchmark::DoNotOptimize(engine::PlayerPrefs::HasKey("playerequipmentdata"));
  }
}
BENCHMARK(BM_ColdLoadStoreFileOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
