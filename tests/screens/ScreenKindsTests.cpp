#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "NoticeScreen.h"
#include "ScreenTestScene.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "screens/BattleHudBridge.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "shell/GameScenes.h"
#include "shell/LevelPlay.h"

namespace quenzo_test {
namespace {

// The names `--show-screen` has always taken lead the list, in their order.
TEST(ScreenKinds, TheShippedScreensAreRegisteredUnderTheirCommandLineNames) {
  const std::vector<std::string> shipped{"hud", "pause", "level-complete", "failed", "continue", "boss-complete"};
  const std::vector<std::string> names = ScreenOpener::ScreenNames();
  ASSERT_GE(names.size(), shipped.size());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(shipped.size())), shipped);
}

// The game booted as the executable does with `--show-screen test-notice`: the screen's one
// registration line is all it takes for the name to be known and the screen to open.
TEST(ScreenKinds, AScreenRegisteredByOneLineOpensInTheBootedGameByItsName) {
  RegisterNoticeScreen();
  const std::vector<std::string> names = ScreenOpener::ScreenNames();
  EXPECT_NE(std::find(names.begin(), names.end(), NoticeScreen::cName), names.end());

  const auto prefs =
      std::filesystem::temp_directory_path() / ("quenzo-screen-kinds-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(prefs);
  engine::PlayerPrefs::ResetInMemory();
  engine::PlayerPrefs::Open(prefs);
  engine::Application::SetPlaying(true);
  {
    engine::Harness harness;
    RegisterGameScenes();
    MainSceneOptions options;
    options.onBuilt = [](engine::Scene&) {
      AttachBattleScreens();
      WhenCharacterPlaced([] { OpenScreenAfterHud(NoticeScreen::cName); });
    };
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("PreLoadingScreen");
    NoticeScreen* notice = nullptr;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
          notice = FindScreen<NoticeScreen>();
          return notice && notice->gameObject().activeSelf();
        },
        3000))
        << harness.log().Dump();
    EXPECT_EQ(notice->TimesShown(), 1);
    // In front of every other screen of the stack.
    EXPECT_EQ(notice->transform().GetSiblingIndex(), notice->transform().parent()->childCount() - 1);
    SetMainSceneOptions(MainSceneOptions{});
  }
  engine::PlayerPrefs::ResetInMemory();
  std::filesystem::remove(prefs);
}

// A screen the battle's screens do not hold is built on the stack once; opening it again
// brings back that one, so the stack never holds it twice.
TEST_F(ScreenTest, AScreenOpenedByNameIsBuiltOnceOnTheMainStackAndReusedAfter) {
  RegisterNoticeScreen();
  ASSERT_FALSE(FindScreen<NoticeScreen>());
  ASSERT_TRUE(ScreenOpener::Open(NoticeScreen::cName));
  NoticeScreen* first = FindScreen<NoticeScreen>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(&first->transform().parent()->gameObject(), &screens.stack->gameObject());
  first->Hide();
  ASSERT_TRUE(ScreenOpener::Open(NoticeScreen::cName));
  EXPECT_EQ(FindScreen<NoticeScreen>(), first);
  EXPECT_EQ(first->TimesShown(), 2);
  EXPECT_TRUE(first->gameObject().activeSelf());
}

}  // namespace
}  // namespace quenzo_test
