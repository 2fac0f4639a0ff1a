// What buildables ask for, as the HUD of the booted game shows it: the quest shrine of the first
// level and a section gate made from the game's own template.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HomeGame.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/LevelSectionGate.h"
#include "level/objects/RequirementPopups.h"
#include "progression/QuestUnlockedBuildable.h"
#include "screens/menu/MenuScreens.h"
#include "screens/rewards/QuestRequirementPopup.h"
#include "screens/rewards/RequirementPopup.h"
#include "screens/rewards/ResourceIndicator.h"
#include "screens/rewards/ResourcesNeededUI.h"
#include "shell/LevelController.h"

namespace Quenzo {
namespace {

// Each test boots its own game on fresh preferences and plays on from home, so it starts with a
// level active and loaded. A fatal assertion in SetUp keeps the test body from running, while
// TearDown still runs.
class RequirementPopups : public ::testing::Test {
 protected:
  void SetUp() override {
    _prefs = quenzo_test::FreshPrefs("quenzo-requirements");
    _game = std::make_unique<quenzo_test::HomeGame>(_prefs);
    ASSERT_TRUE(_game->StepUntilHome());
    ASSERT_TRUE(PlayNextQuestFromHome());
    ASSERT_TRUE(_game->harness.StepUntil(
        [] {
          // Looked up anew on every poll, because the service may not exist yet; the null check
          // has to come before the two questions about the level.
          auto* levels = Service<LevelController>::Get();
          return levels && levels->ActiveLevel() && !levels->IsLoading();
        },
        6000));
    _game->harness.Step(2);
  }
  void TearDown() override {
    // The game goes before its preferences file, so nothing of it is left to use or write the file
    // once that is removed.
    _game.reset();
    std::filesystem::remove(_prefs);
  }
  // "arrived / of" for each line the popup shows.
  static std::vector<std::string> Lines(const RequirementPopup& popup) {
    std::vector<std::string> lines;
    // Null and inactive indicators are skipped, so only lines on show count, in the popup's order.
    // Just a space is put between the two texts; the slash in "0 / 1" is part of one of them.
    for (const auto& indicator : popup.NeededUI().Indicators())
      if (indicator && indicator->gameObject().activeSelf())
        lines.push_back(indicator->CountText() + " " + indicator->TotalText());
    return lines;
  }
  engine::Harness& harness() { return _game->harness; }
  std::filesystem::path _prefs;
  std::unique_ptr<quenzo_test::HomeGame> _game;
};

TEST_F(RequirementPopups, TheShrineShowsItsQuestsOnTheHudAndComesBackWholeWhenEnteredAgain) {
  auto* shrine = engine::GameObject::FindObjectOfType<QuestUnlockedBuildable>();
  ASSERT_NE(shrine, nullptr) << "the first level's meadow holds the shrine";
  // The cast gives null both for a missing popup and for one of another type, so the next
  // assertion covers both.
  auto* popup = dynamic_cast<QuestRequirementPopup*>(shrine->_requirementUI.Get());
  ASSERT_NE(popup, nullptr) << "the HUD's popup, not the plain world text";
  // The shrine has no child of this name, so its request isn't also standing in the world beside
  // the HUD's popup.
  EXPECT_EQ(shrine->transform().Find("QuestRequirement"), nullptr);
  ASSERT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(Lines(*popup), (std::vector<std::string>{"0 / 1"}));
  EXPECT_EQ(popup->NeededUI().Indicators().at(0)->IconSprite(), "icon-quest");
  harness().StepSeconds(0.6f);
  EXPECT_NEAR(popup->Alpha(), 1, 1e-3) << "faded in";

  // Leaving the area: it shrinks to 0.6 and fades, then goes.
  shrine->ExitVolume();
  // 0.45 s falls just inside the 0.5 s wait. The next step brings the time since leaving to 1.25
  // s, by which the shrink and fade must be over.
  harness().StepSeconds(0.45f);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_NEAR(popup->transform().localScale().x, 1, 1e-3) << "the shrink waits 0.5 s";
  harness().StepSeconds(0.8f);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  // The hidden popup keeps its shrunken scale and zero alpha, so entering again has to restore
  // both.
  EXPECT_NEAR(popup->transform().localScale().x, RequirementPopup::cHideScale, 1e-3);
  EXPECT_NEAR(popup->Alpha(), 0, 1e-3);

  // Coming back: on again, at its own scale, fading in.
  shrine->EnterVolume();
  EXPECT_TRUE(popup->gameObject().activeSelf());
  // Read without a step in between: the scale is back at once, and only the alpha takes time.
  EXPECT_NEAR(popup->transform().localScale().x, 1, 1e-3);
  harness().StepSeconds(0.6f);
  EXPECT_NEAR(popup->Alpha(), 1, 1e-3);

  // Re-entered while it is still leaving, it stays whole.
  shrine->ExitVolume();
  // 0.7 s is past the wait, so the shrink is already under way. The 1.5 s after re-entry would let
  // a hide that was not cancelled run to its end and switch the popup off.
  harness().StepSeconds(0.7f);
  shrine->EnterVolume();
  harness().StepSeconds(1.5f);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_NEAR(popup->transform().localScale().x, 1, 1e-3);
  EXPECT_NEAR(popup->Alpha(), 1, 1e-3);
}

// Checks the fade formula by itself first, then that the live popup applies it to the hero's real
// distance.
TEST_F(RequirementPopups, ThePopupFadesWithTheHerosDistance) {
  struct Case {
    float distance, alpha;
  };
  const GameConfig* config = ConfigFinder::Game();
  ASSERT_NE(config, nullptr);
  const float fade = config->ResourceUIFadeDistance, falloff = config->ResourceUIFadeFalloff;
  // Alpha is 1 up to the fade distance, then falls in a straight line to 0 across the falloff.
  // Halfway gives 1 - 0.5 = 0.5; at three falloffs the line would reach -2, so the last case
  // proves the clamp at 0.
  for (const Case c : {Case{0, 1}, Case{fade, 1}, Case{fade + falloff / 2, 0.5f}, Case{fade + falloff, 0},
                       Case{fade + 3 * falloff, 0}})
    EXPECT_NEAR(RequirementPopup::DistanceAlpha(c.distance, fade, falloff), c.alpha, 1e-5) << c.distance;

  auto* shrine = engine::GameObject::FindObjectOfType<QuestUnlockedBuildable>();
  ASSERT_NE(shrine, nullptr);
  auto* popup = dynamic_cast<QuestRequirementPopup*>(shrine->_requirementUI.Get());
  auto* controller = Service<PlayerController>::Get();
  Character* hero = controller ? controller->Character() : nullptr;
  ASSERT_TRUE(popup && popup->Anchor() && hero);
  harness().Step(1);
  // Measured to the anchor, not to the popup's own transform, which belongs to the HUD. The step
  // before lets the popup work out its alpha from current positions.
  const float d = (hero->transform().position() - popup->Anchor()->position()).Magnitude();
  EXPECT_NEAR(popup->DistanceAlpha(), RequirementPopup::DistanceAlpha(d, fade, falloff), 1e-4) << d;
}

TEST_F(RequirementPopups, AGateAskingForResourcesListsThemOnTheBackgroundForTheirNumberAndCountsThemIn) {
  // The qualified name is needed: inside these tests a bare RequirementPopups means the fixture,
  // not the service type.
  ASSERT_NE(Service<Quenzo::RequirementPopups>::Get(), nullptr) << "the battle HUD offers its popups";
  const PrefabsConfig* prefabs = ConfigFinder::Instance()->PrefabsConfig();
  ASSERT_NE(prefabs, nullptr);
  struct Case {
    // What the gate asks for in total; remaining is the part still owed, and each expected line
    // shows full minus remaining as arrived.
    ObjectRecords::ResourcePairs full;
    std::vector<std::pair<std::string, int>> remaining;
    std::vector<std::string> lines;
    int background;
  };
  // In the second case silver has 3 - 1 = 2 arrived and gold 2 - 2 = 0, giving "2 / 3" and "0 /
  // 2". The background number equals the number of lines.
  const std::vector<Case> cases{
      {{{"chestkey-silver", 3}}, {{"chestkey-silver", 3}}, {"0 / 3"}, 1},
      {{{"chestkey-silver", 3}, {"chestkey-gold", 2}},
       {{"chestkey-silver", 1}, {"chestkey-gold", 2}},
       {"2 / 3", "0 / 2"},
       2},
      {{{"chestkey-silver", 1}, {"chestkey-gold", 1}, {"equipment-scroll-armour", 4}},
       {{"chestkey-silver", 1}, {"chestkey-gold", 1}, {"equipment-scroll-armour", 1}},
       {"0 / 1", "0 / 1", "3 / 4"},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.background);
    engine::GameObject* go = engine::Templates::Instantiate(prefabs->LevelSectionGatePrefab.name);
    ASSERT_NE(go, nullptr);
    auto* gate = go->GetComponent<LevelSectionGate>();
    ASSERT_NE(gate, nullptr);
    GateData data;
    data.FullRequiredResourceForUnlock = c.full;
    // Both amounts must be in the data before Init, since the popup is read right after it with no
    // step between.
    for (const auto& [id, n] : c.remaining) data.RemainingResourceForUnlock.Set(id, n);
    gate->Init(data);
    auto* popup = dynamic_cast<RequirementPopup*>(gate->_requirementUI.Get());
    ASSERT_NE(popup, nullptr);
    // A quest popup is also a RequirementPopup and would pass the cast above, so it is ruled out
    // separately.
    EXPECT_EQ(dynamic_cast<QuestRequirementPopup*>(popup), nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "shown as the gate is set up";
    EXPECT_EQ(Lines(*popup), c.lines);
    EXPECT_EQ(popup->ShownBackground(), c.background);
    engine::DestroyImmediate(go);
  }
  // The popups of gates that are gone go with them.
  harness().Step(2);
  auto* layer = dynamic_cast<RequirementPopupLayer*>(Service<Quenzo::RequirementPopups>::Get());
  ASSERT_NE(layer, nullptr);
  int left = 0;
  // Only plain popups are counted; the shrine's quest popup may rightly still be in the layer.
  for (int i = 0; i < layer->transform().childCount(); ++i)
    if (layer->transform().GetChild(i)->gameObject().GetComponent<RequirementPopup>() &&
        !dynamic_cast<QuestRequirementPopup*>(
            layer->transform().GetChild(i)->gameObject().GetComponent<RequirementPopup>()))
      ++left;
  EXPECT_EQ(left, 0);
}

TEST_F(RequirementPopups, KeysHandedInCountOnThePopupAndTheBuiltGateHidesIt) {
  const PrefabsConfig* prefabs = ConfigFinder::Instance()->PrefabsConfig();
  engine::GameObject* go = engine::Templates::Instantiate(prefabs->LevelSectionGatePrefab.name);
  ASSERT_NE(go, nullptr);
  auto* gate = go->GetComponent<LevelSectionGate>();
  GateData data;
  data.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{{"chestkey-silver", 2}};
  // Nothing has arrived yet, as remaining equals full; the popup starts from 0 of 2.
  data.RemainingResourceForUnlock.Set("chestkey-silver", 2);
  gate->Init(data);
  auto* popup = dynamic_cast<RequirementPopup*>(gate->_requirementUI.Get());
  ASSERT_NE(popup, nullptr);
  const auto key = quenzo_test::ShippedResource("chestkey-silver");
  ASSERT_TRUE(key);
  gate->ResourceArrived(key, 1);
  EXPECT_EQ(Lines(*popup), (std::vector<std::string>{"1 / 2"}));
  // The second key brings the remainder to 2 - 1 - 1 = 0, and the gate is built within this very
  // call.
  gate->ResourceArrived(key, 1);
  EXPECT_TRUE(gate->IsBuilt());
  // Long enough for the popup's wait, shrink and fade. The gate is destroyed only after the check,
  // because its popup goes with it.
  harness().StepSeconds(1.3f);
  EXPECT_FALSE(popup->gameObject().activeSelf()) << "nothing is asked for any more";
  engine::DestroyImmediate(go);
}

}  // namespace
}  // namespace Quenzo
