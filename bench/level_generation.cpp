// Level generation with the shipped catalogue and the first quest: building a whole level
// from its seed (data only), the loader's assembly of that level into sections, and the
// save-and-rebuild scenario over 1,000 seeds.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/GameSettings.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "level/generation/Level.h"
#include "level/generation/LevelCache.h"
#include "level/generation/LevelConstructor.h"
#include "level/generation/LevelLoader.h"
#include "level/generation/LevelTextures.h"

namespace {

// Seeds and saved records go in through BuildLevelFromSeed, and the parts hash or the part data
// comes out of the same constructor object, which keeps the result of its latest build. Scene
// supplies that constructor through a loader, and each benchmark makes its Scene before it asks
// for the quest. The settings are applied while this constant is initialised, before any benchmark
// body runs; the comma expression only gives the call a value to store.
[[maybe_unused]] const bool gConfigured = (engine::Application::Configure(Quenzo::GameSettings()), true);

// Takes the front of the catalogue's list, which must therefore hold at least one quest.
std::shared_ptr<Quenzo::QuestConfig> FirstQuest() {
  auto* quests = Quenzo::ConfigFinder::Instance()->AllQuestsConfig();
  return quests->QuestConfigs.front();
}

// Sets the seed alone and leaves every other field at its default, so the build starts with
// nothing carried over from earlier levels.
Quenzo::QuestGenerationData Seeded(int seed) {
  Quenzo::QuestGenerationData record;
  record.Seed = seed;
  return record;
}

// The harness is declared first, so it exists before the constructor body creates the loader
// object and is destroyed after the destructor body has turned console logging back on.
struct Scene {
  engine::testing::Harness harness{false};
  Quenzo::LevelLoader* loader = nullptr;
  Scene() {
    engine::Log::SetConsoleEnabled(false);
    loader = engine::GameObject::Create("LevelLoader")->AddComponent<Quenzo::LevelLoader>();
    // Awake is called by hand here, ahead of fetching and initialising the level constructor.
    loader->Awake();
    loader->GetLevelConstructor()->Init();
  }
  ~Scene() { engine::Log::SetConsoleEnabled(true); }
};

void BM_BuildFirstQuestLevelFromItsSeed(benchmark::State& state) {
  Scene scene;
  auto quest = FirstQuest();
  auto* constructor = scene.loader->GetLevelConstructor();
  int seed = 0;
  for (auto _ : state) {
    // The seed runs 1 to 999, then 0, then 1 again, so the time is an average over many layouts
    // and not the cost of one.
    constructor->BuildLevelFromSeed(quest, 1, nullptr, Seeded(++seed % 1000));
    benchmark::DoNotOptimize(constructor->GetPartsHash());
  }
}
BENCHMARK(BM_BuildFirstQuestLevelFromItsSeed)->Unit(benchmark::kMicrosecond);

// Sections, cache, bounds, walkable and distance-field textures, aiming lines, as the
// loader runs them after construction.
void BM_AssembleTheLevelIntoSections(benchmark::State& state) {
  Scene scene;
  auto quest = FirstQuest();
  auto* constructor = scene.loader->GetLevelConstructor();
  // Built once outside the timed loop: every pass assembles the same parts of seed 42.
  constructor->BuildLevelFromSeed(quest, 1, nullptr, Seeded(42));
  auto* level = scene.loader->GetLevel();
  const Quenzo::GenerationSettings settings;
  for (auto _ : state) {
    level->Init(quest, quest->GetLevelDataForLevel(1), 1);
    level->CreateLevelSectionsFromParts(constructor->LevelPartDatas(), settings);
    level->LevelAreaCache()->UpdateCache();
    level->CalculateAllBounds();
    level->GetLevelTextures()->GenerateWalkableAreaTexture();
    level->GetLevelTextures()->GenerateEnviromentDistanceFieldNow();
    level->ActivateLevelSectionsAimingTrigger();
    state.PauseTiming();
    scene.harness.Step(1);  // the last level's sections are destroyed at the frame's end
    state.ResumeTiming();
  }
  state.counters["sections"] = static_cast<double>(level->TotalSections());
}
BENCHMARK(BM_AssembleTheLevelIntoSections)->Unit(benchmark::kMillisecond);

// Build, record, rebuild from the record for 1,000 seeds; counts rebuilds whose parts
// hash differs (expected none).
void BM_SaveAndRebuildThousandSeeds(benchmark::State& state) {
  Scene scene;
  auto quest = FirstQuest();
  auto* constructor = scene.loader->GetLevelConstructor();
  int mismatches = 0;
  for (auto _ : state) {
    for (int seed = 1; seed <= 1000; ++seed) {
      // Spreads the seeds over levels 1 to 4, 250 each: seed 3 gives level 4, seed 4 gives level
      // 1.
      const int level = 1 + seed % 4;
      Quenzo::QuestGenerationData record = Seeded(seed);
      if (level > 1) {
        // A later level needs a record with history, so level 1 is built first and its quest data
        // replaces the bare seed.
        constructor->BuildLevelFromSeed(quest, 1, nullptr, record);
        record = constructor->GetQuestGenerationData();
      }
      constructor->SetLiveInputs({0, 1.0f, true, 1});
      constructor->BuildLevelFromSeed(quest, level, nullptr, record);
      const std::string hash = constructor->GetPartsHash();
      const auto saved = Quenzo::QuestGenerationData::FromJsonValue(constructor->BuildRecord().ToJsonValue());
      // The live inputs now differ from those of the first build, so a rebuild that read them
      // instead of the saved record could show up as a different hash.
      constructor->SetLiveInputs({0, 3.0f, false, 9});
      constructor->BuildLevelFromSeed(quest, level, nullptr, saved);
      mismatches += constructor->GetPartsHash() != hash;
    }
  }
  state.counters["mismatches"] = mismatches;
}
BENCHMARK(BM_SaveAndRebuildThousandSeeds)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
