/*
 * Checks the hero's own rules on a board with a game in progress: the speed-up while balls are
 * out, health and death, and the changes between running, aiming, shielding and firing. Damage is
 * watched from three sides, namely the health value, the kill event and the analytics events, so
 * that a double report would show. Firing follows a fixed path: enter the aiming mode, give a
 * direction, then fire.
 */
#include <gtest/gtest.h>

#include <memory>

#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsService.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/Service.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using Quenzo::CharacterMode;

class CharacterRules : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    // The service has to exist for the events to be recorded, and the tests count them by name.
    analytics = engine::GameObject::Create("Analytics")->AddComponent<Quenzo::AnalyticsService>();
    board = std::make_unique<Board>();
    board->Controller().SetGameInProgress(true);
  }
  Quenzo::Character& Hero() { return board->Player(); }
  Quenzo::AnalyticsService* analytics = nullptr;
  std::unique_ptr<Board> board;
};

// While balls are out: never faster in the first 5 s, faster as fewer balls move, halved
// while balls still hit and held at 1 while many balls keep hitting.
TEST_F(CharacterRules, TheVolleySpeedUpFollowsTheBallsStillMovingAndTheLastHit) {
  board->Equip("projectile-standard", 1, 10);
  // No ball has hit anything: the last hit counts from the start of the game clock.
  harness.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(Hero().WaitTimeMultiplier(4.9f, 0), 1);
  // The speed is 1 plus 4 times the share of balls that have stopped. With 3 of 10 moving that is
  // 1 + 0.7 x 4 = 3.8, and a recent hit halves the added part: 1 + 1.4 = 2.4.
  EXPECT_NEAR(Hero().WaitTimeMultiplier(10, 3), 2.4f, 1e-4f) << "0.7 x 4 halved by a hit 1.5 s ago";
  harness.StepSeconds(0.9f);  // the last hit 2.4 s ago
  // Halving alone would give 1 + 0.5 x 4 / 2 = 2, but with half the balls still moving and a
  // recent hit the speed is held at 1.
  EXPECT_FLOAT_EQ(Hero().WaitTimeMultiplier(10, 5), 1) << "half the balls moving and hitting";
  harness.StepSeconds(1.0f);  // 3.4 s
  // After 3.4 s without a hit nothing is halved any more: 1 + 4 = 5 with no ball moving, 1 + 2 = 3
  // with five.
  EXPECT_FLOAT_EQ(Hero().WaitTimeMultiplier(10, 0), 5);
  EXPECT_FLOAT_EQ(Hero().WaitTimeMultiplier(10, 5), 3);
}

// With no balls equipped there is no share to compute, so the result is 1 even long after the
// first 5 s.
TEST_F(CharacterRules, WithoutEquippedBallsTimeRunsAtOne) { EXPECT_FLOAT_EQ(Hero().WaitTimeMultiplier(30, 0), 1); }

TEST_F(CharacterRules, TheSavedHealthIsRoundedHalfToEvenAndNeverNegative) {
  struct Case {
    float health, saved;
  };
  // The two halves go to the even neighbour, 12.5 down to 12 and 13.5 up to 14. Below zero the
  // saved value is 0, and it is capped at 999999.
  for (const Case c : {Case{12.5f, 12}, Case{13.5f, 14}, Case{12.4f, 12}, Case{-3, 0}, Case{2e6f, 999999}}) {
    SCOPED_TRACE(c.health);
    Hero().SetHealth(c.health, 100);
    EXPECT_EQ(Hero().PlayerHealth(), c.saved);
  }
}

TEST_F(CharacterRules, ABrickTakesAtMostTheHealthLeftAndKillsOnce) {
  int deaths = 0;
  Quenzo::Damageable::OnAnyKilled.Subscribe(*analytics, [&](Quenzo::Damageable& d) {
    // The event fires for every damageable, so the counter has to pick out the hero.
    if (&d == &Hero()) ++deaths;
  });
  Hero().SetHealth(10, 100);
  Hero().AddDamageFromBrick(25);
  EXPECT_EQ(Hero().Health(), 0);
  EXPECT_EQ(Hero().GetCharacterMode(), CharacterMode::Dead);
  // Both ways of dealing damage are tried on the dead hero; neither may send the kill event or an
  // analytics event again.
  Hero().AddDamageFromBrick(25);
  Hero().AddDamage(5, Quenzo::DamageType::Standard, std::nullopt, false);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(analytics->EventsNamed("Player Died").size(), 1u);
  EXPECT_EQ(analytics->EventsNamed("Took Damage").size(), 1u) << "a dead hero takes nothing more";
}

TEST_F(CharacterRules, ANegativeAttackTakesNothingButIsStillReported) {
  Hero().SetHealth(10, 100);
  // The amount comes back unchanged as -5, but the health must not rise by it.
  EXPECT_EQ(Hero().AddDamage(-5, Quenzo::DamageType::Standard, std::nullopt, false), -5);
  EXPECT_EQ(Hero().Health(), 10);
  const auto events = analytics->EventsNamed("Took Damage");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].properties["Damage"], -5);
  EXPECT_EQ(events[0].properties["Damage Type"], "Enemy");
}

TEST_F(CharacterRules, HealingToAShareStaysWithinZeroAndTheMaximumWithoutKilling) {
  Hero().SetHealthPercentage(1.5f);
  EXPECT_EQ(Hero().Health(), 100);
  Hero().SetHealthPercentage(-1);
  EXPECT_EQ(Hero().Health(), 0);
  // Setting a share of the health to 0 does not go through the damage path, so the hero is not put
  // into the dead mode.
  EXPECT_NE(Hero().GetCharacterMode(), CharacterMode::Dead);
  Hero().SetHealth(95, 100);
  Hero().GiveAmountOfHealthToPlayer(20);
  // 95 + 20 would be 115, so the gift is cut off at the maximum of 100.
  EXPECT_EQ(Hero().Health(), 100);
}

TEST_F(CharacterRules, SteeringBackLeavesTheAimSteeringAcrossKeepsIt) {
  Hero().EnterAimingMode(engine::Vector3::forward);
  ASSERT_EQ(Hero().GetCharacterMode(), CharacterMode::Aiming);
  Hero().SetMovementDirection(1, 0);
  EXPECT_EQ(Hero().GetCharacterMode(), CharacterMode::Aiming);
  Hero().SetMovementDirection(0, -1);
  EXPECT_EQ(Hero().GetCharacterMode(), CharacterMode::Running);
}

TEST_F(CharacterRules, PullingBackHardEndsTheShield) {
  Hero().EnterSheildMode();
  ASSERT_EQ(Hero().GetCharacterMode(), CharacterMode::Sheilding);
  // The result tells whether the shield still holds. The limit for pulling back lies between 0.4
  // and 0.6.
  EXPECT_TRUE(Hero().SheildInDirection(0, -0.4f));
  EXPECT_FALSE(Hero().SheildInDirection(0, -0.6f));
}

TEST_F(CharacterRules, AZeroAimFiresNothing) {
  board->Equip("projectile-standard", 1, 2);
  Hero().EnterAimingMode(engine::Vector3::forward);
  Hero().AimInDirection(engine::Vector3::zero);
  Hero().FireProjectiles();
  // The refused shot must not mark the balls as fired, otherwise the hero would count as having
  // used its turn.
  EXPECT_FALSE(Hero().HasFiredBalls());
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "Aim direction is zero!"));
}

// Placing the hero anywhere ends whatever turn it was in.
TEST_F(CharacterRules, APlacementDuringAVolleyStopsTheTurnAndLeavesItRunning) {
  board->Equip("projectile-standard", 1, 3);
  Hero().EnterAimingMode(engine::Vector3::forward);
  Hero().AimInDirection({0.2f, 0, 1});
  Hero().FireProjectiles();
  // Three steps are too few for the volley to finish, so the placement falls in the middle of it;
  // the assertion below makes sure of that.
  harness.Step(3);
  ASSERT_TRUE(Hero().IsFiringBalls());
  Hero().Reset({2, 0, 0}, engine::Quaternion::identity);
  EXPECT_EQ(Hero().GetCharacterMode(), CharacterMode::Running);
  EXPECT_FALSE(Hero().IsFiringBalls());
  EXPECT_FALSE(Hero().HasFiredBalls());
  EXPECT_FALSE(Hero().WaitingForPlayerTurn());
  // The old aiming trigger must be let go as well, or the hero would still be tied to the line it
  // has just been moved away from.
  EXPECT_EQ(Hero().ActiveAimingTrigger(), nullptr);
}

}  // namespace
}  // namespace CombatTest
