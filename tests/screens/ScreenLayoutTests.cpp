#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GameShowingScreen.h"
#include "HomeGame.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "screens/ScreenOpener.h"
#include "screens/abilities/AbilityAssignViewModel.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/level/FailedViewModel.h"
#include "screens/level/LevelCompleteViewModel.h"
#include "screens/level/PauseViewModel.h"
#include "screens/menu/LevelSelectViewModel.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/OverworldViewModel.h"
#include "shell/tutorials/Tutorials.h"
#include "shell/ui/ViewModel.h"
#include "support/TempPath.h"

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
  // A screen pressed anywhere to go on is its own panel.
  if (&button.gameObject() == &screen) return screen.GetComponent<engine::RectTransform>();
  for (engine::Transform* t = button.transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<engine::Image>() || &t->gameObject() == &screen)
      return t->gameObject().GetComponent<engine::RectTransform>();
  }
  return nullptr;
}

// The screen a widget belongs to: its nearest view model.
const engine::GameObject* ScreenOf(const engine::GameObject& widget) {
  for (const engine::Transform* t = &widget.transform(); t; t = t->parent())
    if (t->gameObject().GetComponent<ViewModel>()) return &t->gameObject();
  return nullptr;
}

// Whether `inner` lies in `outer`'s object tree.
bool Within(const engine::Button& inner, const engine::Button& outer) {
  for (const engine::Transform* t = inner.transform().parent(); t; t = t->parent())
    if (t == &outer.transform()) return true;
  return false;
}

struct ShownButton {
  engine::Button* button;
  Rect rect;  // the part a player sees: a list's mask cuts off what is scrolled out
};

// The screen's own buttons as the UI lays them out this frame (those of a screen inside it
// are that screen's), without the ones a mask hides entirely.
std::vector<ShownButton> ShownButtons(const engine::GameObject& screen) {
  std::vector<ShownButton> shown;
  auto* ui = engine::World::Current().Find<engine::UiSystem>();
  if (!ui) return shown;
  for (const engine::UiNode& node : ui->Layout()) {
    auto* button = node.object->GetComponent<engine::Button>();
    if (!button || !button->isActiveAndEnabled() || ScreenOf(*node.object) != &screen) continue;
    const Rect r = node.clipped ? node.screenRect.Intersect(node.clip) : node.screenRect;
    if (node.clipped && r.width * r.height <= cSlack) continue;
    shown.push_back({button, r});
  }
  return shown;
}

// Every button a player can see on the screen lies inside its panel and inside the screen, and
// no two of them share a pixel, so each tap lands on the button it aims at.
void ExpectButtonsLaidOut(const engine::GameObject& screen, const std::vector<ShownButton>& buttons) {
  const Rect display{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  for (const ShownButton& shown : buttons) {
    const Rect r = shown.rect;
    const std::string name = shown.button->gameObject().name();
    EXPECT_GT(r.width, 1.0f) << name;
    EXPECT_GT(r.height, 1.0f) << name;
    EXPECT_TRUE(Inside(r, display)) << name << " at " << Describe(r) << " leaves the screen " << Describe(display);
    const engine::RectTransform* panel = PanelOf(*shown.button, screen);
    ASSERT_NE(panel, nullptr) << name;
    const Rect p = panel->screenRect();
    EXPECT_TRUE(Inside(r, p)) << name << " at " << Describe(r) << " leaves its panel " << panel->gameObject().name()
                              << " at " << Describe(p);
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      // A button laid on a pressable tile is the tile's panel, not a neighbour.
      if (Within(*buttons[i].button, *buttons[j].button) || Within(*buttons[j].button, *buttons[i].button)) continue;
      const Rect a = buttons[i].rect;
      const Rect b = buttons[j].rect;
      const Rect both = a.Intersect(b);
      EXPECT_LE(both.width * both.height, cSlack)
          << buttons[i].button->gameObject().name() << " at " << Describe(a) << " overlaps "
          << buttons[j].button->gameObject().name() << " at " << Describe(b);
    }
  }
}

// The screen and each screen shown inside it, each on its own; a battle screen shows a button.
void ExpectScreenLaidOut(const engine::GameObject& screen, bool showsAButton = true) {
  size_t count = 0;
  for (ViewModel* inner : screen.GetComponentsInChildren<ViewModel>()) {
    const std::vector<ShownButton> buttons = ShownButtons(inner->gameObject());
    count += buttons.size();
    if (!buttons.empty()) ExpectButtonsLaidOut(inner->gameObject(), buttons);
  }
  if (showsAButton) {
    EXPECT_GT(count, 0u) << screen.name() << " shows no button";
  }
}

// Every screen up now that lies in no other, each with the screens inside it; those in
// `checked` were looked at before and are left.
void ExpectEveryShownScreenLaidOut(std::set<const ViewModel*>& checked) {
  for (ViewModel* screen : engine::GameObject::FindObjectsOfType<ViewModel>()) {
    const engine::Transform* parent = screen->transform().parent();
    if (!screen->gameObject().activeInHierarchy() || (parent && ScreenOf(parent->gameObject())) ||
        !checked.insert(screen).second)
      continue;
    SCOPED_TRACE(screen->gameObject().name());
    ExpectScreenLaidOut(screen->gameObject(), false);
  }
}

// The battle screens the first layout test names and waits for by their kind.
const std::vector<std::string> cNamedBattleScreens{"hud",      "pause",         "level-complete", "failed",
                                                   "continue", "boss-complete", "ability-granted"};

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
  ASSERT_EQ(cases.size(), cNamedBattleScreens.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(std::find(cNamedBattleScreens.begin(), cNamedBattleScreens.end(), c.name), cNamedBattleScreens.end());
    GameShowingScreen game(c.name);
    ViewModel* screen = c.shown(game);
    ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
    // Some screens reveal their buttons only after a count-up; then two seconds more for the
    // entrance tweens to settle.
    game.harness.StepUntil([&] { return !screen->gameObject().GetComponentsInChildren<engine::Button>().empty(); },
                           900);
    game.harness.Step(120);
    ASSERT_TRUE(screen->gameObject().activeInHierarchy());
    ExpectScreenLaidOut(screen->gameObject());
    // And the screens showing with it (the battle bar under the HUD), each on its own.
    for (ViewModel* other : screen->transform().parent()->gameObject().GetComponentsInChildren<ViewModel>()) {
      if (other == screen || other->transform().parent() != screen->transform().parent()) continue;
      if (!other->GetComponentsInChildren<engine::Button>().empty()) ExpectScreenLaidOut(other->gameObject());
    }
  }
}

// The other screens that open over a battle (offers, awards, encounters, traders), each in a
// game of its own, as whatever is up once the opener has run and the entrance played out.
TEST(ScreenLayout, EveryButtonOfEveryOtherBattleScreenIsInsideItsPanelAndTheScreenAndOverlapsNoOther) {
  int checked = 0;
  for (const std::string& name : ScreenOpener::ScreenNames()) {
    if (IsMenuScreen(name) ||
        std::find(cNamedBattleScreens.begin(), cNamedBattleScreens.end(), name) != cNamedBattleScreens.end())
      continue;
    SCOPED_TRACE(name);
    GameShowingScreen game(name);
    ASSERT_NE(game.StepUntilShown<InGameViewModel>(), nullptr) << game.harness.log().Dump();
    // The screens up with the HUD are left to the test above; the one the name opens comes
    // once the level is ready (a lesson's may come before it).
    std::set<const ViewModel*> seen;
    for (ViewModel* screen : engine::GameObject::FindObjectsOfType<ViewModel>()) seen.insert(screen);
    ASSERT_TRUE(game.harness.StepUntil(
        [&] {
          for (ViewModel* screen : engine::GameObject::FindObjectsOfType<ViewModel>())
            if (!seen.count(screen) && !screen->GetComponent<TutorialViewModel>() &&
                screen->gameObject().activeInHierarchy())
              return true;
          return false;
        },
        3000))
        << name << " opened no screen\n"
        << game.harness.log().Dump();
    game.harness.Step(150);
    EXPECT_FALSE(game.harness.log().Contains("[ScreenOpener]")) << game.harness.log().Dump();
    ExpectEveryShownScreenLaidOut(seen);
    ++checked;
  }
  EXPECT_GE(checked, 10);
}

// Each of the home's screens opened from the home, one after another as the command line
// opens them, once its entrance has played out: every screen up then, each on its own.
// At the reference shape and at a tall phone's 9:21, where a canvas matched to a blend of
// width and height cut the tab bar's ends off.
TEST(ScreenLayout, EveryButtonOfEveryHomeScreenIsInsideItsPanelAndTheScreenAndOverlapsNoOther) {
  // 0 x 0: the window the game opens with.
  for (auto [w, h] : {std::pair{0, 0}, std::pair{300, 700}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    const std::filesystem::path prefs = ThisTestsTempPath("quenzo-layout", ".json");
    std::filesystem::remove(prefs);
    {
      HomeGame game(prefs);
      if (w > 0) engine::Screen::SetSize(w, h);
      ASSERT_TRUE(game.StepUntilHome()) << game.harness.log().Dump();
      int opened = 0;
      std::set<const ViewModel*> seen;
      for (const std::string& name : ScreenOpener::ScreenNames()) {
        if (!IsMenuScreen(name)) continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(ScreenOpener::Open(name));
        ++opened;
        game.harness.Step(120);
        ExpectEveryShownScreenLaidOut(seen);
        // The overworld stands in place of the home: its ways back lead home again.
        for (int page = 0; page < 2; ++page) {
          if (auto* select = FindScreen<LevelSelectViewModel>(); select && select->gameObject().activeSelf())
            select->OnClosePressed();
          if (auto* overworld = FindScreen<OverworldViewModel>(); overworld && overworld->gameObject().activeSelf())
            overworld->OnClosePressed();
          game.harness.Step(30);
        }
      }
      EXPECT_GT(opened, 20);
    }
    std::filesystem::remove(prefs);
  }
}

}  // namespace
}  // namespace quenzo_test
