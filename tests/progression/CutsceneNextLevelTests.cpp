/*
 * Plays the overworld's passage from a beaten level to the next on a stepped clock and checks its
 * steps. The fixture's hooks note a name with the cutscene's own time, and one of them reads
 * pageShown, which decides when the waiting ends. Each test makes its spots and hands
 * WaitUntilReadyThenPlay the spot before the beaten one, the beaten one and the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "progression/CutsceneOverworldNextLevel.h"
#include "progression/LevelSpot.h"
#include "progression/LevelSpotBuilding.h"

namespace Quenzo {
namespace {

LevelSpot* Spot(const char* name, int level, engine::Vector3 at) {
  auto* spot = engine::GameObject::Create(name)->AddComponent<LevelSpot>();
  spot->Build();
  spot->InitTower(level, false);
  spot->transform().SetPosition(at);
  return spot;
}

class CutsceneNextLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPlaying(true);
    cutscene = engine::GameObject::Create("Cutscene")->AddComponent<CutsceneOverworldNextLevel>();
    CutsceneOverworldNextLevel::Steps hooks;
    hooks.showLoadoutAndQuestInfo = [this](bool shown) { At(shown ? "panels in" : "panels out"); };
    hooks.allowMenu = [this](bool allowed) { At(allowed ? "menu allowed" : "menu blocked"); };
    hooks.shakeCamera = [this] { At("shake"); };
    hooks.playSound = [this](const char* sound) { At(sound); };
    // Read anew at each call, so a test can show the page while the cutscene is waiting.
    hooks.levelSelectShown = [this] { return pageShown; };
    cutscene->SetSteps(hooks);
    // The framings differ in both numbers, so ending on the wrong one shows in the radius as well
    // as the offset.
    cutscene->SetFramings({40, 2}, {55, 0});
  }
  void At(std::string what) { steps.emplace_back(std::move(what), cutscene->TimeSinceCutsceneStart()); }

  engine::testing::Harness harness;
  CutsceneOverworldNextLevel* cutscene = nullptr;
  std::vector<std::pair<std::string, float>> steps;
  bool pageShown = true;
};

TEST_F(CutsceneNextLevel, TheBeatenTowerFallsAndTheCameraMovesOnEachStepAtItsTime) {
  LevelSpot* beaten = Spot("Beaten", 1, {0, 0, 0});
  LevelSpot* next = Spot("Next", 2, {6, 0, 10});
  bool done = false;
  cutscene->WaitUntilReadyThenPlay(nullptr, beaten, next, [&done] { done = true; });
  // The camera has its target at once, before the first step.
  ASSERT_TRUE(cutscene->CameraTarget().has_value());
  EXPECT_TRUE(beaten->Shown()->SelectedShown());
  EXPECT_FALSE(next->Shown()->SelectedShown());
  // Just past 1.7, when the tower breaks; the selection must have left it by then.
  harness.StepSeconds(1.8f);
  EXPECT_TRUE(beaten->Shown()->Broken());
  EXPECT_FALSE(beaten->Shown()->SelectedShown());
  ASSERT_TRUE(harness.StepUntil([&] { return done; }, 2000));
  EXPECT_FALSE(cutscene->IsPlaying());
  EXPECT_TRUE(next->Shown()->SelectedShown());
  // The camera came to the next spot with the normal framing.
  EXPECT_NEAR(cutscene->Radius(), 55, 0.01f);
  EXPECT_NEAR(cutscene->CameraOffsetX(), 0, 0.01f);
  // The menu is allowed twice: with the panels at 2.7 and again at 3.98.
  const std::vector<std::pair<std::string, float>> expected = {
      {"panels out", 0},   {"shake", 1.7f},        {CutsceneOverworldNextLevel::cTowerBreakSound, 1.7f},
      {"panels in", 2.7f}, {"menu allowed", 2.7f}, {"menu allowed", 3.98f}};
  // The menu is blocked before the cutscene's clock starts.
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().first, "menu blocked");
  // Taken out because its time was read before the clock started and means nothing here.
  steps.erase(steps.begin());
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].first, expected[i].first);
    EXPECT_NEAR(steps[i].second, expected[i].second, 0.06f) << steps[i].first;
  }
}

TEST_F(CutsceneNextLevel, ItWaitsForTheLevelSelectPageAndALevelBeforeTheBeatenOneStandsBroken) {
  LevelSpot* previous = Spot("Previous", 1, {0, 0, 0});
  LevelSpot* beaten = Spot("Beaten", 2, {0, 0, 10});
  LevelSpot* next = Spot("Next", 3, {0, 0, 20});
  pageShown = false;
  cutscene->WaitUntilReadyThenPlay(previous, beaten, next);
  // Longer than the 1.7 a tower needs to break once playing, so a cutscene that ignored the hidden
  // page would be noticed.
  harness.StepSeconds(3);
  EXPECT_FALSE(cutscene->IsPlaying());
  EXPECT_FALSE(beaten->Shown()->Broken());
  pageShown = true;
  // One step is enough to start. The earlier tower is broken from the outset, while the beaten one
  // has yet to fall.
  harness.Step();
  EXPECT_TRUE(cutscene->IsPlaying());
  EXPECT_TRUE(previous->Shown()->Broken());
  EXPECT_FALSE(beaten->Shown()->Broken());
}

TEST_F(CutsceneNextLevel, ABeatenFirstLevelHasNoTowerBrokenBeforeIt) {
  LevelSpot* beaten = Spot("Beaten", 1, {0, 0, 0});
  LevelSpot* next = Spot("Next", 2, {0, 0, 10});
  // Null stands for no earlier level and must be accepted; one step in, neither tower may be
  // broken.
  cutscene->WaitUntilReadyThenPlay(nullptr, beaten, next);
  harness.Step();
  EXPECT_FALSE(beaten->Shown()->Broken());
  EXPECT_FALSE(next->Shown()->Broken());
}

}  // namespace
}  // namespace Quenzo
