// Twenty enemies on a 10 × 14 battle section take one enemy turn, stepped headless at 60
// frames a second. In the first, of the shipped plain graph, the turn's event reaches every
// graph, each holds the turn, walks one row nearer and lets it go: the processor time of the
// frames the turn takes, and of the event sends alone. In the second, twenty of the shipped
// hider kind behind a broken wall of bricks each search a node behind cover and ask for its
// path, then walk it: the time of the frames until every search has its answer, and the mean
// frame while they walk (the slowest frame of the walk besides).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/GameSettings.h"
#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyMovementTools.h"
#include "enemies/EnemyTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionPathfinding.h"
#include "platform/pathfinding/PathfindingSystem.h"
#include "support/battle/LevelContent.h"

namespace {

[[maybe_unused]] const bool gConfigured = (engine::Application::Configure(Quenzo::GameSettings()), true);

// The shipped plain graph and a kind that names it, in the bench's own content folder.
void InstallEnemyKind() {
  const auto shipped = engine::ReadTextFile(std::filesystem::path(QUENZO_CONTENT_DIR) / "graphs/FSM-borg.json");
  LevelTest::InstallContent(nlohmann::json::object(), nlohmann::json::object(), [&] {
    LevelTest::WriteContent("graphs/FSM-bench", nlohmann::json::parse(shipped.value_or("{}")));
  });
  Quenzo::DamageablePrefab entry;
  entry.Prefab.name = "EnemyBench-walker";
  entry.EnemyConfig = std::make_shared<Quenzo::EnemyConfig>();
  entry.EnemyConfig->ID = "walker";
  entry.EnemyConfig->Name = "Walker";
  entry.EnemyConfig->BaseHealth = 50;
  entry.EnemyConfig->DefaultFSMPrefab.name = "FSM-bench";
  auto* catalogue = Quenzo::ConfigFinder::Instance()->AllDamageablesConfig();
  catalogue->AllEnemies.insert(catalogue->AllEnemies.begin(), entry);
  Quenzo::RegisterEnemyTemplates(catalogue);
}

// Four rows of five enemies behind the front row (8), every other column and staggered, so
// that every one of them has a free cell ahead.
std::shared_ptr<Quenzo::LevelSectionData> BoardRecord() {
  auto record = std::make_shared<Quenzo::LevelSectionData>(LevelTest::Record(10, 14));
  for (int z = 10; z < 14; ++z)
    for (int x = z % 2; x < 10; x += 2) {
      Quenzo::EnemyData enemy;
      enemy.ID = "walker";
      enemy.GridPosition = {static_cast<float>(x), 0, static_cast<float>(z)};
      record->EnemyData.push_back(enemy);
    }
  return record;
}

Quenzo::LevelSection& NewSection(const std::shared_ptr<Quenzo::LevelSectionData>& record) {
  auto* go = engine::GameObject::Create("LevelSection-1-0");
  auto* section = go->AddComponent<Quenzo::LevelSection>();
  section->_isPlaying = true;
  section->CreateEmptyFromData(record);
  section->Init(nullptr, record, Quenzo::GenerationSettings{}, nullptr);
  section->InitiateAimingTrigger();
  section->MakeActive();
  return *section;
}

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool Busy(const Quenzo::LevelSection& section) { return section.Enemies()->EnemiesAreDoingSpecialRoutine(); }

void BM_TwentyEnemiesTakeOneTurnOnATenByFourteenSection(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  InstallEnemyKind();
  const auto record = BoardRecord();
  int64_t frames = 0, enemies = 0, stepped = 0;
  double frameSeconds = 0, sendSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto& section = NewSection(record);
    harness.Step(3);
    enemies += static_cast<int64_t>(section.Enemies()->EnemiesInsideSection().size());
    std::vector<int> rows;
    for (const auto& ref : section.Enemies()->EnemiesInsideSection()) rows.push_back(ref ? ref->GridPosition().z : -1);
    state.ResumeTiming();
    const auto sent = std::chrono::steady_clock::now();
    section.Enemies()->EnemyTurnStart();
    const auto walking = std::chrono::steady_clock::now();
    sendSeconds += std::chrono::duration<double>(walking - sent).count();
    int n = 0;
    while (Busy(section) && n < 600) {
      harness.Step();
      ++n;
    }
    frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - walking).count();
    frames += n;
    state.PauseTiming();
    {
      std::size_t i = 0;
      for (const auto& ref : section.Enemies()->EnemiesInsideSection())
        if (const auto* enemy = ref.Get(); enemy && i < rows.size())
          stepped += enemy->GridPosition().z == rows[i++] - 1;
    }
    engine::DestroyImmediate(&section.gameObject());
    harness.Step();
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["enemies"] = static_cast<double>(enemies) / runs;
  state.counters["enemies_stepped"] = static_cast<double>(stepped) / runs;
  state.counters["frames_per_turn"] = static_cast<double>(frames) / runs;
  state.counters["ms_turn_start"] = sendSeconds * 1000.0 / runs;
  state.counters["ms_per_walking_frame"] = frames > 0 ? frameSeconds * 1000.0 / static_cast<double>(frames) : 0;
  LevelTest::ResetContent();
}
BENCHMARK(BM_TwentyEnemiesTakeOneTurnOnATenByFourteenSection)->Unit(benchmark::kMillisecond)->Iterations(20);

// The shipped hider, sturdy enough to outlast the bench, on the shipped walkable grid's rules:
// with the bench content's own (every layer an obstacle and a floor) each standing enemy
// raises the node under it, cut off from its neighbours, and no path is ever found.
void InstallHider() {
  const auto graph = engine::ReadTextFile(std::filesystem::path(QUENZO_CONTENT_DIR) / "graphs/FSM-hider.json");
  const auto kind = engine::ReadTextFile(std::filesystem::path(QUENZO_CONTENT_DIR) / "enemies/hider.json");
  const auto game = nlohmann::json::parse(
      engine::ReadTextFile(std::filesystem::path(QUENZO_CONTENT_DIR) / "GameConfig.json").value_or("{}"));
  nlohmann::json grid = nlohmann::json::object();
  for (const char* key :
       {"PathfindingObstacleMask", "PathfindingHeightMask", "PathfindingMaxHeightDifferenceForConnection"})
    if (game.contains(key)) grid[key] = game[key];
  LevelTest::InstallContent(grid, nlohmann::json::object(), [&] {
    LevelTest::WriteContent("graphs/FSM-hider", nlohmann::json::parse(graph.value_or("{}")));
  });
  Quenzo::DamageablePrefab entry;
  entry.Prefab.name = "EnemyBench-hider";
  entry.EnemyConfig = Quenzo::EnemyConfig::FromJson(nlohmann::json::parse(kind.value_or("{}")));
  entry.EnemyConfig->BaseHealth = 500;
  auto* catalogue = Quenzo::ConfigFinder::Instance()->AllDamageablesConfig();
  catalogue->AllEnemies.insert(catalogue->AllEnemies.begin(), entry);
  Quenzo::RegisterEnemyTemplates(catalogue);
}

// Twenty hiders in the even columns of rows 10 to 13, behind a wall of bricks on row 9 with a
// gap every third column: the odd columns are their lanes to the cells behind the wall.
std::shared_ptr<Quenzo::LevelSectionData> CoverRecord() {
  auto record = std::make_shared<Quenzo::LevelSectionData>(LevelTest::Record(10, 14));
  record->HasPathfinding = true;
  for (int x = 0; x < 10; ++x)
    if (x % 3 != 2) record->BrickData.push_back(LevelTest::BrickRecord("standard", x, 0, 9, 500));
  for (int z = 10; z < 14; ++z)
    for (int x = 0; x < 10; x += 2) {
      Quenzo::EnemyData enemy;
      enemy.ID = "hider";
      enemy.GridPosition = {static_cast<float>(x), 0, static_cast<float>(z)};
      record->EnemyData.push_back(enemy);
    }
  return record;
}

void BM_TwentyEnemiesSearchCoverAndWalkThereOnATenByFourteenSection(benchmark::State& state) {
  using Tools = Quenzo::EnemyMovementTools;
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  InstallHider();
  const auto record = CoverRecord();
  // The ground the board stands on, for the walkable grid's height test.
  auto* floor = engine::GameObject::Create("Floor");
  floor->AddComponent<engine::BoxCollider>()->SetSize({12, 1, 16});
  floor->transform().SetPosition({4.5f, -1, 6.5f});
  int64_t frames = 0, searchFrames = 0, found = 0, enemies = 0;
  double searchSeconds = 0, walkSeconds = 0, slowestWalkFrame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto& section = NewSection(record);
    if (auto* pathfinding = section.GetComponentInChildren<Quenzo::LevelSectionPathfinding>())
      pathfinding->InitPathfinding(section);
    harness.Step(3);
    std::vector<Tools*> tools;
    for (const auto& ref : section.Enemies()->EnemiesInsideSection())
      if (auto* enemy = ref.Get())
        if (auto* t = enemy->GetComponent<Tools>()) tools.push_back(t);
    harness.StepUntil(
        [&] {
          for (auto* t : tools)
            if (!t->Initialized()) return false;
          return true;
        },
        300);
    enemies += static_cast<int64_t>(tools.size());
    std::vector<Quenzo::PathSink> sinks;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (auto* t : tools) {
      sinks.push_back(std::make_shared<Quenzo::PathResult>());
      t->StartRoutine(
          t->GetPathToRandomNodeBehindCoverWithinRadius(3, true, Tools::Area::PlayableArea, sinks.back(), 2));
    }
    const auto answered = [&] {
      for (const auto& sink : sinks)
        if (!sink->delivered) return false;
      return true;
    };
    int n = 0;
    while (!answered() && n < 600) {
      harness.Step();
      ++n;
    }
    const auto walking = std::chrono::steady_clock::now();
    searchSeconds += std::chrono::duration<double>(walking - start).count();
    searchFrames += n;
    std::vector<engine::RoutineHandle> walks;
    for (std::size_t i = 0; i < tools.size(); ++i)
      if (sinks[i]->path) {
        ++found;
        walks.push_back(tools[i]->StartRoutine(tools[i]->FollowPath(sinks[i]->path)));
      }
    const auto walked = [&] {
      for (const auto& walk : walks)
        if (walk.IsRunning()) return false;
      return true;
    };
    n = 0;
    while (!walked() && n < 900) {
      // The thread's own processor time: on a shared machine a frame's wall time is mostly
      // whoever else ran meanwhile.
      const double frame = ThreadSeconds();
      harness.Step();
      slowestWalkFrame = std::max(slowestWalkFrame, ThreadSeconds() - frame);
      ++n;
    }
    walkSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - walking).count();
    frames += n;
    state.PauseTiming();
    engine::DestroyImmediate(&section.gameObject());
    for (auto* graph : platform::PathfindingSystem::Active().Graphs())
      platform::PathfindingSystem::Active().RemoveGraph(graph);
    harness.Step();
    state.ResumeTiming();
  }
  engine::DestroyImmediate(floor);
  const double runs = static_cast<double>(state.iterations());
  state.counters["enemies"] = static_cast<double>(enemies) / runs;
  state.counters["paths_found"] = static_cast<double>(found) / runs;
  state.counters["frames_searching"] = static_cast<double>(searchFrames) / runs;
  state.counters["ms_searches_and_requests"] = searchSeconds * 1000.0 / runs;
  state.counters["frames_walking"] = static_cast<double>(frames) / runs;
  state.counters["ms_per_walking_frame"] = frames > 0 ? walkSeconds * 1000.0 / static_cast<double>(frames) : 0;
  state.counters["ms_slowest_walking_frame"] = slowestWalkFrame * 1000.0;
  LevelTest::ResetContent();
}
BENCHMARK(BM_TwentyEnemiesSearchCoverAndWalkThereOnATenByFourteenSection)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
