// The prize wheel's spin without its 9 s of turning: a bonus wheel drawn and checked from
// the shipped pools, the wheel set to a drawn landing angle, and the winning segment found.
// Goal: under 5 µs a spin.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/GameSettings.h"
#include "config/ConfigFinder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "progression/encounters/WheelOfFortuneConfig.h"
#include "progression/encounters/WheelOfFortuneSegmentUI.h"
#include "progression/encounters/WheelOfFortuneWheel.h"
#include "progression/encounters/WheelOfFortuneWorldUI.h"

using namespace engine;

namespace {

[[maybe_unused]] const bool gConfigured = (Application::Configure(Quenzo::GameSettings()), true);

Quenzo::WheelOfFortuneWheel* BuildWheel() {
  auto* stand = GameObject::Create("Wheel");
  auto* wheel = stand->AddComponent<Quenzo::WheelOfFortuneWheel>();
  auto* container = GameObject::Create("Container", &stand->transform());
  auto* face = container->AddComponent<Quenzo::WheelOfFortuneWorldUI>();
  for (int i = 0; i < Quenzo::WheelOfFortuneWheel::cTotalItemsOnWheel; ++i) {
    auto* segmentGo = GameObject::Create("Segment", &container->transform());
    segmentGo->transform().SetLocalRotation(Quaternion::Euler(0, 0, static_cast<float>(i) * 45.0f));
    auto* segment = segmentGo->AddComponent<Quenzo::WheelOfFortuneSegmentUI>();
    auto* top = GameObject::Create("HighestPoint", &segmentGo->transform());
    top->transform().SetLocalPosition({0, 1, 0});
    segment->_highestPoint = &top->transform();
    face->_uiSegments.emplace_back(segment);
  }
  wheel->_wheelContainer = &container->transform();
  wheel->_worldUI = face;
  return wheel;
}

// 10,000 spins a run: fill, validation and winner.
void BM_WheelSpins(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  testing::Harness h(true);
  auto* root = Quenzo::ConfigFinder::Instance();
  const Quenzo::WheelOfFortuneConfig* config = root ? root->WheelOfFortuneConfig() : nullptr;
  if (!config) {
    state.SkipWithError("no wheel configuration");
    return;
  }
  // The player as a fresh save has it: no ability owned, the character's first skills.
  const Quenzo::WheelPrizeRules rules = Quenzo::WheelPrizeRules::FromGame();
  Quenzo::WheelOfFortuneWheel* wheel = BuildWheel();
  constexpr int cSpins = 10000;
  int64_t winners = 0;
  for (auto _ : state) {
    for (int i = 0; i < cSpins; ++i) {
      wheel->Init(config->GetRVItemsForWheel(8, rules), false);
      wheel->SetAngle(Quenzo::WheelOfFortuneWheel::SpinTargetAngle(Random::Range(0, 8), Random::Range(-13, 13)));
      winners += wheel->GetWinningSegmentIndex();
    }
  }
  benchmark::DoNotOptimize(winners);
  // Seconds per spin (the run's time over its spins).
  state.counters["s_per_spin"] =
      benchmark::Counter(cSpins, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WheelSpins)->Unit(benchmark::kMillisecond);

}  // namespace
