// Draw rates of the seeded level-generation source and the text hash used for level data.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/HashUtils.h"
#include "foundation/QuenzoRandom.h"

namespace {

void IntegerDraws(benchmark::State& state) {
  // A fixed seed gives the same sequence of draws on each run, so timings compare like with like.
  Quenzo::QuenzoRandom rand(12345);
  for (auto _ : state) benchmark::DoNotOptimize(rand.Range(0, 100));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(IntegerDraws);

void WideIntegerDraws(benchmark::State& state) {
  Quenzo::QuenzoRandom rand(12345);
  // The widest int bounds: their distance, 4,294,967,295, does not fit in a signed 32-bit integer,
  // unlike the 100 of the bench above.
  for (auto _ : state) benchmark::DoNotOptimize(rand.Range(INT32_MIN, INT32_MAX));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WideIntegerDraws);

void FloatDraws(benchmark::State& state) {
  Quenzo::QuenzoRandom rand(12345);
  for (auto _ : state) benchmark::DoNotOptimize(rand.Range(-4.5f, 12.0f));
  // Turns the time into draws per second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FloatDraws);

void ValueDraws(benchmark::State& state) {
  Quenzo::QuenzoRandom rand(12345);
  for (auto _ : state) benchmark::DoNotOptimize(rand.Value());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ValueDraws);

void GaussianDraws(benchmark::State& state) {
  Quenzo::QuenzoRandom rand(12345);
  for (auto _ : state) benchmark::DoNotOptimize(rand.GaussianRange(0.0f, 1.0f));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GaussianDraws);

void HashString4KiB(benchmark::State& state) {
  std::string text;
  while (text.size() < 4096) text += "{\"UniqueID\":\"part-17\",\"Sections\":[1,2,3]},";
  // Each piece is 42 characters, so the loop stops after 98 of them at 4,116; the cut leaves
  // exactly 4,096 and may end in the middle of a piece.
  text.resize(4096);
  for (auto _ : state) benchmark::DoNotOptimize(Quenzo::HashUtils::HashString(text));
  state.SetItemsProcessed(state.iterations());
  // Reports throughput in bytes per second beside the hashes per second.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(HashString4KiB);

}  // namespace
