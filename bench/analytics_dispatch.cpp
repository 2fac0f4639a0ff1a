// 100,000 events of a battle turn's size through the dispatcher to three platforms (the
// event stream into its outbox, the backend platform offline, the publisher's custom
// events), each with its super-property refresh. Goal: under 2 µs an event on the game's
// thread; the stream's records are written on its own thread, and the figure of that
// thread's drain is reported apart.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsGameContext.h"
#include "analytics/AnalyticsPlatformAWS.h"
#include "analytics/AnalyticsPlatformBrazik.h"
#include "analytics/AnalyticsPlatformPlayfab.h"
#include "analytics/AnalyticsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "platform/analytics/EventStream.h"

namespace {

using namespace Quenzo::Analytics;

// A battle in progress: every context value is there.
struct BattleContext : AnalyticsGameContext {
  // Every override returns a value, never an empty optional, so no context property drops out of
  // the events. The values are constants, which keeps the work per event the same from run to run.
  std::optional<std::string> FirstTimeAppVersion() const override { return "1.18"; }
  std::optional<float> PlayerHealth() const override { return 80.0f; }
  std::optional<int> CharacterLevel() const override { return 4; }
  std::optional<AnalyticsEnum> GraphicsLevel() const override { return AnalyticsEnum{"High", 2}; }
  std::optional<Balances> Currencies() const override { return Balances{100, 25, 3}; }
  std::optional<std::string> InQuest() const override { return "True"; }
  std::optional<MaxStats> CharacterMaxStats() const override { return MaxStats{12, 100}; }
  std::optional<std::string> QuestID() const override { return "quest-1"; }
  std::optional<std::string> QuestName() const override { return "The Woods"; }
  std::optional<std::string> LevelID() const override { return "level-7"; }
  std::optional<int> LevelInQuest() const override { return 2; }
  std::optional<int> BattleInQuest() const override { return 3; }
  std::optional<std::string> BattleSectionID() const override { return "12"; }
  std::optional<std::string> BattleType() const override { return "Tactical"; }
  std::optional<std::string> LevelPart() const override { return "levelparts/battle-a"; }
  std::optional<int> Turn() const override { return 5; }
  std::optional<int> AverageFPS() const override { return 60; }
};

// The set-up runs once, outside the timed loop, and the iterations share one dispatcher, one
// service and one stream.
void BM_TurnEndEventsToThreePlatforms(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  // The process id keeps two runs at the same time out of each other's folder; the line after it
  // clears what an earlier process with the same id may have left.
  const auto dir = std::filesystem::temp_directory_path() / ("quenzo-bench-analytics-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  engine::Harness harness;
  auto* object = engine::GameObject::Create("Analytics");
  auto* dispatcher = object->AddComponent<Analytics>();
  dispatcher->SetConsoleLineEnabled(false);
  auto config = std::make_shared<AnalyticsConfig>();
  dispatcher->SetConfig(config);
  auto* aws = object->AddComponent<AnalyticsPlatformAWS>();
  // Set before the platform joins the dispatcher and before the service's Init, so the stream's
  // files belong to the temporary folder from the start.
  aws->SetDataDir(dir.string());
  dispatcher->AddPlatform(aws);
  dispatcher->AddPlatform(object->AddComponent<AnalyticsPlatformPlayfab>());
  dispatcher->AddPlatform(object->AddComponent<AnalyticsPlatformBrazik>());
  auto* service = object->AddComponent<AnalyticsService>();
  BattleContext context;
  // The service gets a pointer to the local context, which must stay in scope while events are
  // tracked.
  service->SetGameContext(&context);
  service->Init();
  service->PostLoadInit();
  const int events = static_cast<int>(state.range(0));
  double drainSeconds = 0;
  for (auto _ : state) {
    for (int i = 0; i < events; ++i) AnalyticsService::TrackBattleTurnEnd();
    // The drain is left out of the benchmark's time and measured by a clock of its own. Draining
    // after each batch also keeps one iteration's backlog from running into the next one's timing.
    state.PauseTiming();
    const auto began = std::chrono::steady_clock::now();
    aws->Stream().Drain();
    drainSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Cleared while the timer is paused, so the recorded events of three iterations do not pile up
    // to 300,000.
    service->ClearRecordedEvents();
    state.ResumeTiming();
  }
  // Makes the library report events per second: 3 iterations of 100,000 events count as 300,000
  // items.
  state.SetItemsProcessed(state.iterations() * events);
  // Seconds over all iterations turned into microseconds an event: 0.6 s of draining for 300,000
  // events gives 2.
  state.counters["stream_drain_us_per_event"] =
      drainSeconds * 1e6 / static_cast<double>(state.iterations() * static_cast<std::size_t>(events));
  std::filesystem::remove_all(dir);
}
// The time shown is for a whole batch of 100,000 events, so the goal of 2 µs an event corresponds
// to 200 ms here. The iteration count is fixed instead of being chosen by the library.
BENCHMARK(BM_TurnEndEventsToThreePlatforms)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
