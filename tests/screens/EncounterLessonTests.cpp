// The stick's lesson of a fresh game and the encounters' screens, in the booted game.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GameShowingScreen.h"
#include "screens/encounters/MarketTraderExchangeResourceViewModel.h"
#include "screens/encounters/MarketTraderSkillUpgradeViewModel.h"
#include "screens/encounters/MsMammetHealthViewModel.h"
#include "shell/tutorials/Tutorials.h"

namespace quenzo_test {
namespace {

using namespace Quenzo;

// The lesson still waits for its first touch when a trader's screen opens: it steps aside
// while the screen is up, and comes back, still waiting, once the screen has gone.
TEST(EncounterLesson, TheStickLessonStepsAsideForAnEncounterScreenAndComesBackAfter) {
  struct Case {
    const char* name;
    std::function<ViewModel*(GameShowingScreen&)> shown;
  };
  const std::vector<Case> cases{
      {"health-soup", [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<MsMammetHealthViewModel>(); }},
      {"skill-trader",
       [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<MarketTraderSkillUpgradeViewModel>(); }},
      {"trader-exchange",
       [](GameShowingScreen& g) -> ViewModel* { return g.StepUntilShown<MarketTraderExchangeResourceViewModel>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameShowingScreen game(c.name);
    ViewModel* screen = c.shown(game);
    ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
    const auto* tutorials = FindScreen<TutorialViewModel>();
    ASSERT_NE(tutorials, nullptr);
    JoystickTutorialUI* lesson = tutorials->JoystickTutorialUI();
    ASSERT_NE(lesson, nullptr);
    game.harness.Step(2);
    ASSERT_TRUE(lesson->Showing());
    EXPECT_FALSE(lesson->gameObject().activeInHierarchy());
    screen->Hide();
    ASSERT_TRUE(game.harness.StepUntil([&] { return !screen->gameObject().activeSelf(); }, 120));
    game.harness.Step(2);
    EXPECT_TRUE(lesson->Showing());
    EXPECT_TRUE(lesson->gameObject().activeInHierarchy());
  }
}

}  // namespace
}  // namespace quenzo_test
