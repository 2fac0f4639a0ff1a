// One offscreen frame of a battle-sized view on Mesa's software OpenGL at 1280 x 720: the
// primitives of 150 objects (bricks, walls, balls, the character), the aiming line and 20
// widgets with text; with figures and effects, ten figures of about twenty parts (a hero
// and nine enemies), a ball's trail, two bursts of particles, 8 sprite icons and the level
// look's fog. The frame is multisampled as the game draws it. Set QUENZO_BENCH_PNG=FILE to look at the frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/GlContext.h"
#include "engine/backend/GlRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Figure.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TrailRenderer.h"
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
void BuildFiguresAndEffects(bool ui);

// 120 bricks, 16 walls, 12 balls, the character and its base: 150 objects.
void BuildBattle(bool scene, bool ui, bool shadows, bool figures) {
  if (scene) BuildScene();
  if (ui) BuildWidgets();
  if (figures) BuildFiguresAndEffects(ui);
  // The battle's light; shadows as the default quality (High) draws them.
  auto* light = GameObject::Create("Light")->AddComponent<Light>();
  light->transform().SetForward(Vector3(-0.35f, -1.0f, 0.45f));
  light->shadows = shadows ? LightShadows::Hard : LightShadows::None;
  light->shadowStrength = 0.6f;
  QualitySettings::shadows = ShadowQuality::HardOnly;
  QualitySettings::shadowResolution = 512;
  // The level look's distance fog, as a quest level draws it.
  RenderSettings::fog = figures;
  RenderSettings::fogColor = Color{0.62f, 0.78f, 0.62f, 1};
  RenderSettings::fogStartDistance = 14;
  RenderSettings::fogEndDistance = 40;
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

// A figure of about twenty parts standing at `at`, as the game's hero and enemies are.
void AddFigure(Vector3 at, Color body) {
  auto& root = GameObject::Create("Figure")->transform();
  root.SetPosition(at);
  Figure::Part(root, "Torso", PrimitiveType::Capsule, {0, 0.9f, 0}, {0.5f, 0.26f, 0.32f}, body);
  Figure::Part(root, "Head", PrimitiveType::Sphere, {0, 1.5f, 0}, {0.4f, 0.42f, 0.4f}, {1, 0.8f, 0.63f, 1});
  Figure::Part(root, "Hair", PrimitiveType::Sphere, {0, 1.6f, -0.03f}, {0.43f, 0.3f, 0.42f}, {0.5f, 0.28f, 0.1f, 1});
  for (float side : {-1.0f, 1.0f}) {
    Figure::Part(root, "Eye", PrimitiveType::Sphere, {0.08f * side, 1.52f, 0.18f}, {0.06f, 0.08f, 0.04f}, Color::black);
    Figure::Part(root, "UpperArm", PrimitiveType::Capsule, {0.3f * side, 1.0f, 0}, {0.14f, 0.15f, 0.14f}, body);
    Figure::Part(root, "Forearm", PrimitiveType::Capsule, {0.3f * side, 0.72f, 0}, {0.12f, 0.13f, 0.12f}, body);
    Figure::Part(root, "Fist", PrimitiveType::Sphere, {0.3f * side, 0.55f, 0}, {0.13f, 0.13f, 0.13f}, body);
    Figure::Part(root, "Thigh", PrimitiveType::Capsule, {0.12f * side, 0.55f, 0}, {0.17f, 0.19f, 0.17f}, body);
    Figure::Part(root, "Shin", PrimitiveType::Capsule, {0.12f * side, 0.2f, 0}, {0.15f, 0.17f, 0.15f}, body);
    Figure::Part(root, "Foot", PrimitiveType::Box, {0.12f * side, 0.04f, 0.05f}, {0.15f, 0.08f, 0.26f}, body);
  }
  Figure::Part(root, "Belt", PrimitiveType::Box, {0, 0.72f, 0}, {0.48f, 0.09f, 0.32f}, {0.55f, 0.33f, 0.14f, 1});
  Figure::Part(root, "Pelvis", PrimitiveType::Box, {0, 0.62f, 0}, {0.42f, 0.2f, 0.26f}, body);
}

void Burst(Vector3 at, Color c) {
  auto* go = GameObject::Create("Burst");
  go->transform().SetPosition(at);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.startLifetime = 0.8f;
  ps->main.startSpeed = 2;
  ps->main.startSize = 0.2f;
  ps->main.startColor = c;
  ps->emission.rateOverTime = 40;
  ps->shape.shapeType = ParticleSystemShapeType::Sphere;
  ps->Play();
}

void BuildFiguresAndEffects(bool ui) {
  AddFigure({0, -0.5f, -4.5f}, {0.16f, 0.38f, 0.86f, 1});
  for (int i = 0; i < 9; ++i)
    AddFigure({-4.5f + float(i) * 1.1f, -0.5f, 13.5f}, {0.3f + 0.07f * float(i), 0.5f, 0.4f, 1});
  Burst({-2, 0.3f, 5}, {1, 0.9f, 0.5f, 1});
  Burst({2, 0.3f, 7}, {0.9f, 0.8f, 0.65f, 1});
  if (!ui) return;
  auto* canvasGo = GameObject::Create("Icons");
  canvasGo->AddComponent<RectTransform>();
  canvasGo->AddComponent<Canvas>()->referenceResolution = {cWidth, cHeight};
  const char* names[] = {
      "icon-health", "icon-ball", "icon-ability-bomb", "icon-ability-shield", "icon-ability-rocket-clear-row",
      "icon-lock",   "icon-rune", "icon-gem"};
  for (int i = 0; i < 8; ++i) {
    auto* w = GameObject::Create("icon", &canvasGo->transform());
    auto* rt = w->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = {72, 72};
    rt->anchoredPosition = {60.0f + float(i) * 90.0f, 60.0f};
    w->AddComponent<Image>()->spriteName = names[i];
  }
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
    const int column = i % 8, row = i / 8;
    rt->anchoredPosition = {10.0f + float(column) * 158.0f, -10.0f - float(row) * 44.0f};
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
  SpriteCache::SetFolder(std::filesystem::path(QUENZO_CONTENT_DIR) / "sprites");
  BuildBattle(state.range(0) & 1, state.range(0) & 2, state.range(0) & 4, state.range(0) & 16);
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
  // The flying ball draws its trail.
  if (ball && (state.range(0) & 16)) {
    auto* trail = GameObject::Create("Trail", ball)->AddComponent<TrailRenderer>();
    trail->time = 0.18f;
    trail->startWidth = 0.32f;
    trail->endWidth = 0.02f;
  }
  int frame = 0;
  // A few frames of the loop's own work first: the software rasteriser compiles a shader
  // form for each new state it meets (the moving casters over the still map, the trail),
  // which would otherwise land in the first measured frames, tens of ms each.
  for (int warm = 0; warm < 4; ++warm) {
    if (ball) ball->SetPosition(ball->position() + Vector3(++frame % 2 ? 0.05f : -0.05f, 0, 0));
    if (state.range(0) & 16) h.Step();
    renderer.Render(target.id(), cWidth, cHeight);
    glFinish();
  }
  for (auto _ : state) {
    if (ball) ball->SetPosition(ball->position() + Vector3(++frame % 2 ? 0.05f : -0.05f, 0, 0));
    if (state.range(0) & 16) h.Step();  // the effects move
    renderer.Render(target.id(), cWidth, cHeight);
    glFinish();
  }
  state.SetLabel(std::to_string(renderer.instancesDrawn()) + " shapes in " + std::to_string(renderer.drawCalls()) +
                 " draw calls");
  if (const char* png = std::getenv("QUENZO_BENCH_PNG")) WritePng(png, renderer.ReadPixels(cWidth, cHeight));
}
// CPU time is the whole process's, the rasteriser's threads too: under load it tells more
// than the wall time. 31: the full battle frame (figures, effects, icons) with shadows and a
// ball moving, 27: the same without shadows; 15: the view without figures with shadows and
// a ball moving; 7: with shadows, still; 3: without; 5: only the scene with shadows; 1:
// without; 2: only the widgets; 0: an empty frame.
BENCHMARK(BM_OffscreenBattleFrame)
    ->Arg(31)
    ->Arg(27)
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
