// The home's screens as the game draws them on the software renderer: the UI pass's shortcuts
// (plain panels unblended and without a texel, see-through panels folded onto the panel under
// them) leave every pixel as blending each widget would, and the overworld's ground standing
// for the scene's colour clear leaves every pixel as the clear would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "HomeGame.h"
#include "app/GameSettings.h"
#include "engine/backend/GlContext.h"
#include "engine/backend/GlRenderer.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "screens/ScreenOpener.h"

namespace Quenzo {
namespace {

using quenzo_test::FreshPrefs;
using quenzo_test::HomeGame;

constexpr int cWidth = 540, cHeight = 960;

// The game booted to its home at the window's size, and a renderer of the test's own.
struct ScreenFrames : ::testing::Test {
  struct RemovedAfter {
    std::filesystem::path path;
    ~RemovedAfter() { std::filesystem::remove(path); }
  } prefs{FreshPrefs("quenzo-screen-frames")};
  std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::Create();
  HomeGame game{prefs.path, [] {
                  engine::Application::Configure(GameSettings());
                  engine::Screen::SetSize(cWidth, cHeight);
                }};
  engine::GlRenderer renderer;
  engine::FrameTarget target;

  void SetUp() override {
    ASSERT_TRUE(context);
    ASSERT_TRUE(game.StepUntilHome());
    ASSERT_TRUE(renderer.Init());
    ASSERT_TRUE(target.Resize(cWidth, cHeight));
  }
};

size_t Differing(const engine::Bitmap& a, const engine::Bitmap& b) {
  size_t differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
  return differing;
}

TEST_F(ScreenFrames, TheStoreAndTheEquipmentPageDrawTheSameWithTheUiShortcutsAsWithout) {
  for (const char* screen : {"store", "equipment"}) {
    ASSERT_TRUE(ScreenOpener::Open(screen)) << screen;
    game.harness.Step(30);
    // The same world twice, nothing stepped between.
    renderer.SetUiShortcuts(false);
    renderer.Render(target.id(), cWidth, cHeight);
    const engine::Bitmap blended = renderer.ReadPixels(cWidth, cHeight);
    const int blendedDraws = renderer.drawCalls();
    renderer.SetUiShortcuts(true);
    renderer.Render(target.id(), cWidth, cHeight);
    const engine::Bitmap shortcut = renderer.ReadPixels(cWidth, cHeight);
    ASSERT_EQ(shortcut.pixels.size(), blended.pixels.size()) << screen;
    EXPECT_EQ(Differing(shortcut, blended), 0u) << screen;
    EXPECT_GT(blendedDraws, 1) << screen << " draws widgets";
    if (std::string(screen) == "store") {
      EXPECT_GT(renderer.foldedWidgets(), 0) << "the tiles' see-through insets";
    }
  }
}

TEST_F(ScreenFrames, TheOverworldsGroundStandsForTheColourClearAndTheFrameStaysTheSame) {
  ASSERT_TRUE(ScreenOpener::Open("overworld"));
  game.harness.Step(120);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // Each frame after one over a magenta background: a colour clear left out wrongly shows.
  auto drawAfterMagenta = [&](bool shortcuts) {
    const engine::Color background = camera->backgroundColor;
    camera->backgroundColor = engine::Color{1, 0, 1, 1};
    renderer.SetSceneShortcuts(false);
    renderer.Render(target.id(), cWidth, cHeight);
    camera->backgroundColor = background;
    renderer.SetSceneShortcuts(shortcuts);
    renderer.Render(target.id(), cWidth, cHeight);
    return renderer.ReadPixels(cWidth, cHeight);
  };
  const engine::Bitmap cleared = drawAfterMagenta(false);
  EXPECT_EQ(renderer.sparedClears(), 0);
  const engine::Bitmap shortcut = drawAfterMagenta(true);
  EXPECT_EQ(renderer.sparedClears(), 1) << "the ground fills the overworld's view";
  ASSERT_EQ(shortcut.pixels.size(), cleared.pixels.size());
  EXPECT_EQ(Differing(shortcut, cleared), 0u);
}

}  // namespace
}  // namespace Quenzo
