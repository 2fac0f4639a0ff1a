// The overworld of quest 2 built from its configuration: its layout read, the distance field
// made from the path, the props scattered and the spots placed; and one offscreen frame of
// it on Mesa's software OpenGL at 1080 x 1920. Set QUENZO_BENCH_PNG=FILE to look at the frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "app/GameSettings.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "engine/backend/GlContext.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/ImageFile.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "level/objects/LevelObjectTemplates.h"
#include "progression/LevelSpot.h"
#include "progression/OverworldLandscape.h"

using namespace engine;
using engine::testing::Harness;

namespace {

constexpr int cWidth = 1080, cHeight = 1920;

[[maybe_unused]] const bool gConfigured = (Application::Configure(Quenzo::GameSettings()), true);

std::shared_ptr<const Quenzo::QuestConfig> SecondQuest() {
  auto* finder = Quenzo::ConfigFinder::Instance();
  auto* quests = finder ? finder->AllQuestsConfig() : nullptr;
  if (!quests || quests->QuestConfigs.size() < 2) return nullptr;
  Quenzo::RegisterLevelObjectTemplates(finder->PrefabsConfig(), finder->AllSpawnablesConfig());
  return quests->QuestConfigs[1];
}

void BM_OverworldBuild(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  Harness h(true);
  Application::SetPlaying(false);  // props are built again on every Init, as outside play
  auto quest = SecondQuest();
  if (!quest) {
    state.SkipWithError("no second quest in the content");
    return;
  }
  auto* landscape = GameObject::Create("OverworldLandscape")->AddComponent<Quenzo::OverworldLandscape>();
  int props = 0;
  for (auto _ : state) {
    // A fresh quest object each round: the layout and the field are made again too.
    auto copy = std::make_shared<Quenzo::QuestConfig>(*quest);
    landscape->Init(copy, 2);
    props = landscape->Props()->PropCount();
  }
  state.SetLabel(std::to_string(props) + " props");
}
BENCHMARK(BM_OverworldBuild)->Unit(benchmark::kMillisecond);

void BM_OverworldFrame(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  Harness h(true);
  auto quest = SecondQuest();
  auto context = OffscreenContext::Create();
  GlRenderer renderer;
  FrameTarget target;
  if (!quest || !context || !renderer.Init() || !target.Resize(cWidth, cHeight)) {
    state.SkipWithError("no second quest or no offscreen OpenGL");
    return;
  }
  Screen::SetSize(cWidth, cHeight);
  auto* landscape = GameObject::Create("OverworldLandscape")->AddComponent<Quenzo::OverworldLandscape>();
  landscape->Init(quest, 2);
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  const Vector3 spot =
      landscape->ActiveLevelSpot() ? landscape->ActiveLevelSpot()->transform().position() : landscape->Centre();
  camera->transform().SetPosition(spot + Vector3(0, 26, -20));
  camera->transform().LookAt(spot + Vector3(0, 0, 6));
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color{0.55f, 0.75f, 0.9f, 1};
  auto* light = GameObject::Create("Light")->AddComponent<Light>();
  light->transform().SetForward(Vector3(-0.35f, -1.0f, 0.45f));
  light->shadows = LightShadows::Hard;
  h.Step();
  renderer.Render(target.id(), cWidth, cHeight);
  glFinish();
  for (auto _ : state) {
    renderer.Render(target.id(), cWidth, cHeight);
    glFinish();
  }
  state.SetLabel(std::to_string(landscape->Props()->PropCount()) + " props, " +
                 std::to_string(renderer.instancesDrawn()) + " shapes in " + std::to_string(renderer.drawCalls()) +
                 " draw calls");
  if (const char* png = std::getenv("QUENZO_BENCH_PNG")) WritePng(png, renderer.ReadPixels(cWidth, cHeight));
}
BENCHMARK(BM_OverworldFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
