// The store screen holding 60 tiles: building them, and a frame of the store scrolled end to
// end, drawn offscreen on Mesa's software OpenGL at the game's 1080 x 1920. The game is
// booted as the executable boots it and the store opened through its tab once the boot's
// cover has faded, as the player scrolls it; the shipped store gets copies of its small items
// until it lays out 60 tiles.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "BootedHome.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/backend/GlContext.h"
#include "engine/backend/GlRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/store/StoreViewModel.h"
#include "shell/boot/LoadingScreenViewModel.h"

using namespace engine;

namespace {

constexpr int cWidth = BootedHome::cWidth, cHeight = BootedHome::cHeight, cTiles = 60;

// CPU time of every thread of the process so far, in milliseconds.
double ProcessCpuMs() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The booted game at its home, the boot's loading cover gone, with the store of 60 tiles open.
struct StoreScenario {
  BootedHome home{"store", [] { return !GameObject::FindObjectOfType<Quenzo::LoadingScreenViewModel>(); }};
  Harness& h = home.h;
  Quenzo::StoreViewModel* store = nullptr;

  StoreScenario() {
    auto* service = Quenzo::Service<Quenzo::StoreService>::Get();
    auto* profile = Quenzo::Service<Quenzo::ProfileService>::Get();
    if (!service || !service->Config() || !profile || !profile->ClientPlayerInfo()) return;
    // The shipped store, its small resource items copied until the store holds 60 tiles.
    auto config = std::make_shared<Quenzo::StoreConfig>(*service->Config());
    int tiles = 0;
    Quenzo::StoreCategorySettings* resources = nullptr;
    for (auto& settings : config->CategorySettings) {
      if (!settings.Enabled) continue;
      tiles += static_cast<int>(settings.StoreItemConfigsInCatagory.size());
      if (settings.StoreItemCategory == Quenzo::StoreItemCategory::Resource) resources = &settings;
    }
    if (!resources || resources->StoreItemConfigsInCatagory.empty()) return;
    const auto model = resources->StoreItemConfigsInCatagory.front();
    for (int i = 0; tiles < cTiles; ++i, ++tiles) {
      auto copy = std::make_shared<Quenzo::StoreItemConfig>(*model);
      copy->StoreItemUniqueID = model->StoreItemUniqueID + "-bench-" + std::to_string(i);
      resources->StoreItemConfigsInCatagory.push_back(copy);
      config->AllStoreItemConfigs.push_back(copy);
    }
    config->Init();
    service->Init(config, profile->ClientPlayerInfo()->ClientPlayerData());
    // Through the home's tab, as the player opens it: under the header and the tab bar.
    if (auto* menu = Quenzo::Service<Quenzo::MainTabMenuView>::Get()) menu->OnPressed(Quenzo::MainTabMenuType::Store);
    store = Quenzo::FindScreen<Quenzo::StoreViewModel>();
    if (store && !store->gameObject().activeInHierarchy()) store = nullptr;
    h.Step(30);
  }
};

void BM_BuildStoreOf60Tiles(benchmark::State& state) {
  StoreScenario s;
  if (!s.store) {
    state.SkipWithError("no store screen");
    return;
  }
  for (auto _ : state) {
    s.store->InitStore();
    state.PauseTiming();
    s.h.Step();  // the replaced tiles are freed at the frame's end
    state.ResumeTiming();
  }
  state.counters["tiles"] = static_cast<double>(s.store->PlacedTiles().size());
}
BENCHMARK(BM_BuildStoreOf60Tiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScrolledStoreFrame(benchmark::State& state) {
  StoreScenario s;
  auto context = OffscreenContext::Create();
  GlRenderer renderer;
  FrameTarget target;
  if (!s.store || !context || !renderer.Init() || !target.Resize(cWidth, cHeight)) {
    state.SkipWithError("no offscreen OpenGL or no store");
    return;
  }
  renderer.Render(target.id(), cWidth, cHeight);  // the text and sprite textures are made once
  glFinish();
  float position = 1;
  const double before = ProcessCpuMs();
  for (auto _ : state) {
    position -= 0.02f;
    if (position < 0) position = 1;
    s.store->ScrollRect()->SetVerticalNormalizedPosition(position);
    s.h.Step();
    renderer.Render(target.id(), cWidth, cHeight);
    glFinish();
  }
  state.counters["tiles"] = static_cast<double>(s.store->PlacedTiles().size());
  state.counters["draws"] = renderer.drawCalls();
  // The rasteriser's threads as well: on a busy machine the wall clock waits for cores.
  if (state.iterations() > 0)
    state.counters["all_threads_cpu_ms"] = (ProcessCpuMs() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ScrolledStoreFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
