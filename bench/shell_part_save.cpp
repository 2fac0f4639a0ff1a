// The save of an authored three-section level part, as `quenzo_part` runs it outside play:
// each section recorded afresh from its live objects, the part record, its two hashes and
// its JSON, the asset parsing it back and the catalogue's recount. The sections are the
// shipped battle descriptions' own, laid one after another. Goal: under 2 ms a save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameSettings.h"
#include "config/CatalogueSetup.h"
#include "config/LevelPartConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "level/generation/authoring/LevelPartAuthoring.h"
#include "shell/GameScenes.h"
#include "shell/boot/PartAuthoring.h"

namespace {

using Json = nlohmann::ordered_json;

Json ThreeSectionPart() {
  const std::filesystem::path authoring = std::filesystem::path(QUENZO_CONTENT_DIR) / "authoring" / "levelparts";
  Json part = Json::parse(Quenzo::ReadAuthoringText(authoring / "LevelPart-Battle-Fortress.json"));
  part["Asset"] = "levelparts/LevelPart-Bench-ThreeSections";
  part["CustomName"] = "ThreeSections";
  int z = part["Sections"][0]["Position"]["z"].get<int>() + part["Sections"][0]["GridSize"]["y"].get<int>();
  for (const char* name : {"LevelPart-Battle-Armory.json", "LevelPart-Battle-Barrels.json"}) {
    Json section = Json::parse(Quenzo::ReadAuthoringText(authoring / name))["Sections"][0];
    section["Position"]["z"] = z;
    z += section["GridSize"]["y"].get<int>();
    part["Sections"].push_back(section);
  }
  return part;
}

void BM_SaveThreeSectionPart(benchmark::State& state) {
  engine::Application::Configure(Quenzo::GameSettings());
  engine::Application::SetPlaying(false);
  engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  if (!Quenzo::InitCatalogues()) {
    state.SkipWithError("no root configuration");
    return;
  }
  Quenzo::RegisterGameTemplates();
  const Quenzo::BuiltPartDescription built = Quenzo::BuildPartDescription(ThreeSectionPart());
  size_t bytes = 0;
  for (auto _ : state) {
    if (!built.part->Save().empty()) {
      state.SkipWithError("the save failed");
      break;
    }
    bytes = built.part->Config->JSON.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["sections"] = static_cast<double>(built.part->LevelSections.size());
  state.counters["record_bytes"] = static_cast<double>(bytes);
  engine::DestroyImmediate(built.root);
}
BENCHMARK(BM_SaveThreeSectionPart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
