// The autotiler dresses a 32 × 32 layout of ground with a lake in its middle, trying 16
// segment templates at every vertex, as the design-time tool runs it (outside play, to its
// end in one call). Goal: a whole generation under 100 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "level/generation/autotile/AutotileConfig.h"
#include "level/generation/autotile/Autotiler.h"

namespace {

using namespace Quenzo::QuenzoAutotile;

// One configuration feeds the whole run: SixteenTemplates pairs corner tables with names, the
// benchmark registers them, builds the cells under one root and hands the same configuration to
// the tiler before the timed loop. Cell types are indices into CellTypes, so 1 is Ground and 2 is
// Water in the corner tables and in SetCellType alike. Reordering that list changes the meaning of
// both.
std::shared_ptr<AutotileConfig> SixteenTemplates() {
  auto config = std::make_shared<AutotileConfig>();
  config->CellTypes = {"None", "Ground", "Water"};
  const engine::Vector3Int a{1, -1, 1}, b{1, -1, -1}, c{-1, -1, -1}, d{-1, -1, 1};
  std::vector<std::vector<SegmentTemplateData::Corner>> tables;
  // Five corner patterns for each of two types give ten tables, and the six mixed ones below bring
  // the total to 16.
  for (int type : {1, 2}) {
    tables.push_back({{a, type}, {b, type}, {c, type}, {d, type}});
    tables.push_back({{a, type}, {b, type}});
    tables.push_back({{a, type}});
    tables.push_back({{a, type}, {b, type}, {c, type}});
    // The corners a, b, c, d run round the square, so a with c is a diagonal pair, while a with b
    // shares an edge.
    tables.push_back({{a, type}, {c, type}});
  }
  tables.push_back({{a, 1}, {b, 1}, {c, 2}, {d, 2}});
  tables.push_back({{a, 1}, {b, 2}, {c, 2}, {d, 2}});
  tables.push_back({{a, 1}, {b, 1}, {c, 1}, {d, 2}});
  tables.push_back({{a, 1}, {b, 2}, {c, 1}, {d, 2}});
  tables.push_back({{a, 1}, {b, 2}});
  tables.push_back({{a, 2}, {b, 1}, {c, 1}});
  for (size_t i = 0; i < tables.size(); ++i) {
    SegmentTemplateData data;
    data.name = "BenchSegment-" + std::to_string(i);
    data.pointIndice = tables[i];
    data.props = {{"Rock", true, false}};
    config->SegmentTemplates.push_back(data);
    // Segments lists the same names as the templates, so both lists must grow together.
    config->Segments.push_back(data.name);
  }
  return config;
}

void BM_AutotileThirtyTwoSquare(benchmark::State& state) {
  engine::Harness harness;
  engine::Application::SetPlaying(false);
  auto config = SixteenTemplates();
  RegisterSegmentTemplates(*config);
  auto* root = engine::GameObject::Create("Autotiler");
  auto* tiler = root->AddComponent<Autotiler>();
  for (int x = 0; x < 32; ++x)
    for (int z = 0; z < 32; ++z) {
      auto* cell = engine::GameObject::Create("Cell", &root->transform());
      cell->transform().SetPosition({static_cast<float>(x), 0, static_cast<float>(z)});
      // Strictly inside radius 6 of (16, 16): x = 21, z = 16 gives 25 and is water, x = 22 gives
      // 36 and stays ground.
      const bool lake = (x - 16) * (x - 16) + (z - 16) * (z - 16) < 36;
      cell->AddComponent<AutotileCell>()->SetCellType(lake ? 2 : 1);
    }
  tiler->Init(config);
  size_t placed = 0;
  for (auto _ : state) {
    tiler->Generate();
    // Overwritten on every pass, so the counter reports the last generation and not a sum.
    placed = tiler->_generationContainer->transform().childCount();
    benchmark::DoNotOptimize(placed);
  }
  state.counters["segments"] = static_cast<double>(placed);
  state.counters["templates"] = static_cast<double>(config->Segments.size());
}
BENCHMARK(BM_AutotileThirtyTwoSquare)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
