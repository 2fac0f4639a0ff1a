// The overworld of quest 2 built from its configuration: its layout read, the distance field
// made from the path, the props scattered (as the game's figures) and the spots placed; and
// one offscreen frame of it on Mesa's software OpenGL, framed as the game frames it, at the
// reference 1080 x 1920 and at the 540 x 960 of the game's window. Set QUENZO_BENCH_PNG=FILE
// to look at the frame.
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
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "level/objects/LevelObjectTemplates.h"
#include "progression/LevelSpot.h"
#include "progression/OverworldLandscape.h"
#include "shell/OverworldLoader.h"
#include "shell/camera/CameraConfig.h"
#include "shell/camera/CameraController.h"
#include "shell/presentation/PropFigures.h"

using namespace engine;
using engine::testing::Harness;

namespace {

[[maybe_unused]] const bool gConfigured = (Application::Configure(Quenzo::GameSettings()), true);

std::shared_ptr<const Quenzo::QuestConfig> SecondQuest() {
  auto* finder = Quenzo::ConfigFinder::Instance();
  auto* quests = finder ? finder->AllQuestsConfig() : nullptr;
  if (!quests || quests->QuestConfigs.size() < 2) return nullptr;
  Quenzo::RegisterLevelObjectTemplates(finder->PrefabsConfig(), finder->AllSpawnablesConfig());
  // Before any scatter, as the game does: the props stand as figures, not plain shapes.
  Quenzo::RegisterPropFigures();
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
  const int width = int(state.range(0)), height = int(state.range(1));
  auto quest = SecondQuest();
  auto* finder = Quenzo::ConfigFinder::Instance();
  auto* cameras = finder ? finder->AllCameraConfigs() : nullptr;
  auto context = OffscreenContext::Create();
  GlRenderer renderer;
  FrameTarget target;
  if (!quest || !cameras || !cameras->NewMetaOverworldCameraConfig || !context || !renderer.Init() ||
      !target.Resize(width, height)) {
    state.SkipWithError("no second quest, no overworld camera or no offscreen OpenGL");
    return;
  }
  Screen::SetSize(width, height);
  // The same scatter every run, so runs and builds compare.
  Random::InitState(1);
  auto* landscape = GameObject::Create("OverworldLandscape")->AddComponent<Quenzo::OverworldLandscape>();
  landscape->Init(quest, 2);
  // Where the game's camera comes to rest over the active spot.
  auto* cameraObject = GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  auto* framing = cameraObject->AddComponent<Quenzo::CameraController>();
  const Vector3 spot =
      landscape->ActiveLevelSpot() ? landscape->ActiveLevelSpot()->transform().position() : landscape->Centre();
  framing->SetTargetPositions({spot + Vector3(0, 0, Quenzo::OverworldLoader::cLookAhead)});
  framing->SetCameraParameters(*cameras->NewMetaOverworldCameraConfig);
  framing->MoveToFinalPosition(*cameras->NewMetaOverworldCameraConfig);
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color{0.55f, 0.75f, 0.9f, 1};
  auto* light = GameObject::Create("Light")->AddComponent<Light>();
  light->transform().SetForward(Vector3(-0.35f, -1.0f, 0.45f));
  light->shadows = LightShadows::Hard;
  h.Step();
  renderer.Render(target.id(), width, height);
  glFinish();
  for (auto _ : state) {
    renderer.Render(target.id(), width, height);
    glFinish();
  }
  state.SetLabel(std::to_string(landscape->Props()->PropCount()) + " props, " +
                 std::to_string(renderer.instancesDrawn()) + " shapes in " + std::to_string(renderer.drawCalls()) +
                 " draw calls, " + std::to_string(renderer.sparedClears()) + " clears spared");
  if (const char* png = std::getenv("QUENZO_BENCH_PNG")) WritePng(png, renderer.ReadPixels(width, height));
}
BENCHMARK(BM_OverworldFrame)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
