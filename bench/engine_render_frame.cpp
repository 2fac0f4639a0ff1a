// One offscreen frame of a battle-sized view on Mesa's software OpenGL at 1280 x 720: the
// primitives of 150 objects (bricks, walls, balls, the character), the aiming line and 20
// widgets with text. Set QUENZO_BENCH_PNG=FILE to look at the frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/backend/GlContext.h"
#include "engine/backend/GlRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr int cWidth = 1280, cHeight = 720;

void AddShape(PrimitiveType type, Vector3 at, Vector3 scale, const std::shared_ptr<Material>& m) {
  auto* go = GameObject::Create("shape");
  go->AddComponent<MeshFilter>()->mesh = type;
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
  go->transform().SetPosition(at);
  go->transform().SetLocalScale(scale);
}

std::shared_ptr<Material> Colored(Color c) {
  auto m = std::make_shared<Material>();
  m->SetColor(c);
  return m;
}

void BuildScene();
void BuildWidgets();

// 120 bricks, 16 walls, 12 balls, the character and its base: 150 objects.
void BuildBattle(bool scene, bool ui, bool shadows) {
  if (scene) BuildScene();
  if (ui) BuildWidgets();
  // The battle's light; shadows as the default quality (High) draws them.
  auto* light = GameObject::Create("Light")->AddComponent<Light>();
  light->transform().SetForward(Vector3(-0.35f, -1.0f, 0.45f));
  light->shadows = shadows ? LightShadows::Hard : LightShadows::None;
  light->shadowStrength = 0.6f;
  QualitySettings::shadows = ShadowQuality::HardOnly;
  QualitySettings::shadowResolution = 1024;
}

void BuildScene() {
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam->transform().SetPosition({0, 14, -9});
  cam->transform().LookAt({0, 0, 2});
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color{0.12f, 0.14f, 0.2f, 1};

  auto board = Colored({0.25f, 0.35f, 0.3f});
  AddShape(PrimitiveType::Box, {0, -0.6f, 2}, {12, 0.2f, 16}, board);
  auto brick = Colored({0.8f, 0.45f, 0.25f});
  auto hard = Colored({0.55f, 0.55f, 0.65f});
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 12; ++col)
      AddShape(PrimitiveType::Box, {-5.5f + col, 0, 3.5f + row * 0.9f}, {0.9f, 0.8f, 0.8f},
               (row + col) % 5 ? brick : hard);
  auto wall = Colored({0.35f, 0.3f, 0.4f});
  for (int i = 0; i < 8; ++i) {
    AddShape(PrimitiveType::Box, {-6.5f, 0, -5 + i * 2.0f}, {0.6f, 1.2f, 1.9f}, wall);
    AddShape(PrimitiveType::Box, {6.5f, 0, -5 + i * 2.0f}, {0.6f, 1.2f, 1.9f}, wall);
  }
  auto ball = Colored({0.95f, 0.95f, 0.85f});
  for (int i = 0; i < 12; ++i)
    AddShape(PrimitiveType::Sphere, {-3 + i * 0.5f, 0, -2 + i * 0.4f}, {0.35f, 0.35f, 0.35f}, ball);
  AddShape(PrimitiveType::Capsule, {0, 0.4f, -4}, {0.8f, 0.6f, 0.8f}, Colored({0.3f, 0.5f, 0.95f}));

  auto* aim = GameObject::Create("Aim")->AddComponent<LineRenderer>();
  aim->SetPositions({{0, 0, -4}, {-4, 0, 1}, {1, 0, 6}});
  aim->startWidth = aim->endWidth = 0.12f;
  aim->startColor = Color{1, 1, 1, 0.9f};
  aim->endColor = Color{1, 1, 1, 0.2f};
}

// 20 labels with a backing panel each.
void BuildWidgets() {
  auto* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<RectTransform>();
  canvasGo->AddComponent<Canvas>()->referenceResolution = {cWidth, cHeight};
  for (int i = 0; i < 20; ++i) {
    auto* w = GameObject::Create("label", &canvasGo->transform());
    auto* rt = w->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = {150, 36};
    rt->anchoredPosition = {10.0f + (i % 8) * 158.0f, -10.0f - (i / 8) * 44.0f};
    w->AddComponent<Image>()->color = Color{0, 0, 0, 0.5f};
    auto* t = GameObject::Create("text", &w->transform());
    t->AddComponent<RectTransform>()->Stretch();
    auto* text = t->AddComponent<Text>();
    text->text = "HP <color=#ffcc40>" + std::to_string(100 + i * 7) + "</color>";
    text->fontSize = 24;
    text->alignment = TextAnchor::MiddleCenter;
  }
}

void BM_OffscreenBattleFrame(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  Harness h(true);
  auto context = OffscreenContext::Create();
  GlRenderer renderer;
  FrameTarget target;
  if (!context || !renderer.Init() || !target.Resize(cWidth, cHeight)) {
    state.SkipWithError("no offscreen OpenGL");
    return;
  }
  Screen::SetSize(cWidth, cHeight);
  BuildBattle(state.range(0) & 1, state.range(0) & 2, state.range(0) & 4);
  h.Step();
  renderer.Render(target.id(), cWidth, cHeight);  // the text textures are made once
  glFinish();
  // A ball in flight: the light's map is drawn again every frame.
  Transform* ball = nullptr;
  if (state.range(0) & 8)
    for (const auto& go : World::Current().objects())
      if (auto* filter = go->GetComponent<MeshFilter>(); filter && filter->mesh == PrimitiveType::Sphere) {
        ball = &go->transform();
        break;
      }
  int frame = 0;
  for (auto _ : state) {
    if (ball) ball->SetPosition(ball->position() + Vector3(++frame % 2 ? 0.05f : -0.05f, 0, 0));
    renderer.Render(target.id(), cWidth, cHeight);
    glFinish();
  }
  state.SetLabel(std::to_string(renderer.instancesDrawn()) + " shapes in " + std::to_string(renderer.drawCalls()) +
                 " draw calls");
  if (const char* png = std::getenv("QUENZO_BENCH_PNG")) WritePng(png, renderer.ReadPixels(cWidth, cHeight));
}
// CPU time is the whole process's, the rasteriser's threads too: under load it tells more
// than the wall time. 15: the whole view with shadows and a ball moving; 7: with shadows, still; 3: without; 5: only
// the scene with shadows; 1: without; 2: only the widgets; 0: an empty frame.
BENCHMARK(BM_OffscreenBattleFrame)
    ->Arg(15)
    ->Arg(7)
    ->Arg(3)
    ->Arg(5)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
