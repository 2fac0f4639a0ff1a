// Hit numbers over the bricks of the game's own battle: the battle canvas's manager is the
// one the bricks report their damage to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/HitPointUI.h"
#include "combat/PlayerController.h"
#include "config/ABGroups.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "level/objects/BrickServices.h"
#include "screens/BattleHudBridge.h"
#include "screens/hud/HitPointUIManager.h"
#include "shell/GameScenes.h"
#include "shell/autoplay/AutoPlayer.h"

namespace quenzo_test {
namespace {

using namespace Quenzo;

// The main scene on the shipped first battle with the battle's HUD over it, as the
// executable attaches it; the bot plays when asked.
class HitNumbersInPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::ResetInMemory();
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    ABGroups::SetCohortProvider(nullptr);
    RegisterGameScenes();
    MainSceneOptions options;
    options.section = "sections/first-battle.json";
    options.balls = 3;
    options.onBuilt = [](engine::Scene&) { AttachBattleScreens(); };
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("MainScene");
    harness.Step(10);
    markers = Service<HitMarkers>::Get();
    for (auto* b : engine::GameObject::FindObjectsOfType<Brick>())
      if (b->Alive() && (!brick || b->StartingHealth() > brick->StartingHealth())) brick = b;
  }
  void TearDown() override {
    if (auto* store = Service<DataStore>::Get()) Service<DataStore>::Unregister(store, true);
    SetMainSceneOptions({});
    engine::Resources::SetContentRoot(_root);
    engine::Resources::ClearCache();
    engine::PlayerPrefs::ResetInMemory();
  }
  Character& Hero() const { return *Service<PlayerController>::Get()->Character(); }
  // The numbers on screen, in the order they were taken from the pool.
  static std::vector<HitPointUI*> Shown() {
    std::vector<HitPointUI*> out;
    for (auto* number : engine::GameObject::FindObjectsOfType<HitPointUI>())
      if (number->Initiated()) out.push_back(number);
    return out;
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (auto* number : Shown()) out.push_back(number->ShownText());
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string _root = engine::Resources::ContentRoot().string();
  engine::testing::Harness harness;
  HitMarkers* markers = nullptr;
  Brick* brick = nullptr;
};

TEST_F(HitNumbersInPlay, TheBattleCanvasShowsTheNumbersTheBricksReport) {
  ASSERT_NE(markers, nullptr) << "the battle's screens register no hit numbers";
  EXPECT_NE(dynamic_cast<HitPointUIManager*>(markers), nullptr);
  ASSERT_NE(brick, nullptr);
  brick->AddDamage(7, DamageType::Standard, std::nullopt, false);
  harness.Step(1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-7"}));
}

// Hits of one type add up in one number; a critical hit shows on its own.
TEST_F(HitNumbersInPlay, ThreeFireHitsMergeIntoOneNumberAndACriticalHitStandsApart) {
  markers->ShowHitMarker(*brick, 4, false, DamageType::Fire);
  harness.StepSeconds(0.05f);
  markers->ShowHitMarker(*brick, 4, false, DamageType::Fire);
  markers->ShowHitMarker(*brick, 5, true, DamageType::Fire);
  harness.StepSeconds(0.05f);
  markers->ShowHitMarker(*brick, 4, false, DamageType::Fire);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-12", "-5!"}));
  EXPECT_EQ(brick->HitPointsUI().size(), 1u) << "the critical number is not the brick's to fade";
  for (auto* number : Shown())
    if (number->ShownText() == "-12") {
      EXPECT_EQ(number->MaterialName(), "HitPoint-Fire");
    }

  // Another type is a number of its own; all of them fade shortly after their last hit.
  markers->ShowHitMarker(*brick, 2, false, DamageType::Standard);
  EXPECT_EQ(Shown().size(), 3u);
  harness.StepSeconds(1.5f);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(brick->HitPointsUI().empty());
}

TEST_F(HitNumbersInPlay, ASmallFirstHitReadsMinusZeroAndATotalBelowOneReadsOne) {
  markers->ShowHitMarker(*brick, 0.4f, false, DamageType::Standard);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-0"}));
  markers->ShowHitMarker(*brick, 0.3f, false, DamageType::Standard);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1"}));
  markers->ShowHitMarker(*brick, 2.5f, false, DamageType::Standard);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-3"})) << "3.2 shows -3";
}

// Past the volley's best (balls x the hero's maximum attack) the number catches fire, once.
TEST_F(HitNumbersInPlay, ANumberPastTheVolleysBestCatchesFireOnce) {
  const int balls = static_cast<int>(Hero().CharacterProjectiles()->EquipedProjectiles().size());
  const float best = static_cast<float>(balls * Hero().CharacterProperties()->CharacterMaxAttack());
  ASSERT_GT(best, 2);
  markers->ShowHitMarker(*brick, best - 1, false, DamageType::Standard);
  auto shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  markers->ShowHitMarker(*brick, 1, false, DamageType::Standard);
  EXPECT_FALSE(shown[0]->FlameShowing()) << "exactly the best is not past it";
  markers->ShowHitMarker(*brick, 0.5f, false, DamageType::Standard);
  EXPECT_TRUE(shown[0]->FlameShowing());
  markers->ShowHitMarker(*brick, 3, false, DamageType::Standard);
  EXPECT_TRUE(shown[0]->FlameShowing());
}

// A kill fades the brick's merged numbers; its critical numbers keep their own time.
TEST_F(HitNumbersInPlay, KillingTheBrickFadesItsMergedNumbers) {
  markers->ShowHitMarker(*brick, 3, false, DamageType::Standard);
  markers->ShowHitMarker(*brick, 9, true, DamageType::Standard);
  brick->Kill();
  EXPECT_TRUE(brick->HitPointsUI().empty());
  harness.StepSeconds(1.5f);
  EXPECT_TRUE(Shown().empty());
}

// A real volley, the bot's: the balls hurt bricks and their numbers show over them.
TEST_F(HitNumbersInPlay, AVolleysHitsShowNumbersOverTheBricks) {
  auto* bot = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
  bot->SetSeed(7);
  bot->SetQuiet(true);
  ASSERT_TRUE(harness.StepUntil([&] { return !Shown().empty(); }, 3000)) << harness.log().Dump();
  auto* number = Shown()[0];
  auto* target = number->AssignedHittable();
  ASSERT_NE(target, nullptr);
  EXPECT_GT(number->WorldPositionTarget().y, target->transform().position().y);
  EXPECT_EQ(number->ShownText().rfind('-', 0), 0u) << number->ShownText();
}

}  // namespace
}  // namespace quenzo_test
