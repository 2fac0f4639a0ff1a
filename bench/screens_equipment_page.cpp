// The equipment page with 200 owned items: opening it, the grid's three sort orders, and a
// frame of the grid scrolled end to end, drawn offscreen on Mesa's software OpenGL at the
// game's 1080 x 1920. The game is booted as the executable boots it.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameSettings.h"
#include "config/AllEquipmentConfig.h"
#include "config/EquipmentConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "engine/backend/GlContext.h"
#include "engine/backend/GlRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "foundation/Service.h"
#include "loadout/CharacterEquipment.h"
#include "screens/BattleHudBridge.h"
#include "screens/Screens.h"
#include "screens/equipment/CharacterItemsScrollAreaController.h"
#include "screens/equipment/EquipmentRTEnviroment.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentViewModel.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/menu/MenuScreens.h"
#include "shell/GameScenes.h"
#include "shell/ui/HomeScreen.h"

using namespace engine;

namespace {

constexpr int cWidth = 1080, cHeight = 1920, cOwnedItems = 200;

// The booted game at its home, with the items granted and the page open.
struct PageScenario {
  Harness h{true};
  std::filesystem::path prefs =
      std::filesystem::temp_directory_path() / ("quenzo-bench-equipment-" + std::to_string(::getpid()) + ".json");
  Quenzo::EquipmentViewModel* page = nullptr;

  PageScenario() {
    Log::SetConsoleEnabled(false);
    Application::Configure(Quenzo::GameSettings());
    Screen::SetSize(cWidth, cHeight);
    std::filesystem::remove(prefs);
    PlayerPrefs::ResetInMemory();
    PlayerPrefs::Open(prefs);
    Application::SetPlaying(true);
    Quenzo::RegisterGameScenes();
    Quenzo::MainSceneOptions options;
    options.onBuilt = [](Scene&) {
      Quenzo::AttachBattleScreens();
      Quenzo::AttachMenuScreens();
    };
    Quenzo::SetMainSceneOptions(options);
    SceneManager::LoadScene("PreLoadingScreen");
    h.StepUntil(
        [] {
          auto* home = Quenzo::Service<Quenzo::HomeScreen>::Get();
          auto* equipment = Quenzo::HeroEquipment();
          return home && home->HomeShown() && equipment && equipment->Loaded();
        },
        3000);
    auto* equipment = Quenzo::HeroEquipment();
    const auto* catalogue = Quenzo::EquipmentCatalogue();
    if (!equipment || !catalogue) return;
    const auto& configs = catalogue->AllEquipmentConfigs;
    for (int i = 0; i < cOwnedItems; ++i)
      if (const auto& config = configs[static_cast<size_t>(i) % configs.size()])
        equipment->GrantEquipmentToPlayer(*config, false);
    // A player with 200 items has long had the page's first lesson: its dimming covers, up
    // only until the first item is worn, are no frame the player scrolls.
    auto* profile = Quenzo::Service<Quenzo::ProfileService>::Get();
    auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
    auto* data = info ? info->ClientPlayerData() : nullptr;
    if (!data || !data->PlayerGeneralData()) return;
    data->PlayerGeneralData()->EquipmentTutorialViewed = true;
    // Through the home's tab, as the player opens it: the play page it replaces is hidden.
    if (auto* home = Quenzo::Service<Quenzo::MainTabMenuView>::Get())
      home->OnPressed(Quenzo::MainTabMenuType::Equipment);
    page = Quenzo::FindScreen<Quenzo::EquipmentViewModel>();
    if (page && !page->ViewingEquipmentScreen()) page = nullptr;
    h.Step(90);  // the counting rows and the arrows settled
  }
  ~PageScenario() {
    Quenzo::SetMainSceneOptions(Quenzo::MainSceneOptions{});
    PlayerPrefs::ResetInMemory();
    std::filesystem::remove(prefs);
  }
};

void BM_OpenEquipmentPage(benchmark::State& state) {
  PageScenario s;
  if (!s.page) {
    state.SkipWithError("no equipment page");
    return;
  }
  for (auto _ : state) {
    s.page->Hide();
    s.page->Show();
  }
}
BENCHMARK(BM_OpenEquipmentPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SortEquipmentGrid(benchmark::State& state) {
  PageScenario s;
  auto* grid = s.page ? s.page->ItemsController() : nullptr;
  if (!grid) {
    state.SkipWithError("no equipment grid");
    return;
  }
  const auto order = static_cast<Quenzo::CharacterEquipmentOrganizationType>(state.range(0));
  for (auto _ : state) {
    grid->GenerateData();
    grid->PopulateEquipmentData(Quenzo::CharacterEquipmentDisplayType::UnEquippedEquipmentAndResource, order);
  }
  state.SetLabel(Quenzo::EquipmentGridRules::ButtonText(order));
}
BENCHMARK(BM_SortEquipmentGrid)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ScrolledEquipmentFrame(benchmark::State& state) {
  PageScenario s;
  auto context = OffscreenContext::Create();
  GlRenderer renderer;
  FrameTarget target;
  auto* grid = s.page ? s.page->ItemsController() : nullptr;
  if (!grid || !context || !renderer.Init() || !target.Resize(cWidth, cHeight)) {
    state.SkipWithError("no offscreen OpenGL or no grid");
    return;
  }
  if (!state.range(0))
    if (auto* stage = Quenzo::EquipmentRTEnviroment::Current()) stage->ToggleEquipmentRTEnvironmentActiveState(false);
  renderer.Render(target.id(), cWidth, cHeight);  // the text and sprite textures are made once
  glFinish();
  const float end = 180.0f * static_cast<float>(grid->GetNumberOfCells());
  float position = 0;
  for (auto _ : state) {
    position += 37;
    if (position > end) position = 0;
    grid->SetScrollPosition(position);
    s.h.Step();
    renderer.Render(target.id(), cWidth, cHeight);
    glFinish();
  }
  state.counters["draws"] = renderer.drawCalls();
  // 1 while the stage's texture is drawn again only where the figure lies.
  state.counters["stage_in_part"] = renderer.texturesDrawnInPart();
  state.SetLabel(state.range(0) ? "with the hero's stage" : "grid and page only");
}
BENCHMARK(BM_ScrolledEquipmentFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
