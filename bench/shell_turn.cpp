// One whole headless battle turn on the authored section of the main scene: a volley of 30
// balls fired through the touch input, the balls' return, the enemies' turn with the roll
// and the drop-in of the waiting rows. What is measured is the wall time of the frames from
// the release to the end of the enemies' turn, stepped headless at 60 frames a second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/GameSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "shell/GameController.h"
#include "shell/GameScenes.h"
#include "shell/autoplay/AutoPlayer.h"

namespace {

[[maybe_unused]] const bool gConfigured = (engine::Application::Configure(Quenzo::GameSettings()), true);

void BM_OneWholeTurnOfThirtyBallsOnTheAuthoredSection(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  int64_t frames = 0, turns = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::testing::Harness harness(true);
      engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
      Quenzo::RegisterGameScenes();
      Quenzo::MainSceneOptions options;
      options.section = "sections/first-battle.json";
      options.balls = 30;
      options.onBuilt = [](engine::Scene&) {
        engine::GameObject::Create("AutoPlayer")->AddComponent<Quenzo::AutoPlayer>()->SetQuiet(true);
      };
      Quenzo::SetMainSceneOptions(options);
      engine::SceneManager::LoadScene("MainScene");
      auto* controller = Quenzo::Service<Quenzo::GameController>::Get();
      bool started = false, ended = false;
      controller->OnTurnStarted.Subscribe(*controller, [&] { started = true; });
      controller->OnTurnEnded.Subscribe(*controller, [&] { ended = started; });
      harness.StepUntil([&] { return started; }, 2000);
      state.ResumeTiming();

      const auto begin = std::chrono::steady_clock::now();
      int n = 0;
      while (started && !ended && n < 20000) {
        harness.Step();
        ++n;
      }
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      frames += n;
      turns += ended ? 1 : 0;
      state.PauseTiming();
      // The world goes without destroying its objects one by one: leave the slot free.
      if (auto* store = Quenzo::Service<Quenzo::DataStore>::Get())
        Quenzo::Service<Quenzo::DataStore>::Unregister(store, true);
      Quenzo::SetMainSceneOptions({});
      engine::Resources::ClearCache();
    }
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["frames_per_turn"] = static_cast<double>(frames) / runs;
  state.counters["turns_completed"] = static_cast<double>(turns) / runs;
  state.counters["ms_per_frame"] = frames > 0 ? seconds * 1000.0 / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_OneWholeTurnOfThirtyBallsOnTheAuthoredSection)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
