/*
 * Boots the game to its home in the new meta's cohort and checks the play page's layout in screen
 * coordinates. The active tower's position is projected through the main camera and compared with
 * the rectangles of the loadout and the quest panel.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "HomeGame.h"
#include "config/ABGroups.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "progression/LevelSpot.h"
#include "progression/OverworldLandscape.h"
#include "screens/Screens.h"
#include "screens/menu/LevelSelectViewModel.h"
#include "screens/menu/MainMenuViewModel.h"
#include "shell/OverworldLoader.h"

namespace Quenzo {
namespace {

// Puts a rectangle into failure messages as its corner and size: x 10, y 20, width 300 and height
// 40 read "(10, 20) 300 x 40".
std::string RectText(const engine::Rect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
  return out.str();
}

class LevelSelectPage : public ::testing::Test {
 protected:
  void SetUp() override {
    _prefs = quenzo_test::FreshPrefs("quenzo-level-select");
    // The cohort has to be chosen before the test builds the game, which boots with it.
    ABGroups::SetCohortProvider([] { return std::string(ABGroups::cNewMetaAB); });
  }
  void TearDown() override {
    // The game goes first, while its cohort and preferences file are still there. The provider is
    // shared by the whole process, so leaving it set would carry the new meta into later tests.
    _game.reset();
    ABGroups::SetCohortProvider(nullptr);
    std::filesystem::remove(_prefs);
  }
  std::filesystem::path _prefs;
  std::unique_ptr<quenzo_test::HomeGame> _game;
};

// The new meta's play page stands over the quest's landscape, with the tower of the level
// the player is on in view between the quest panel and the loadout, and the quest panel
// clear of the home's header.
TEST_F(LevelSelectPage, TheHomesPlayPageShowsTheLandscapeWithTheActiveTowerClearOfItsPanels) {
  _game = std::make_unique<quenzo_test::HomeGame>(_prefs);
  ASSERT_TRUE(_game->StepUntilHome());
  _game->harness.Step(120);  // the page's fade and the camera's glide
  auto* page = FindScreen<LevelSelectViewModel>();
  ASSERT_TRUE(page && page->gameObject().activeInHierarchy()) << "the play page is the level select";
  auto* loader = Service<OverworldLoader>::Get();
  ASSERT_NE(loader, nullptr);
  ASSERT_TRUE(loader->Shown()) << "no landscape behind the play page";
  LevelSpot* spot = loader->Landscape() ? loader->Landscape()->ActiveLevelSpot() : nullptr;
  ASSERT_NE(spot, nullptr);
  const engine::Vector3 base = engine::Camera::main()->WorldToScreenPoint(spot->transform().position());

  engine::Transform* loadout = page->transform().Find("LevelSelectLoadout");
  ASSERT_NE(loadout, nullptr);
  int offers = 0;
  for (const char* name :
       {"BallBoosterLarge", "BallBooster", "LoadoutArmourCard", "LoadoutBallCard", "LoadoutSkillCard"}) {
    engine::Transform* part = loadout->Find(name);
    // A card may be absent or hidden, and such a card covers nothing. Counting the rest keeps the
    // test from passing on an empty loadout.
    if (!part || !part->gameObject().activeInHierarchy()) continue;
    ++offers;
    const engine::Rect r = part->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    const bool underTower = r.x <= base.x && base.x <= r.xMax();
    // The forbidden band reaches 40 above the card's top. For a card from y 100 to 150 that spans
    // the tower's foot, a foot at 190 fails and one at 191 passes.
    EXPECT_FALSE(underTower && r.y <= base.y && base.y <= r.yMax() + 40)
        << name << " at " << RectText(r) << " covers the tower's foot at (" << base.x << ", " << base.y << ")";
  }
  EXPECT_GT(offers, 0) << "the loadout shows its offer";

  const engine::Rect info =
      page->transform().Find("LevelSelectQuestInfo")->gameObject().GetComponent<engine::RectTransform>()->screenRect();
  // Screen y grows upwards, so info.y is the panel's lower edge and the foot must lie beneath it.
  EXPECT_LT(base.y, info.y) << "the tower's foot is hidden by the quest panel at " << RectText(info);
  auto* header = FindScreen<MainMenuViewModel>();
  ASSERT_TRUE(header && header->gameObject().activeInHierarchy());
  const engine::Rect top = header->GetComponent<engine::RectTransform>()->screenRect();
  const engine::Rect both = top.Intersect(info);
  // Half a square unit of overlap is let through, so edges that merely meet do not fail: a strip
  // 40 wide and 0.01 high comes to 0.4.
  EXPECT_LE(both.width * both.height, 0.5f)
      << "the header at " << RectText(top) << " covers the quest panel at " << RectText(info);
}

}  // namespace
}  // namespace Quenzo
