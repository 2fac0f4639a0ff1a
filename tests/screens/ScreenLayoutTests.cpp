#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GameShowingScreen.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "screens/abilities/AbilityAssignViewModel.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/level/FailedViewModel.h"
#include "screens/level/LevelCompleteViewModel.h"
#include "screens/level/PauseViewModel.h"

namespace quenzo_test {
namespace {

using engine::Rect;
using namespace Quenzo;

// Half a pixel of slack for rounding in the layout's arithmetic.
constexpr float cSlack = 0.5f;

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - cSlack && inner.y >= outer.y - cSlack && inner.xMax() <= outer.xMax() + cSlack &&
         inner.yMax() <= outer.yMax() + cSlack;
}

std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
  return out.str();
}

// The panel a button is laid on: its nearest drawn ancestor below the screen, else the screen's
// own rectangle.
const engine::RectTransform* PanelOf(const engine::Button& button, const engine::GameObject& screen) {
  for (engine::Transform* t = button.transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<engine::Image>() || &t->gameObject() == &screen)
      return t->gameObject().GetComponent<engine::RectTransform>();
  }
  return nullptr;
}

// Every button a player can see on the screen lies inside its panel and inside the screen, and
// no two of them share a pixel, so each tap lands on the button it aims at.
void ExpectButtonsLaidOut(const engine::GameObject& screen) {
  const Rect display{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  std::vector<engine::Button*> buttons = screen.GetComponentsInChildren<engine::Button>();
  ASSERT_FALSE(buttons.empty()) << screen.name() << " shows no button";
  for (engine::Button* button : buttons) {
    const Rect r = button->GetComponent<engine::RectTransform>()->screenRect();
    const std::string name = button->gameObject().name();
    EXPECT_GT(r.width, 1.0f) << name;
    EXPECT_GT(r.height, 1.0f) << name;
    EXPECT_TRUE(Inside(r, display)) << name << " at " << Describe(r) << " leaves the screen " << Describe(display);
    const engine::RectTransform* panel = PanelOf(*button, screen);
    ASSERT_NE(panel, nullptr) << name;
    const Rect p = panel->screenRect();
    EXPECT_TRUE(Inside(r, p)) << name << " at " << Describe(r) << " leaves its panel " << panel->gameObject().name()
                              << " at " << Describe(p);
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const Rect a = buttons[i]->GetComponent<engine::RectTransform>()->screenRect();
      const Rect b = buttons[j]->GetComponent<engine::RectTransform>()->screenRect();
      const Rect both = a.Intersect(b);
      EXPECT_LE(both.width * both.height, cSlack)
          << buttons[i]->gameObject().name() << " at " << Describe(a) << " overlaps " << buttons[j]->gameObject().name()
          << " at " << Describe(b);
    }
  }
}

// Each screen the game opens by name, once its entrance has played out.
TEST(ScreenLayout, EveryButtonOfEveryShippedScreenIsInsideItsPanelAndTheScreenAndOverlapsNoOther) {
  struct Case {
    const char* name;
    std::function<ViewModel*(GameShowingScreen&)> shown;
  };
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameShowingScreen game(c.name);
    ViewModel* screen = c.shown(game);
    ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
    // Some screens reveal their buttons only after a count-up; then two seconds more for the
    // entrance tweens to settle.
    game.harness.StepUntil([&] { return !screen->gameObject().GetComponentsInChildren<engine::Button>().empty(); },
                           900);
    game.harness.Step(120);
    ASSERT_TRUE(screen->gameObject().activeInHierarchy());
    ExpectButtonsLaidOut(screen->gameObject());
    // And the screens showing with it (the battle bar under the HUD), each on its own.
    for (ViewModel* other : screen->transform().parent()->gameObject().GetComponentsInChildren<ViewModel>()) {
      if (other == screen || other->transform().parent() != screen->transform().parent()) continue;
      if (!other->GetComponentsInChildren<engine::Button>().empty()) ExpectButtonsLaidOut(other->gameObject());
    }
  }
}

}  // namespace
}  // namespace quenzo_test
