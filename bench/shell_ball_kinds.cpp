// 30 balls of one kind fired into 60 sturdy bricks on the main scene with the hit numbers'
// layer up (so every hurt brick shows its hit numbers), stepped headless until every
// ball is back. What is measured is the wall time of those frames, per ball in flight per
// frame, and per hit on a brick (each makes a hit number or adds to one); beside it the same
// frames in the stepping thread's own CPU time, which a busy machine moves far less.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameSettings.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/HitPointUI.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "level/objects/BrickServices.h"
#include "screens/hud/HitPointUIManager.h"
#include "shell/GameController.h"
#include "shell/GameScenes.h"
#include "shell/autoplay/AutoPlayer.h"

namespace {

// This thread's own CPU time: on a shared machine the wall clock also counts the time the
// thread waited for a core.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

[[maybe_unused]] const bool gConfigured = (engine::Application::Configure(Quenzo::GameSettings()), true);

constexpr int cBalls = 30;

const char* const cKinds[] = {"projectile-standard", "projectile-bullet",  "projectile-shard",   "projectile-splitter",
                              "projectile-spread",   "projectile-grenade", "projectile-molotov", "projectile-ghost",
                              "projectile-jumping",  "projectile-fire",    "projectile-rocket"};

// Six rows of ten bricks from z = 6, each too sturdy to break in one volley, and one far
// brick that holds the battle open.
std::string WriteSection() {
  nlohmann::json bricks = nlohmann::json::array();
  for (int z = 6; z < 12; ++z)
    for (int x = 0; x < 10; ++x)
      bricks.push_back({{"ID", "brick-standard"},
                        {"Health", 100000},
                        {"HealthMultiplier", 1},
                        {"PositionX", x},
                        {"PositionZ", z},
                        {"YLocalRotation", 0}});
  const nlohmann::json record = {{"UniqueID", "bench-ball-kinds"},
                                 {"GridSize", {{"x", 10}, {"y", 16}}},
                                 {"IsBattle", true},
                                 {"AimingTriggerZPosition", 3},
                                 {"AttackPlayerZoneDepth", 3},
                                 {"DamageableEnterSectionOffset", 1},
                                 {"BrickData", bricks}};
  const auto path =
      std::filesystem::temp_directory_path() / ("quenzo-bench-ball-kinds-" + std::to_string(::getpid()) + ".json");
  std::ofstream(path) << record.dump();
  return path.string();
}

// The hit numbers' layer as the battle screens lay it, without the screens' flow.
void AddHitNumbersLayer() {
  auto* canvas = engine::GameObject::Create("BattleCanvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
  auto* hitPoints = engine::GameObject::Create("HitPointUIManager", &canvas->transform());
  hitPoints->AddComponent<engine::RectTransform>()->Stretch();
  hitPoints->AddComponent<Quenzo::HitPointUIManager>();
}

void BM_ThirtyBallsOfAKindIntoSixtyBricks(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(getenv("BENCH_LOG") != nullptr);
  const std::string kind = cKinds[state.range(0)];
  state.SetLabel(kind);
  const std::string section = WriteSection();
  int64_t ballFrames = 0, frames = 0, hitNumbers = 0, volleys = 0;
  double seconds = 0, cpuSeconds = 0;
  std::vector<double> eachVolley;  // us per ball frame
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::testing::Harness harness(getenv("BENCH_LOG") == nullptr);
      engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
      Quenzo::RegisterGameScenes();
      Quenzo::MainSceneOptions options;
      options.section = section;
      options.balls = 0;
      // The balls are the hero's before the first turn begins, or the battle is lost at once.
      options.onBuilt = [kind](engine::Scene&) {
        AddHitNumbersLayer();
        auto* hero = Quenzo::Service<Quenzo::PlayerController>::Get()->Character();
        for (int i = 0; i < cBalls; ++i) hero->CharacterProjectiles()->AddProjectileFromIDToEquipedProjectiles(kind, 1);
      };
      Quenzo::SetMainSceneOptions(options);
      engine::SceneManager::LoadScene("MainScene");
      auto* projectiles = Quenzo::Service<Quenzo::PlayerController>::Get()->Character()->CharacterProjectiles();
      engine::GameObject::Create("AutoPlayer")->AddComponent<Quenzo::AutoPlayer>()->SetQuiet(true);
      auto* controller = Quenzo::Service<Quenzo::GameController>::Get();
      bool started = false, ended = false;
      controller->OnTurnStarted.Subscribe(*controller, [&] { started = true; });
      controller->OnTurnEnded.Subscribe(*controller, [&] { ended = started; });
      harness.StepUntil([&] { return started; }, 3000);
      state.ResumeTiming();

      const auto begin = std::chrono::steady_clock::now();
      const double cpuBegin = ThreadSeconds();
      const int64_t ballFramesBefore = ballFrames;
      int n = 0;
      std::vector<int> seen;
      while (started && !ended && n < 20000) {
        harness.Step();
        ++n;
        // Every hit on a brick makes or adds to a hit number; a ball's count starts again
        // when it is home.
        const auto& balls = projectiles->EquipedProjectiles();
        seen.resize(balls.size(), 0);
        for (std::size_t i = 0; i < balls.size(); ++i)
          if (auto* ball = balls[i].Get()) {
            if (!ball->InBackPack()) ++ballFrames;
            const int now = ball->HitsThisTurn();
            if (now > seen[i]) hitNumbers += now - seen[i];
            seen[i] = now;
          }
      }
      const double volleySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      seconds += volleySeconds;
      cpuSeconds += ThreadSeconds() - cpuBegin;
      if (ballFrames > ballFramesBefore)
        eachVolley.push_back(volleySeconds * 1e6 / static_cast<double>(ballFrames - ballFramesBefore));
      frames += n;
      volleys += ended ? 1 : 0;
      state.PauseTiming();
      if (auto* store = Quenzo::Service<Quenzo::DataStore>::Get())
        Quenzo::Service<Quenzo::DataStore>::Unregister(store, true);
      Quenzo::SetMainSceneOptions({});
      engine::Resources::ClearCache();
    }
    state.ResumeTiming();
  }
  std::filesystem::remove(section);
  const double runs = static_cast<double>(state.iterations());
  state.counters["frames"] = static_cast<double>(frames) / runs;
  state.counters["ball_frames"] = static_cast<double>(ballFrames) / runs;
  state.counters["volleys_back"] = static_cast<double>(volleys) / runs;
  state.counters["brick_hits"] = static_cast<double>(hitNumbers) / runs;
  state.counters["us_per_ball_frame"] = ballFrames > 0 ? seconds * 1e6 / static_cast<double>(ballFrames) : 0;
  state.counters["cpu_us_per_ball_frame"] = ballFrames > 0 ? cpuSeconds * 1e6 / static_cast<double>(ballFrames) : 0;
  // The middle volley: a burst of other work on the machine moves the mean of a few volleys.
  std::sort(eachVolley.begin(), eachVolley.end());
  state.counters["us_per_ball_frame_median"] = eachVolley.empty() ? 0 : eachVolley[eachVolley.size() / 2];
  state.counters["wall_us_per_brick_hit"] = hitNumbers > 0 ? seconds * 1e6 / static_cast<double>(hitNumbers) : 0;
}
BENCHMARK(BM_ThirtyBallsOfAKindIntoSixtyBricks)
    ->DenseRange(0, static_cast<int>(std::size(cKinds)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

// One more hit of a brick's damage type added to the hit number already over it, as every
// hit after a brick's first in a volley is: what one merge costs, stepped once per 30 merges
// as a volley's frames would.
void BM_MergedHitNumber(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(getenv("BENCH_LOG") != nullptr);
  const std::string section = WriteSection();
  {
    engine::testing::Harness harness(getenv("BENCH_LOG") == nullptr);
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    Quenzo::RegisterGameScenes();
    Quenzo::MainSceneOptions options;
    options.section = section;
    options.balls = 0;
    options.onBuilt = [](engine::Scene&) { AddHitNumbersLayer(); };
    Quenzo::SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("MainScene");
    harness.Step(5);
    auto* markers = Quenzo::Service<Quenzo::HitMarkers>::Get();
    auto* brick = engine::GameObject::FindObjectOfType<Quenzo::Brick>();
    if (!markers || !brick) {
      state.SkipWithError("no hit numbers' layer or no brick on the board");
      return;
    }
    markers->ShowHitMarker(*brick, 1, false, Quenzo::DamageType::Standard);
    int64_t merges = 0;
    for (auto _ : state) {
      markers->ShowHitMarker(*brick, 1, false, Quenzo::DamageType::Standard);
      if (++merges % 30 == 0) {
        state.PauseTiming();
        harness.Step();
        state.ResumeTiming();
      }
    }
    const auto* shown = Quenzo::HitPointUIManager::GetHitpointIfExists(*brick, Quenzo::DamageType::Standard);
    if (!shown || brick->HitPointsUI().size() != 1 || shown->CurrentPoints() != static_cast<float>(merges + 1))
      state.SkipWithError("the hits did not add up in one number");
    state.counters["merges"] = static_cast<double>(merges);
    if (auto* store = Quenzo::Service<Quenzo::DataStore>::Get())
      Quenzo::Service<Quenzo::DataStore>::Unregister(store, true);
    Quenzo::SetMainSceneOptions({});
    engine::Resources::ClearCache();
  }
  std::filesystem::remove(section);
}
BENCHMARK(BM_MergedHitNumber)->Unit(benchmark::kMicrosecond)->Iterations(30000);

}  // namespace
