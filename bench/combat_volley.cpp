// A full volley: 50 balls fired one after another into a board of 60 bricks, stepped
// headless until every ball is back in the backpack. The board is the shared volley
// scenario the determinism test plays too.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/GameSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "support/battle/Content.h"
#include "support/battle/Volley.h"

namespace {

// The boards use the game's layer table.
[[maybe_unused]] const bool gConfigured = (engine::Application::Configure(Quenzo::GameSettings()), true);

constexpr int cBalls = 50;

void BM_FullVolleyIntoSixtyBricks(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Application::Configure(Quenzo::GameSettings());
  int64_t frames = 0, ballFrames = 0, contacts = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::testing::Harness harness(true);
    CombatTest::InstallContent(CombatTest::VolleyGameConfig());
    CombatTest::Board board;
    CombatTest::Volley volley(board, cBalls);
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    const CombatTest::Volley::Run run = volley.Play(harness);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += run.frames;
    ballFrames += run.ballFrames;
    contacts += run.contacts;

    state.PauseTiming();
    CombatTest::ResetContent();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frames"] = static_cast<double>(frames) / n;
  state.counters["ball_frames"] = static_cast<double>(ballFrames) / n;
  state.counters["contacts"] = static_cast<double>(contacts) / n;
  state.counters["wall_ms"] = seconds * 1e3 / n;
  state.counters["us_per_ball_frame"] = ballFrames > 0 ? seconds * 1e6 / static_cast<double>(ballFrames) : 0;
}
BENCHMARK(BM_FullVolleyIntoSixtyBricks)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
