// A 10 × 14 battle section: building it from its record, and one enemy turn's roll with
// the waiting rows dropping in. The roll runs over game time; what is measured is the
// processor time of the frames it takes, stepped headless at 60 frames a second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

#include "app/GameSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionData.h"
#include "support/battle/LevelContent.h"

namespace {

[[maybe_unused]] const bool gConfigured = (engine::Application::Configure(Quenzo::GameSettings()), true);

// Four rows of bricks on the board (rows 9 to 12), the back two stacked two high, and
// three full rows waiting beyond the far edge: after one roll two of them drop in.
std::shared_ptr<Quenzo::LevelSectionData> BoardRecord() {
  auto record = std::make_shared<Quenzo::LevelSectionData>(LevelTest::Record(10, 14));
  for (int z = 9; z < 13; ++z)
    for (int x = 0; x < 10; ++x) {
      record->BrickData.push_back(LevelTest::BrickRecord("standard", x, 0, z, 20));
      if (z >= 11) record->BrickData.push_back(LevelTest::BrickRecord("standard", x, 1, z, 20));
    }
  for (int z = 14; z < 17; ++z)
    for (int x = 0; x < 10; ++x) record->BrickData.push_back(LevelTest::BrickRecord("standard", x, 0, z, 20));
  return record;
}

Quenzo::LevelSection& NewSection(const std::shared_ptr<Quenzo::LevelSectionData>& record) {
  auto* go = engine::GameObject::Create("LevelSection-1-0");
  auto* section = go->AddComponent<Quenzo::LevelSection>();
  section->CreateEmptyFromData(record);
  section->Init(nullptr, record, Quenzo::GenerationSettings{}, nullptr);
  section->InitiateAimingTrigger();
  return *section;
}

// As the level builds its sections: from the section record its level part holds.
void BM_BuildTenByFourteenSectionFromItsRecord(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  LevelTest::InstallContent();
  const auto record = BoardRecord();
  for (auto _ : state) {
    auto& section = NewSection(record);
    benchmark::DoNotOptimize(section.Bricks()->BricksInsideSection().size());
    state.PauseTiming();
    engine::DestroyImmediate(&section.gameObject());
    harness.Step();  // the frame after, as in play: the bricks' one-frame routines end
    state.ResumeTiming();
  }
  state.counters["bricks"] = static_cast<double>(record->BrickData.size());
  LevelTest::ResetContent();
}
BENCHMARK(BM_BuildTenByFourteenSectionFromItsRecord)->Unit(benchmark::kMicrosecond);

// The same with the record read from its text first, as a tool reading a section file does.
void BM_BuildTenByFourteenSectionFromItsText(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  LevelTest::InstallContent();
  const auto record = BoardRecord();
  const std::string text = record->ToJson();
  for (auto _ : state) {
    auto parsed = Quenzo::LevelSectionData::FromJson(text);
    auto& section = NewSection(parsed);
    benchmark::DoNotOptimize(section.Bricks()->BricksInsideSection().size());
    state.PauseTiming();
    engine::DestroyImmediate(&section.gameObject());
    harness.Step();
    state.ResumeTiming();
  }
  state.counters["bricks"] = static_cast<double>(record->BrickData.size());
  state.counters["text_bytes"] = static_cast<double>(text.size());
  LevelTest::ResetContent();
}
BENCHMARK(BM_BuildTenByFourteenSectionFromItsText)->Unit(benchmark::kMicrosecond);

class TurnRunner : public engine::Component {};

engine::Routine RollAndDropIn(Quenzo::LevelSection& section) {
  section.Bricks()->PreBricksRoll();
  co_await section.Bricks()->RollBricks(1);
  co_await section.AddDamageablesToLevelSectionRoutine();
}

void BM_OneRollWithDropIn(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const auto record = BoardRecord();
  int64_t frames = 0, dropped = 0;
  double seconds = 0;
  std::optional<engine::testing::Harness> world;
  for (auto _ : state) {
    state.PauseTiming();
    world.reset();  // the last run's world goes outside the measured time: no roll tears it down
    auto& harness = world.emplace(true);
    LevelTest::InstallContent();
    auto& section = NewSection(record);
    harness.Step(2);  // the waiting rows are registered
    auto* runner = engine::GameObject::Create("Turn")->AddComponent<TurnRunner>();
    const size_t waiting = section.Bricks()->BricksOutsideSection().size();
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    auto turn = runner->StartRoutine(RollAndDropIn(section));
    int n = 0;
    while (turn.IsRunning() && n < 2000) {
      harness.Step();
      ++n;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += n;
    dropped += static_cast<int64_t>(waiting - section.Bricks()->BricksOutsideSection().size());

    state.PauseTiming();
    LevelTest::ResetContent();
    state.ResumeTiming();
  }
  world.reset();
  const double runs = static_cast<double>(state.iterations());
  state.counters["frames_per_roll"] = static_cast<double>(frames) / runs;
  state.counters["dropped_in_per_roll"] = static_cast<double>(dropped) / runs;
  state.counters["ms_per_frame"] = frames > 0 ? seconds * 1000.0 / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_OneRollWithDropIn)->Unit(benchmark::kMillisecond);

// The roll's decision alone: which ground bricks may roll and the boxes they reserve.
void BM_RollDecisionOnAFullBoard(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  LevelTest::InstallContent();
  auto& section = NewSection(BoardRecord());
  for (auto _ : state) benchmark::DoNotOptimize(section.Bricks()->CheckFutureRollingBoundsForLevelBricks(1).size());
  LevelTest::ResetContent();
}
BENCHMARK(BM_RollDecisionOnAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
