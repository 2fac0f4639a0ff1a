// Volleys of 30 balls through a gate across the board into 60 bricks: a x5 gate, and a x25
// gate sending its clones in bursts. Each run plays two volleys in one world and steps until
// every owned ball is back and every clone has left play; the second volley shows whether
// the pool still grows once it has served one volley.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/GameSettings.h"
#include "combat/CharacterProjectiles.h"
#include "combat/MultiplicationGate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "support/battle/Content.h"
#include "support/battle/Volley.h"

namespace {

[[maybe_unused]] const bool gConfigured = (engine::Application::Configure(Quenzo::GameSettings()), true);

constexpr int cBalls = 30;
constexpr float cHeading = 28.1f;

struct Totals {
  int64_t ballFrames = 0;
  double seconds = 0;
  int poolGrowth = 0;  // balls the pool made during the second volley
};

// Fires the volley four frames apart and steps until it is all over.
int64_t PlayVolley(engine::testing::Harness& harness, CombatTest::Board& board, double& seconds) {
  auto& projectiles = *board.Player().CharacterProjectiles();
  int64_t ballFrames = 0;
  int fired = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 30000; ++frame) {
    if (fired < cBalls && frame % CombatTest::Volley::cFramesBetweenBalls == 0) {
      board.Fire(cHeading, {4.5f, 0, 1});
      ++fired;
    }
    harness.Step();
    bool over = fired == cBalls && projectiles.SpawnedProjectilesInPlay().empty();
    for (const auto& ball : projectiles.EquipedProjectiles()) {
      ballFrames += ball && ball->IsTraveling() ? 1 : 0;
      over = over && ball && ball->InBackPack();
    }
    for (const auto& clone : projectiles.SpawnedProjectilesInPlay()) ballFrames += clone ? 1 : 0;
    if (over) break;
  }
  seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return ballFrames;
}

void RunGateVolleys(benchmark::State& state, int amount, bool bursts) {
  engine::Log::SetConsoleEnabled(false);
  engine::Application::Configure(Quenzo::GameSettings());
  Totals totals;
  for (auto _ : state) {
    state.PauseTiming();
    engine::testing::Harness harness(true);
    auto config = CombatTest::VolleyGameConfig();
    config["ProjectileLayerMask"] =
        config["ProjectileLayerMask"].get<int>() | (1 << engine::LayerMask::NameToLayer("ProjectilesOnly"));
    CombatTest::InstallContent(config);
    CombatTest::Board board;
    CombatTest::Volley volley(board, cBalls, 1e6f);
    auto* go = engine::GameObject::Create("Gate");
    go->SetLayer(engine::LayerMask::NameToLayer("ProjectilesOnly"));
    go->transform().SetPosition({4.5f, -0.5f, 6});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    auto* gate = go->AddComponent<Quenzo::MultiplicationGate>();
    gate->_boxCollider = box;
    gate->_multiplyAmount = amount;
    gate->_launchInBursts = bursts;
    gate->_size = {12, 2};
    gate->Setup();
    state.ResumeTiming();

    double first = 0;
    PlayVolley(harness, board, first);
    const int pooled = engine::ObjectPool::Instance().AvailableCount("TestBall");
    totals.ballFrames += PlayVolley(harness, board, totals.seconds);
    totals.poolGrowth += engine::ObjectPool::Instance().AvailableCount("TestBall") - pooled;

    state.PauseTiming();
    CombatTest::ResetContent();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ball_frames"] = static_cast<double>(totals.ballFrames) / n;
  state.counters["second_volley_ms"] = totals.seconds * 1e3 / n;
  state.counters["us_per_ball_frame"] =
      totals.ballFrames > 0 ? totals.seconds * 1e6 / static_cast<double>(totals.ballFrames) : 0;
  state.counters["pool_growth"] = totals.poolGrowth / n;
}

void BM_ThirtyBallsThroughATimesFiveGate(benchmark::State& state) { RunGateVolleys(state, 5, false); }
void BM_ThirtyBallsThroughATimesTwentyFiveBurstGate(benchmark::State& state) { RunGateVolleys(state, 25, true); }
BENCHMARK(BM_ThirtyBallsThroughATimesFiveGate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ThirtyBallsThroughATimesTwentyFiveBurstGate)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
