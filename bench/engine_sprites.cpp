// The content's SVG sprites: 200 icons drawn to textures from nothing (files read and
// parsed, pixels rendered), in one batch as the UI pass asks for a frame's new icons and, to
// compare, one at a time; and a frame of 200 icon widgets once they are cached, drawn
// offscreen on Mesa's software OpenGL: nothing is rendered or uploaded again.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/GlContext.h"
#include "engine/backend/GlRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr int cIcons = 200;

// 200 (name, size) pairs: every sprite of the content at the sizes the screens show.
std::vector<SpriteCache::Request> Requests() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(QUENZO_CONTENT_DIR) / "sprites"))
    if (e.path().extension() == ".svg") names.push_back(e.path().stem().string());
  // Directory iteration order is unspecified; sorting makes the same icons come out on each run.
  std::sort(names.begin(), names.end());
  std::vector<SpriteCache::Request> out;
  // Size is the outer loop, so names repeat only at the next size. With 80 sprites the list is 80
  // at 64, 80 at 96 and the first 40 at 128. Reaching 200 takes at least 67 sprites, as 66 * 3 =
  // 198.
  for (int size : {64, 96, 128})
    for (const auto& n : names)
      if (out.size() < size_t(cIcons)) out.push_back({n, size});
  return out;
}

void BM_DrawTwoHundredIcons(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  SpriteCache::SetFolder(std::filesystem::path(QUENZO_CONTENT_DIR) / "sprites");
  const auto requests = Requests();
  for (auto _ : state) {
    // Emptied in each iteration, or later ones would only measure cache hits. The clearing is
    // timed too.
    SpriteCache::Clear();
    benchmark::DoNotOptimize(SpriteCache::GetMany(requests));
  }
  state.SetLabel(std::to_string(SpriteCache::Rendered()) + " icons drawn");
}
// Judged by wall time, since the default CPU time covers only the main thread and would miss work
// done on others.
BENCHMARK(BM_DrawTwoHundredIcons)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawTwoHundredIconsOneByOne(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  SpriteCache::SetFolder(std::filesystem::path(QUENZO_CONTENT_DIR) / "sprites");
  const auto requests = Requests();
  for (auto _ : state) {
    SpriteCache::Clear();
    // The same requests as the batch bench, so the two times compare directly.
    for (const auto& r : requests) benchmark::DoNotOptimize(SpriteCache::Get(r.name, r.pixels));
  }
  state.SetLabel(std::to_string(SpriteCache::Rendered()) + " icons drawn");
}
BENCHMARK(BM_DrawTwoHundredIconsOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CachedIconFrame(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  SpriteCache::SetFolder(std::filesystem::path(QUENZO_CONTENT_DIR) / "sprites");
  constexpr int cWidth = 1280, cHeight = 720;
  Harness h(true);
  // Declared before the renderer and the target, so the context is destroyed after them.
  auto context = OffscreenContext::Create();
  GlRenderer renderer;
  FrameTarget target;
  // Evaluated left to right: the renderer is not initialised without a context, nor the target
  // sized without a renderer.
  if (!context || !renderer.Init() || !target.Resize(cWidth, cHeight)) {
    state.SkipWithError("no offscreen OpenGL");
    return;
  }
  Screen::SetSize(cWidth, cHeight);
  auto* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<RectTransform>();
  canvasGo->AddComponent<Canvas>()->referenceResolution = {cWidth, cHeight};
  const auto requests = Requests();
  for (int i = 0; i < cIcons; ++i) {
    auto* w = GameObject::Create("icon", &canvasGo->transform());
    auto* rt = w->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->sizeDelta = {56, 56};
    // Twenty columns by ten rows, 62 apart. Icon 45 is column 5, row 2, at (344, -158); the last,
    // 199, is at (1212, -592), still inside the 1280 x 720 view.
    const int column = i % 20, row = i / 20;
    rt->anchoredPosition = {34.0f + float(column) * 62.0f, -34.0f - float(row) * 62.0f};
    // Indexes up to 199, so the request list must be full. Only the name is used; the request's
    // pixel size is not.
    w->AddComponent<Image>()->spriteName = requests[size_t(i)].name;
  }
  h.Step();
  renderer.Render(target.id(), cWidth, cHeight);
  glFinish();
  // Taken after the first frame has filled the caches, so the counters below show only what the
  // timed frames add; 0 means the cache held.
  const int rendered = SpriteCache::Rendered(), uploads = renderer.uploads();
  for (auto _ : state) {
    renderer.Render(target.id(), cWidth, cHeight);
    // Waits for the drawing to finish, so a frame's cost falls in its own iteration.
    glFinish();
  }
  state.counters["rendered_again"] = double(SpriteCache::Rendered() - rendered);
  state.counters["uploaded_again"] = double(renderer.uploads() - uploads);
  state.SetLabel(std::to_string(renderer.drawCalls()) + " draw calls");
}
BENCHMARK(BM_CachedIconFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
