#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "MainSceneFixture.h"
#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsGameContext.h"
#include "analytics/AnalyticsService.h"
#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "level/objects/WorldText.h"
#include "level/sections/LevelSection.h"
#include "shell/GameController.h"
#include "shell/QuestFailedPrompt.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class TurnLoop : public MainSceneFixture {
 protected:
  int Events(const char* name) const {
    return static_cast<int>(Service<AnalyticsService>::Get()->EventsNamed(name).size());
  }
  // Steps until the enemies' turn is over and the hero may aim again; counts the enemy
  // turns that began meanwhile and the highest time scale seen.
  bool PlayOutTheTurn(int& enemyTurns, float& fastest, int maxFrames = 6000) {
    bool wasRunning = Controller().GameTurnRunning();
    return harness.StepUntil(
        [&] {
          const bool running = Controller().GameTurnRunning();
          if (running && !wasRunning) ++enemyTurns;
          wasRunning = running;
          fastest = std::max(fastest, engine::Time::timeScale());
          const Character& hero = Hero();
          return !hero.Alive() || (hero.GetCharacterMode() == CharacterMode::Aiming && !hero.WaitingForPlayerTurn() &&
                                   !running && !hero.HasFiredBalls());
        },
        maxFrames);
  }
};

// What analytics reads of the battle is the section being fought: its id, no level part
// for a section written by hand, and the share of its bricks broken.
TEST_F(TurnLoop, AnalyticsReadsTheSectionBeingFought) {
  Open({{"brick-standard", 4, 8, 5000}, {"brick-standard", 5, 9, 5000}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* context = Service<Analytics::AnalyticsGameContext>::Get();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->BattleSectionID(), std::optional<std::string>("test-battle"));
  EXPECT_EQ(context->LevelPart(), std::optional<std::string>("none"));
  EXPECT_EQ(context->BattleType(), std::optional<std::string>("none"));
  EXPECT_FLOAT_EQ(context->PercentageOfBricksBroken(), 0.0f);
  Brick* brick = BrickAtCell(4, 8);
  ASSERT_NE(brick, nullptr);
  brick->Kill();
  EXPECT_FLOAT_EQ(context->PercentageOfBricksBroken(), 50.0f);
}

// One turn after another through the touch input: the volley speeds time up and leaves
// it at 1, the enemies take one turn per volley, a brick that rolls into the attack zone
// hurts the hero by its health, the next one kills it, and a revive brings it back aiming.
TEST_F(TurnLoop, AVolleyTheEnemyTurnAnAttackADeathAndARevive) {
  // Slow balls keep the volley out long enough for the speed-up to begin.
  ConfigFinder::Game();
  Open({{"brick-standard", 4, 6, 40}, {"brick-standard", 5, 7, 5000}, {"brick-standard", 1, 12, 5000}}, 4);
  ConfigFinder::Game()->ProjectileSpeedDefault = 6;
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Character& hero = Hero();
  EXPECT_EQ(hero.GetCharacterMode(), CharacterMode::Aiming);
  EXPECT_TRUE(Controller().IsSectionInProgress());

  // A touch on the board's side of the line aims the hero that way.
  Aim(-40);
  EXPECT_LT(hero.AimDirection().x, -0.3f);
  EXPECT_GT(hero.AimDirection().z, 0.5f);
  EXPECT_FALSE(hero.HasFiredBalls());
  Release();
  EXPECT_TRUE(hero.HasFiredBalls());
  EXPECT_EQ(Events("Battle Turn Start"), 1);
  EXPECT_EQ(Service<DataStore>::Get()->GetInt(DataStore::cSectionAttemptsKey), 1);

  // The attack: the 40-health brick at row 6 rolls into the zone and strikes with what it
  // has left after the volley.
  Brick* first = BrickAtCell(4, 6);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(harness.StepUntil([&] { return !hero.HasFiredBalls(); }, 6000));
  const float strike = std::trunc(first->Health());
  ASSERT_GT(strike, 0) << "the volley broke the brick meant to attack";
  int enemyTurns = 0;
  float fastest = 1;
  ASSERT_TRUE(PlayOutTheTurn(enemyTurns, fastest));
  EXPECT_EQ(enemyTurns, 1);
  EXPECT_GT(fastest, 1.0f) << "time was never sped up while balls were out";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Controller().TargetTimescale(), 1.0f);
  EXPECT_EQ(Events("Battle Turn End"), 1);
  EXPECT_FLOAT_EQ(hero.Health(), 100 - strike);
  EXPECT_TRUE(hero.Alive());

  // The second volley: the 5000-health brick follows into the zone and kills the hero.
  Aim(-40);
  Release();
  ASSERT_TRUE(hero.HasFiredBalls());
  enemyTurns = 0;
  ASSERT_TRUE(PlayOutTheTurn(enemyTurns, fastest));
  EXPECT_EQ(enemyTurns, 1);
  EXPECT_FALSE(hero.Alive());
  EXPECT_EQ(hero.Health(), 0);
  EXPECT_EQ(hero.GetCharacterMode(), CharacterMode::Dead);
  EXPECT_EQ(Events("Player Died"), 1);
  auto* prompt = dynamic_cast<QuestFailedPrompt*>(Service<FlowScreens>::Get());
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->Shown());
  // The battle is not over: the far brick still stands.
  harness.Step(30);
  EXPECT_TRUE(Controller().IsSectionInProgress());

  // The revive button brings the hero back at full health, aiming at the same line.
  Tap(prompt->ReviveButton().Centre());
  harness.Step(2);
  EXPECT_FALSE(prompt->Shown());
  EXPECT_TRUE(hero.Alive());
  EXPECT_FLOAT_EQ(hero.Health(), 100);
  EXPECT_EQ(hero.GetCharacterMode(), CharacterMode::Aiming);
  EXPECT_FALSE(hero.WaitingForPlayerTurn());
  EXPECT_EQ(hero.ActiveAimingTrigger(), Section().GetAimingTrigger());
  // And it plays on: the next release fires the next volley.
  ASSERT_TRUE(harness.StepUntil([&] { return hero.CharacterBackPack() && !hero.HasFiredBalls(); }, 600));
  Aim(30);
  Release();
  EXPECT_TRUE(hero.HasFiredBalls());
  EXPECT_EQ(Events("Battle Turn Start"), 3);
}

// Bricks in the outer columns rise to strike: they stay over the board's columns all the
// way, and the label of each goes with it once it has struck.
TEST_F(TurnLoop, StrikingBricksStayOverTheBoardAndTakeTheirLabelsWithThem) {
  Open({{"brick-standard", 0, 6, 30}, {"brick-standard", 8, 6, 30}, {"brick-standard", 4, 12, 5000}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Brick* left = BrickAtCell(0, 6);
  Brick* right = BrickAtCell(8, 6);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  ASSERT_NE(left->_healthText.Get(), nullptr);
  EXPECT_TRUE(left->_healthText->gameObject().activeInHierarchy());
  Aim(0);
  Release();
  ASSERT_TRUE(Hero().HasFiredBalls());
  const float first = static_cast<float>(Section().WorldCell().x);
  const float last = first + static_cast<float>(Section().GridSize().x - 1);
  float lowest = first, highest = last;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        for (Brick* b : {left, right}) {
          const float x = b->transform().position().x;
          lowest = std::min(lowest, x);
          highest = std::max(highest, x);
        }
        return !left->Alive() && !right->Alive();
      },
      6000))
      << harness.log().Dump();
  EXPECT_GE(lowest, first - 1e-3f) << "a brick stood left of the board";
  EXPECT_LE(highest, last + 1e-3f) << "a brick stood right of the board";
  EXPECT_FLOAT_EQ(Hero().Health(), 40) << "both bricks struck";
  for (Brick* b : {left, right}) EXPECT_FALSE(b->_healthText->gameObject().activeInHierarchy());
}

// From 9:21 to 16:9 the board's outer columns are in view as the hero runs up to it.
TEST_F(TurnLoop, TheBoardsWidthStaysInViewOnNarrowAndWideScreens) {
  Open({{"brick-standard", 0, 9, 50}, {"brick-standard", 8, 9, 50}}, 4);
  ASSERT_TRUE(harness.StepUntil([] { return Service<BattleBoard>::Exists(); }, 120));
  harness.Step(2);
  Brick* left = BrickAtCell(0, 9);
  Brick* right = BrickAtCell(8, 9);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  auto inView = [&](const char* when) {
    for (Brick* b : {left, right}) {
      const engine::Vector3 v = engine::Camera::main()->WorldToViewportPoint(b->transform().position());
      EXPECT_GE(v.x, 0.0f) << when << " " << engine::Screen::width() << "x" << engine::Screen::height();
      EXPECT_LE(v.x, 1.0f) << when << " " << engine::Screen::width() << "x" << engine::Screen::height();
    }
  };
  for (auto [w, h] : {std::pair{300, 700}, std::pair{1080, 1920}, std::pair{1920, 1080}}) {
    engine::Screen::SetSize(w, h);
    harness.Step(120);
    inView("running");
  }
  engine::Screen::SetSize(1080, 1920);
}

// A release after dragging back over the line fires nothing and needs a new touch.
TEST_F(TurnLoop, AReleaseBehindTheLineCancelsTheAim) {
  Open({{"brick-standard", 4, 9, 50}}, 3);
  ASSERT_TRUE(RunToTheLine());
  Aim(10);
  Aim(180);  // behind the hero, across the line
  Release();
  EXPECT_FALSE(Hero().HasFiredBalls());
  // Pressing again without lifting first is not a new touch: still nothing.
  Release();
  EXPECT_FALSE(Hero().HasFiredBalls());
  Aim(10);
  Release();
  EXPECT_TRUE(Hero().HasFiredBalls());
}

}  // namespace
}  // namespace ShellTest
