// Boot to the first playable frame, headless: the preloading scene, the whole loading
// chain on a fresh data folder, the first level of the first quest built, and the
// character put before its first battle.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/GameSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/Service.h"
#include "shell/GameScenes.h"
#include "shell/LevelPlay.h"
#include "shell/boot/LoadingController.h"

namespace {

using namespace Quenzo;

void BM_BootToFirstPlayableFrame(benchmark::State& state) {
  engine::Application::Configure(GameSettings());
  engine::Application::SetPlaying(true);
  RegisterGameScenes();
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::Harness harness;
      engine::Log::SetConsoleEnabled(false);
      state.ResumeTiming();
      engine::SceneManager::LoadScene("PreLoadingScreen");
      const bool booted = harness.StepUntil(
          [] {
            auto* loading = Service<LoadingController>::Get();
            auto* play = engine::GameObject::FindObjectOfType<LevelPlay>();
            return loading && loading->LoadingCompleted() && play && play->CurrentBattle();
          },
          5000);
      state.PauseTiming();
      if (!booted) throw std::runtime_error("the game did not finish loading");
      frames = static_cast<int>(engine::Time::frameCount());
    }
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToFirstPlayableFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
