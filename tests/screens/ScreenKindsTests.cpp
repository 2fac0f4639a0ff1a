/*
 * Checks that a screen's registered name leads to the right screen, by two routes. The ScreenKinds
 * tests hand the name to a booted game and step it until a view model of the expected type shows.
 * The ScreenTest case calls the opener directly on a small scene and looks at the stack itself.
 * NoticeScreen is registered by the tests that use it, always before its name is opened.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameShowingScreen.h"
#include "NoticeScreen.h"
#include "ScreenTestScene.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "screens/BattleHudBridge.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/abilities/AbilityAssignViewModel.h"
#include "screens/encounters/DevilTradeOfferViewModel.h"
#include "screens/encounters/MsMammetAttackViewModel.h"
#include "screens/encounters/MsMammetHealthViewModel.h"
#include "screens/encounters/WheelOfFortuneViewModel.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/level/FailedViewModel.h"
#include "screens/level/LevelCompleteViewModel.h"
#include "screens/level/PauseViewModel.h"
#include "shell/GameScenes.h"
#include "shell/LevelPlay.h"

namespace quenzo_test {
namespace {

// The names `--show-screen` has always taken lead the list, in their order.
TEST(ScreenKinds, TheShippedScreensAreRegisteredUnderTheirCommandLineNames) {
  // Only the start of the list is fixed. Further names may follow these six, but one put before or
  // among them fails the test, and so does a change of order.
  const std::vector<std::string> shipped{"hud", "pause", "level-complete", "failed", "continue", "boss-complete"};
  const std::vector<std::string> names = ScreenOpener::ScreenNames();
  // Without this check a shorter list would send the iterator below past its end, which is
  // undefined behaviour.
  ASSERT_GE(names.size(), shipped.size());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(shipped.size())), shipped);
}

// Each name opens the screen it says, over the running battle.
TEST(ScreenKinds, EachShippedNameOpensItsScreenInTheBootedGame) {
  // Pairs a name with the wait for its screen. StepUntilShown takes the type as a template
  // argument, so each case needs its own lambda; returning the base pointer lets them all share
  // one function type, and a null result stays null through the conversion.
  struct Case {
    const char* name;
    std::function<ViewModel*(GameShowingScreen&)> shown;
  };
  // Goes beyond the six leading names: the ability, wheel, trade and two soup screens are opened
  // the same way.
  const std::vector<Case> cases{
      {"hud", [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<InGameViewModel>(); }},
      {"pause", [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<PauseViewModel>(); }},
      {"level-complete", [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<LevelCompleteViewModel>(); }},
      {"failed", [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<FailedViewModel>(); }},
      {"continue",
       [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<ContinueFromCheckpointViewModel>(); }},
      {"boss-complete",
       [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<OverworldBossCompleteViewModel>(); }},
      {"ability-granted",
       [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<AbilityAssignViewModel>(); }},
      {"wheel-of-fortune",
       [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<WheelOfFortuneViewModel>(); }},
      {"devil-trade-offer",
       [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<DevilTradeOfferViewModel>(); }},
      {"health-soup", [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<MsMammetHealthViewModel>(); }},
      {"attack-soup", [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<MsMammetAttackViewModel>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each name gets a game of its own, destroyed at the end of the pass, so a screen left up by
    // one case cannot satisfy the next.
    GameShowingScreen game(c.name);
    ViewModel* screen = c.shown(game);
    // A miss ends the whole test, leaving the later cases unrun; the trace above tells which name
    // it was.
    ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
    // A screen that shows is not enough: any log line carrying the opener's tag also fails the
    // case.
    EXPECT_FALSE(game.harness.log().Contains("[ScreenOpener]")) << game.harness.log().Dump();
  }
}

// The screen's one registration line is all it takes for the name to be known and the
// screen to open in the booted game.
TEST(ScreenKinds, AScreenRegisteredByOneLineOpensInTheBootedGameByItsName) {
  // Registration precedes the game, which is given the name when it is constructed. Another test
  // registers the same screen, so the call has to bear repeating within one process.
  RegisterNoticeScreen();
  const std::vector<std::string> names = ScreenOpener::ScreenNames();
  EXPECT_NE(std::find(names.begin(), names.end(), NoticeScreen::cName), names.end());
  GameShowingScreen game(NoticeScreen::cName);
  NoticeScreen* notice = game.StepUntilShown<NoticeScreen>();
  ASSERT_NE(notice, nullptr) << game.harness.log().Dump();
  // Booting with the name must show the screen exactly once, not once at start and again when the
  // battle is ready.
  EXPECT_EQ(notice->TimesShown(), 1);
  // In front of every other screen of the stack.
  EXPECT_EQ(notice->transform().GetSiblingIndex(), notice->transform().parent()->childCount() - 1);
}

// A screen the battle's screens do not hold is built on the stack once; opening it again
// brings back that one, so the stack never holds it twice.
TEST_F(ScreenTest, AScreenOpenedByNameIsBuiltOnceOnTheMainStackAndReusedAfter) {
  RegisterNoticeScreen();
  // Makes sure the scene does not already hold the screen; otherwise the first opening would not
  // prove that it gets built.
  ASSERT_FALSE(FindScreen<NoticeScreen>());
  ASSERT_TRUE(ScreenOpener::Open(NoticeScreen::cName));
  NoticeScreen* first = FindScreen<NoticeScreen>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->gameObject().activeSelf());
  // Compares addresses, so the screen must be a direct child of this very stack, not of some
  // object nested in it.
  EXPECT_EQ(&first->transform().parent()->gameObject(), &screens.stack->gameObject());
  // Hiding first makes the second opening a real one: the screen has to become active again.
  first->Hide();
  ASSERT_TRUE(ScreenOpener::Open(NoticeScreen::cName));
  EXPECT_EQ(FindScreen<NoticeScreen>(), first);
  // The count carries over from the first showing; a newly built screen would not have reached
  // two.
  EXPECT_EQ(first->TimesShown(), 2);
  EXPECT_TRUE(first->gameObject().activeSelf());
}

}  // namespace
}  // namespace quenzo_test
