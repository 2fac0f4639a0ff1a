/*
 * Drives the aiming guide over a battle board and checks the line it draws against points worked
 * out by hand or against the contacts of a ball that was really fired. The fixture equips one
 * standard ball, and its aim helper hands the guide a direction, the board's trigger and the
 * equipped balls, then reads the points back from the line renderer. Bricks must therefore be
 * placed before aiming, since the preview is computed at that call. The last test covers the
 * trigger line the hero aims from and builds its own harness and content instead of using the
 * fixture.
 */
#include <vector>

#include "combat/AimingGuide.h"
#include "combat/CharacterProjectiles.h"
#include "config/ConfigJson.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "level/sections/LevelSection.h"
#include "support/VectorAsserts.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using engine::Vector3;

class Aiming : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    board = std::make_unique<Board>();
    board->Equip("projectile-standard", 1, 1);
  }
  std::vector<Quenzo::Projectile*> Balls() {
    std::vector<Quenzo::Projectile*> out;
    for (auto& b : board->Player().CharacterProjectiles()->EquipedProjectiles()) out.push_back(b.Get());
    return out;
  }
  // Returns a reference to the renderer's own point list, not a copy. The tests store it with
  // plain auto, which copies, so a later aim can't change the points they are comparing.
  const std::vector<Vector3>& Aim(float heading) {
    board->Guide().Aim(DirectionOf(heading), &board->Trigger(), Balls());
    return board->Guide()._standardLineRenderer->positions();
  }
  std::unique_ptr<Board> board;
};

TEST_F(Aiming, ThePreviewTracesTheSameFirstContactsAsTheBall) {
  board->AddBrick({7, 0, 5}, 10);
  const auto line = Aim(45);
  // Three points mean two segments: the start, the first contact and the second contact.
  ASSERT_EQ(line.size(), 3u);
  ExpectNear(line[0], board->Player().transform().position() + Vector3(0, 0, 0.5f), 1e-3f);

  auto& ball = board->Fire(45, board->Player().transform().position());
  ASSERT_TRUE(harness.StepUntil([&] { return ball.CrossedBackOverLine(); }, 600));
  ASSERT_GE(ball.contacts.size(), 2u);
  // The ball starts each cast a hundredth inside the surface it touched, so its later
  // contacts drift by that much per bounce.
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Point 0 of the line is the start, so contact i of the ball pairs with point i + 1. The
    // tolerance of 0.011 leaves room for one extra hundredth of drift, which is why the check
    // stops after two contacts.
    ExpectNear(line[i + 1], ball.contacts[i].centre + ball.contacts[i].normal * 0.01f, 0.011f);
  }
}

TEST_F(Aiming, ABrickTheBallWouldBreakIsCrossedAndAStrongerOneBendsTheLine) {
  struct Case {
    float health;
    bool bends;
  };
  for (const Case c : {Case{3, true}, Case{2.9f, false}}) {
    SCOPED_TRACE(c.health);
    auto& brick = board->AddBrick({4, 0, 6}, c.health);
    const auto line = Aim(0);
    ASSERT_GE(line.size(), 2u);
    if (c.bends)
      ExpectNear(line[1], {4, 0, 5.25f}, 1e-3f);
    else
      ExpectNear(line[1], {4, 0, 19.25f}, 1e-3f);
    EXPECT_FLOAT_EQ(brick.Health(), c.health) << "the preview deals no damage";
    // Both cases use the same cell, so the brick has to be gone before the next one is added, or
    // the second line would be aimed at a leftover.
    brick.Kill();
    engine::Destroy(&brick.gameObject());
    harness.Step();
  }
}

TEST_F(Aiming, WithoutHittingBricksTheLineBendsOnlyAtWallsButMarksWhatItsFirstTwoRaysTouch) {
  Game().AimingGuideHitBricks = false;
  auto& onFirstRay = board->AddBrick({6, 0, 3}, 50);
  auto& onSecondRay = board->AddBrick({6, 0, 10}, 50);
  // Lies off both rays: the first one runs from x = 4 to the right, and the second passes x = 1
  // only at z = 14.5.
  auto& aside = board->AddBrick({1, 0, 5}, 50);
  harness.Step();
  const auto line = Aim(45);
  ASSERT_EQ(line.size(), 3u);
  // At 45 degrees x and z change by the same amount. From (4, 0, 1) the line gains 5.25 in both up
  // to the right wall, then 9.5 across to the left wall, which gives z = 6.25 + 9.5 = 15.75. On
  // the way back it passes x = 6 at z = 9.5, inside the brick centred at z = 10.
  ExpectNear(line[1], {9.25f, 0, 6.25f}, 1e-3f);
  ExpectNear(line[2], {-0.25f, 0, 15.75f}, 1e-3f);
  EXPECT_TRUE(onFirstRay.IsMarkedForKill());
  EXPECT_TRUE(onSecondRay.IsMarkedForKill());
  EXPECT_FALSE(aside.IsMarkedForKill());
}

TEST_F(Aiming, ALineThatMeetsNothingEndsAtItsLastPoint) {
  // Straight up the board, off the far wall and out through the open side.
  const auto line = Aim(0);
  // A ray that hits nothing adds no point, so the list holds the start and the far wall and
  // nothing for the way back.
  ASSERT_EQ(line.size(), 2u);
  ExpectNear(line[1], {4, 0, 19.25f}, 1e-3f);
}

TEST_F(Aiming, OneSegmentDrawsTheArrowTipAndTheFirstHitWithTheMarkerThere) {
  auto* marker = engine::GameObject::Create("Marker");
  marker->SetActive(false);
  board->Guide()._standardBounceHit = marker;
  board->Guide().ResetAimingGuideSegmentCount();
  // A reset gives two segments, so adding -1 leaves one. That is the case in which the marker
  // belongs at the first hit instead of further along the line.
  board->Guide().AddSegmentToLineGuide(-1);
  ASSERT_EQ(board->Guide().LineGuideSegementCount(), 1);
  board->AddBrick({4, 0, 6}, 50);
  const auto line = Aim(0);
  ASSERT_EQ(line.size(), 2u);
  EXPECT_TRUE(marker->activeSelf());
  ExpectNear(marker->transform().position(), line[1], 1e-3f);
  EXPECT_FLOAT_EQ(board->Guide()._standardLineRenderer->startWidth, 5);
}

TEST_F(Aiming, TheSegmentCountGrowsUpToTheAbilitiesCap) {
  auto& guide = board->Guide();
  guide.ResetAimingGuideSegmentCount();
  EXPECT_EQ(guide.LineGuideSegementCount(), 2);
  // 2 + 5 would be 7, but the count stops at 4. The reset afterwards must return to 2 and not keep
  // any of the added segments.
  guide.AddSegmentToLineGuide(5);
  EXPECT_EQ(guide.LineGuideSegementCount(), 4);
  guide.ResetAimingGuideSegmentCount();
  EXPECT_EQ(guide.LineGuideSegementCount(), 2);
}

TEST_F(Aiming, ResettingHidesTheArrowBothLinesAndBothMarkers) {
  auto& guide = board->Guide();
  guide._arrowContainer = engine::GameObject::Create("Arrow");
  guide._standardBounceHit = engine::GameObject::Create("StandardMarker");
  guide._heldBounceHit = engine::GameObject::Create("HeldMarker");
  guide._heldLineRenderer = engine::GameObject::Create("HeldLine")->AddComponent<engine::LineRenderer>();
  Aim(0);
  const std::vector<engine::GameObject*> shown = {
      guide._arrowContainer.Get(), guide._standardBounceHit.Get(), guide._heldBounceHit.Get(),
      &guide._standardLineRenderer->gameObject(), &guide._heldLineRenderer->gameObject()};
  // Everything is switched on by hand first, so the check after the reset can't pass merely
  // because a part was already inactive.
  for (auto* go : shown) go->SetActive(true);
  guide.ResetAimingGuide();
  for (auto* go : shown) EXPECT_FALSE(go->activeSelf()) << go->name();
}

TEST_F(Aiming, ARayStartingInsideAWallIgnoresThatWall) {
  // A ball touches the right wall with its centre at x = 9.25, so a start at 9.6 already overlaps
  // that wall. The ray must pass it by and report the left wall at x = -0.25, with the x direction
  // turned from -1 to 1.
  auto ray = board->Guide().CalculateRay(Balls(), {9.6f, 0, 10}, {-1, 0, 0}, &board->Trigger(), {}, true, 0);
  ASSERT_TRUE(ray.has_value());
  EXPECT_EQ(ray->Hit.collider->gameObject().name(), "LeftWall");
  ExpectNear(ray->HitPosition, {-0.25f, 0, 10}, 1e-3f);
  ExpectNear(ray->BounceDirection, {1, 0, 0}, 1e-3f);
}

TEST(AimingTriggerMove, AtOnceAndAnimatedEndOnTheSameLineHalfACellShortOfTheRow) {
  engine::testing::Harness harness;
  InstallContent();
  {
    // The inner block ends the board's life before the content it was built from is reset.
    Board board;
    auto& trigger = board.Trigger();
    trigger.Move(12, false);
    const engine::Vector3 atOnce = trigger.transform().position();
    // Row 12 less half a cell gives z = 11.5.
    EXPECT_FLOAT_EQ(atOnce.z, 11.5f);
    EXPECT_FLOAT_EQ(atOnce.x, 4.5f);
    // Gliding to the row it already stands on must not move it.
    trigger.Move(12, true);
    harness.Step(1);
    EXPECT_NEAR(trigger.transform().position().z, atOnce.z, 1e-4f);
    // Moves the line away at once, so that the glide back to row 12 has a real distance to cover
    // and must end where the direct move did.
    trigger.Move(20, false);
    trigger.Move(12, true);
    harness.Step(400);
    EXPECT_NEAR(trigger.transform().position().z, atOnce.z, 1e-3f);
    EXPECT_NEAR(trigger.transform().position().x, atOnce.x, 1e-3f);
    // The plane faces the player.
    EXPECT_GT(trigger.Plane().GetDistanceToPoint({4, 0, 5}), 0);
    EXPECT_FLOAT_EQ(trigger.LineZPosition(), trigger.transform().position().z);
  }
  ResetContent();
}

}  // namespace
}  // namespace CombatTest
