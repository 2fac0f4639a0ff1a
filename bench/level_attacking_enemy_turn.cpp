// Twenty shipped attacking, casting and flying enemies (frogs, archers, flame-throwers, bats,
// ghosts, hiders and oafs) on a full 10 × 14 battle section, among a row of bricks, take one
// enemy turn against a character standing at the aiming line: throws and arrows fly, flames
// sweep, flyers glide, casters raise bricks and summon. What is measured is the processor
// time of every frame the turn takes, stepped headless at 60 frames a second: the mean and
// the worst frame. A second bench times a brick spell's candidate search alone on that board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameSettings.h"
#include "combat/BackPackStack.h"
#include "combat/Character.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "enemies/EnemyTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionSpawner.h"
#include "loadout/CharacterAbilities.h"
#include "loadout/CharacterSkills.h"
#include "support/battle/LevelContent.h"

namespace {

[[maybe_unused]] const bool gConfigured = (engine::Application::Configure(Quenzo::GameSettings()), true);

const std::vector<std::string> cKinds = {"frog", "archernew", "borg", "bat", "ghost", "hider", "oaf"};
// Summoned by the oaf, not placed.
const std::vector<std::string> cSummoned = {"skeleton-minion"};

nlohmann::json Shipped(const std::string& file) {
  const auto text = engine::ReadTextFile(std::filesystem::path(QUENZO_CONTENT_DIR) / file);
  return nlohmann::json::parse(text.value_or("{}"));
}

void InstallEnemyKinds() {
  LevelTest::InstallContent(nlohmann::json::object(), nlohmann::json::object(), [&] {
    for (const auto* list : {&cKinds, &cSummoned})
      for (const auto& id : *list) LevelTest::WriteContent("graphs/FSM-" + id, Shipped("graphs/FSM-" + id + ".json"));
  });
  auto* catalogue = Quenzo::ConfigFinder::Instance()->AllDamageablesConfig();
  std::vector<std::string> all = cKinds;
  all.insert(all.end(), cSummoned.begin(), cSummoned.end());
  for (const auto& id : all) {
    Quenzo::DamageablePrefab entry;
    entry.Prefab.name = "EnemyBench-" + id;
    entry.EnemyConfig = Quenzo::EnemyConfig::FromJson(Shipped("enemies/" + id + ".json"));
    entry.EnemyConfig->BaseHealth = 500;
    catalogue->AllEnemies.insert(catalogue->AllEnemies.begin(), entry);
  }
  Quenzo::RegisterEnemyTemplates(catalogue);
}

void InstallCharacter() {
  auto& world = engine::World::Current();
  auto* shell = engine::GameObject::Create("GameController");
  auto* players = shell->AddComponent<Quenzo::PlayerController>();
  world.BeginConstruction();
  auto* player = engine::GameObject::Create("Player");
  player->transform().SetPosition({4.5f, 0, 1});
  auto* stackObject = engine::GameObject::Create("BallStack", &player->transform());
  auto* stack = stackObject->AddComponent<Quenzo::BackPackStack>();
  player->AddComponent<Quenzo::CharacterBackPack>()->_projectileStack = stack;
  player->AddComponent<Quenzo::CharacterProjectiles>();
  player->AddComponent<Quenzo::CharacterProperties>();
  player->AddComponent<Quenzo::CharacterSkills>();
  player->AddComponent<Quenzo::CharacterAbilities>();
  auto* character = player->AddComponent<Quenzo::Character>();
  world.EndConstruction();
  character->Init(true, "Hero", 100000);
  players->SetCharacter(character);
}

// Four rows of five behind the front row (8), every other column and staggered, behind a
// row of bricks on row 7 with a gap every third column.
std::shared_ptr<Quenzo::LevelSectionData> BoardRecord() {
  auto record = std::make_shared<Quenzo::LevelSectionData>(LevelTest::Record(10, 14));
  for (int x = 0; x < 10; ++x)
    if (x % 3 != 2) record->BrickData.push_back(LevelTest::BrickRecord("standard", x, 0, 7, 500));
  int n = 0;
  for (int z = 9; z < 13; ++z)
    for (int x = z % 2; x < 10; x += 2) {
      Quenzo::EnemyData enemy;
      enemy.ID = cKinds[static_cast<std::size_t>(n++) % cKinds.size()];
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

bool Busy(const Quenzo::LevelSection& section) { return section.Enemies()->EnemiesAreDoingSpecialRoutine(); }

void BM_TwentyAttackingAndFlyingEnemiesTakeOneTurnOnATenByFourteenSection(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  InstallEnemyKinds();
  InstallCharacter();
  const auto record = BoardRecord();
  int64_t frames = 0, enemies = 0;
  double frameSeconds = 0, worstFrame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto& section = NewSection(record);
    harness.Step(3);
    enemies += static_cast<int64_t>(section.Enemies()->EnemiesInsideSection().size());
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    section.Enemies()->EnemyTurnStart();
    auto last = std::chrono::steady_clock::now();
    double first = std::chrono::duration<double>(last - start).count();
    int n = 0;
    while (Busy(section) && n < 600) {
      harness.Step();
      const auto now = std::chrono::steady_clock::now();
      const double frame = std::chrono::duration<double>(now - last).count() + first;
      first = 0;
      worstFrame = std::max(worstFrame, frame);
      frameSeconds += frame;
      last = now;
      ++n;
    }
    frames += n;
    state.PauseTiming();
    engine::DestroyImmediate(&section.gameObject());
    harness.Step(30);
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["enemies"] = static_cast<double>(enemies) / runs;
  state.counters["frames_per_turn"] = static_cast<double>(frames) / runs;
  state.counters["ms_per_frame_mean"] = frames > 0 ? frameSeconds * 1000.0 / static_cast<double>(frames) : 0;
  state.counters["ms_worst_frame"] = worstFrame * 1000.0;
  LevelTest::ResetContent();
}
BENCHMARK(BM_TwentyAttackingAndFlyingEnemiesTakeOneTurnOnATenByFourteenSection)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The cells a brick spell may raise its bricks on, on the board above with its twenty
// enemies and its row of bricks: the whole playable area, free cells only, as the hider's
// cover spell asks.
void BM_ABrickSpellsCandidateSearchOnAFullTenByFourteenSection(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  InstallEnemyKinds();
  InstallCharacter();
  auto& section = NewSection(BoardRecord());
  harness.Step(3);
  auto* spawner = section.Spawner();
  std::size_t cells = 0;
  for (auto _ : state) {
    auto found = spawner->GetPotentialGridPositionsWithinBounds(Quenzo::LevelSectionBounds::BoundsArea::PlayableArea,
                                                                true, true);
    cells = found.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["candidates"] = static_cast<double>(cells);
  engine::DestroyImmediate(&section.gameObject());
  LevelTest::ResetContent();
}
BENCHMARK(BM_ABrickSpellsCandidateSearchOnAFullTenByFourteenSection)->Unit(benchmark::kMicrosecond);

}  // namespace
