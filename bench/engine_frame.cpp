// One frame of the main loop with many updating components or running routines.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"

using namespace engine;

namespace {

struct Spinner : Component {
  float angle = 0;
  // Adds up a field, so the virtual call does a small piece of real work.
  void Update() override { angle += Time::deltaTime(); }
};

struct Idle : Component {};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  Harness h(true);
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
  // Components without hooks must cost nothing per frame.
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("idle")->AddComponent<Idle>();
  // One step before timing keeps any first-frame work out of the measurement.
  h.Step();
  for (auto _ : state) h.Step();
  state.SetLabel(std::to_string(state.range(0)) + " updating + as many idle components");
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The coroutine holds a reference, not a copy, so the counter must outlive its last resume.
Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

Routine Sleeper() {
  for (;;) co_await WaitForSeconds(0.25f);
}

void BM_FrameWithRunningRoutines(benchmark::State& state) {
  Harness h(true);
  auto* owner = GameObject::Create("owner")->AddComponent<Idle>();
  int ticks = 0;
  // Integer division: 1000 gives 500 of each kind. Keep the argument even, or the label counts one
  // routine too many.
  for (int i = 0; i < state.range(0) / 2; ++i) owner->StartRoutine(Forever(ticks));
  for (int i = 0; i < state.range(0) / 2; ++i) owner->StartRoutine(Sleeper());
  h.Step();
  for (auto _ : state) h.Step();
  // Makes the final count observable, so the compiler cannot drop the increments.
  benchmark::DoNotOptimize(ticks);
  state.SetLabel(std::to_string(state.range(0)) + " routines (half every frame, half timed)");
}
BENCHMARK(BM_FrameWithRunningRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
