// The home's scrolled screens as the game draws them on the software renderer: the UI pass's
// shortcuts (plain panels unblended and without a texel, see-through panels folded onto the
// panel under them) leave every pixel as blending each widget would.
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
#include "screens/ScreenOpener.h"

namespace Quenzo {
namespace {

using quenzo_test::FreshPrefs;
using quenzo_test::HomeGame;

constexpr int cWidth = 540, cHeight = 960;

TEST(ScreenFrames, TheStoreAndTheEquipmentPageDrawTheSameWithTheUiShortcutsAsWithout) {
  auto context = engine::OffscreenContext::Create();
  ASSERT_TRUE(context);
  struct RemovedAfter {
    std::filesystem::path path;
    ~RemovedAfter() { std::filesystem::remove(path); }
  } prefs{FreshPrefs("quenzo-screen-frames")};
  HomeGame game(prefs.path, [] {
    engine::Application::Configure(GameSettings());
    engine::Screen::SetSize(cWidth, cHeight);
  });
  ASSERT_TRUE(game.StepUntilHome());
  engine::GlRenderer renderer;
  engine::FrameTarget target;
  ASSERT_TRUE(renderer.Init());
  ASSERT_TRUE(target.Resize(cWidth, cHeight));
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
    size_t differing = 0;
    for (size_t i = 0; i < shortcut.pixels.size(); ++i) differing += shortcut.pixels[i] != blended.pixels[i];
    EXPECT_EQ(differing, 0u) << screen;
    EXPECT_GT(blendedDraws, 1) << screen << " draws widgets";
    if (std::string(screen) == "store") EXPECT_GT(renderer.foldedWidgets(), 0) << "the tiles' see-through insets";
  }
}

}  // namespace
}  // namespace Quenzo
