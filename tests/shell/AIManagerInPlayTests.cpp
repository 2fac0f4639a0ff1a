// The characters' questions on the game's main scene: who is in play, who stands nearest,
// and the names drawn for computer-driven characters.
#include <gtest/gtest.h>

#include <string>

#include "MainSceneFixture.h"
#include "combat/AIManager.h"
#include "combat/Character.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "foundation/Service.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class AIManagerInPlay : public MainSceneFixture {};

// With the hero alone there is no other character to be nearest; names come from the
// player configuration's list.
TEST_F(AIManagerInPlay, TheHeroAloneHasNoNearestCharacterAndNamesComeFromTheList) {
  Open({{"brick-standard", 4, 9, 500}}, 1);
  harness.Step(2);
  auto* manager = Service<AIManager>::Get();
  ASSERT_NE(manager, nullptr) << "the main scene has no AI manager";
  const auto all = manager->AllCharacters();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], &Hero());
  EXPECT_EQ(manager->NearestCharacter(Hero()), nullptr);
  const auto& names = ConfigFinder::Player()->AINamesCountry;
  ASSERT_FALSE(names.empty());
  for (int i = 0; i < 20; ++i) {
    const std::string name = manager->RandomUniqueName();
    EXPECT_EQ(names.count(name), 1u) << name;
  }
}

// An empty list of names gives none, with a line saying so, and never hangs.
TEST_F(AIManagerInPlay, AnEmptyListOfNamesGivesNoneAndSaysSo) {
  beforeScene = [] { ConfigFinder::Player()->AINamesCountry.clear(); };
  Open({{"brick-standard", 4, 9, 500}}, 1);
  harness.Step(2);
  auto* manager = Service<AIManager>::Get();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->RandomName(), "");
  EXPECT_EQ(manager->RandomUniqueName(), "");
  EXPECT_TRUE(harness.log().Contains("[AIManager] No AI names to draw from"));
}

}  // namespace
}  // namespace ShellTest
