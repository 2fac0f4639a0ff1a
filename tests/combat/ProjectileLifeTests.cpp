/*
 * Follows balls through whole stretches of their life, from firing through contacts to the
 * backpack or removal, mostly by stepping the harness so that movement, collision and return run
 * together. The fixture holds a board that equips and fires owned balls; tests that need a clone
 * to go back to the pool spawn it there instead. Owned balls end in the backpack once they may be
 * collected, while clones are taken out of play. A counting kind on the ball records which events
 * it was told of.
 */
#include "combat/BackPackStack.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterProjectiles.h"
#include "combat/MultiplicationGate.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using engine::Vector3;

class BallLife : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    board = std::make_unique<Board>();
  }
  RecordingProjectile& FireKind(float heading, Vector3 from) {
    board->Equip("projectile-kind", 1, 1);
    return board->Fire(heading, from, true);
  }
  // Dereferences without a check, so it is for balls fired with the projectile-kind skill, which
  // carry this component.
  static CountingKind& KindOf(Quenzo::Projectile& ball) { return *ball.GetComponent<CountingKind>(); }
  std::unique_ptr<Board> board;
};

TEST_F(BallLife, AContactThatChangesTheSpeedIsClampedBeforeTheRestOfTheFrame) {
  struct Case {
    float setTo, kept;
  };
  for (const Case c : {Case{5, 2.5f}, Case{0, 0.05f}, Case{1.5f, 1.5f}}) {
    SCOPED_TRACE(c.setTo);
    // Starts just short of the far wall, so that a single step brings exactly one contact.
    auto& ball = FireKind(0, {4, 0, 19.1f});
    KindOf(ball).speedOnContact = c.setTo;
    harness.Step();
    ASSERT_EQ(ball.contacts.size(), 1u);
    // The multiplier is held between 0.05 and 2.5: 5 comes down to 2.5, 0 goes up to 0.05 and 1.5
    // stays.
    EXPECT_FLOAT_EQ(ball.SpeedMultiplier(), c.kept);
    // Must come before the return, which does nothing but tell the kind when a ball can not be
    // collected. The ball has to be back before the next case equips again.
    ball.MakeDynamicCollectable();
    ball.ReturnToPlayer();
  }
}

TEST_F(BallLife, TheKindIsToldOfFiringContactsCrossingAndReturn) {
  board->AddBrick({4, 0, 8}, 50);
  auto& ball = FireKind(0, {4, 0, 1});
  auto& kind = KindOf(ball);
  EXPECT_EQ(kind.fired, 1);
  EXPECT_EQ(kind.settled, 1) << "settled once when it was equipped";
  ASSERT_TRUE(harness.StepUntil([&] { return ball.InBackPack(); }, 600));
  EXPECT_EQ(kind.collided, 1);
  EXPECT_EQ(kind.hits, 1);
  EXPECT_EQ(kind.crossed, 1);
  EXPECT_GE(kind.returned, 1);
  // Settling follows the moment the ball counts as in the backpack, so half a second is allowed
  // for it. Two is the equip and this return.
  harness.StepSeconds(0.5f);
  EXPECT_EQ(kind.settled, 2);
  board->Player().CharacterProjectiles()->BallsReturned();
  EXPECT_EQ(kind.ballsReturned, 1);
}

TEST_F(BallLife, ReturningABallThatCannotBeCollectedOnlyTellsItsKind) {
  auto& ball = FireKind(0, {4, 0, 1});
  ASSERT_FALSE(ball.CanCollect());
  ball.ReturnToPlayer();
  EXPECT_FALSE(ball.InBackPack());
  EXPECT_TRUE(ball.IsTraveling());
  EXPECT_EQ(KindOf(ball).returned, 1);
}

TEST_F(BallLife, ACloneNeverEntersTheBackpackCrossingBackRemovesIt) {
  board->Equip("projectile-standard", 1, 1);
  auto& clone = board->Fire(180, {4, 0, 3});
  clone.InitAsClonedProjectile();
  // Fire does not list the ball as a clone, so the test adds it by hand to see that crossing the
  // line takes it off again.
  board->Player().CharacterProjectiles()->AddSpawnedProjectileInPlay(clone);
  engine::Ref<engine::GameObject> cloneObject(&clone.gameObject());
  harness.StepSeconds(0.5f);
  EXPECT_FALSE(cloneObject);
  EXPECT_TRUE(board->Player().CharacterProjectiles()->SpawnedProjectilesInPlay().empty());
  EXPECT_EQ(board->Player().CharacterBackPack()->ProjectileStack()->ItemsInBackPack(), 0);
}

TEST_F(BallLife, ACloneRemovedByAGateHitsNothingMoreInThatFrame) {
  // At 60 steps a second this is 2 units a frame: from z 5 the clone could pass the gate at 6 and
  // reach the brick at 7 in one step.
  Game().ProjectileSpeedDefault = 120;
  Game().ProjectileLayerMask |= 1 << engine::LayerMask::NameToLayer("ProjectilesOnly");
  auto* gateObject = engine::GameObject::Create("Gate");
  gateObject->SetLayer(engine::LayerMask::NameToLayer("ProjectilesOnly"));
  gateObject->SetTag("MultiplicationGate");
  gateObject->transform().SetPosition({4, 0, 6});
  auto* box = gateObject->AddComponent<engine::BoxCollider>();
  box->SetSize({3, 1, 0.1f});
  box->SetTrigger(true);
  // A gate of -2 holds back the first clone it counts, which is this one.
  gateObject->AddComponent<Quenzo::MultiplicationGate>()->_multiplyAmount = -2;
  auto& behind = board->AddBrick({4, 0, 7}, 50);
  // Clones come from the pool and go back to it.
  auto* go = engine::ObjectPool::Instance().Spawn("TestBall", {4, 0, 5}, engine::Quaternion::identity);
  auto& clone = *go->GetComponent<RecordingProjectile>();
  clone.SetProjectileConfig(Quenzo::ConfigFinder::Instance()->AllSkillsConfig()->DefaultProjectileConfig());
  clone.InitAsClonedProjectile();
  clone.FireInDirection({0, 0, 1}, nullptr);
  harness.Step();
  // The clone is switched off and pooled, not destroyed, so its recorded contacts can still be
  // read below.
  EXPECT_FALSE(go->activeSelf());
  ASSERT_EQ(clone.contacts.size(), 1u);
  EXPECT_EQ(clone.contacts[0].collider, "Gate");
  EXPECT_FLOAT_EQ(behind.Health(), 50);
}

TEST_F(BallLife, ACloneSentBackToThePoolByTheLineOrTheBoardsEdgeHitsNothingInThatFrame) {
  struct Case {
    const char* name;
    Vector3 start, heading;
    bool waitForTheLine;  // the line only counts a fifth of a second after firing
  };
  // In its last frame each clone stands within one frame's reach of the brick.
  for (const Case c : {Case{"LeavesTheBoard", {6, 0, -1.6f}, {0, 0, 1}, false},
                       Case{"CrossesTheLine", {6, 0, 2.5f}, {0, 0, -1}, true}}) {
    SCOPED_TRACE(c.name);
    auto& brick = board->AddBrick({6, 0, 0}, 50);
    auto* go = engine::ObjectPool::Instance().Spawn("TestBall", c.start, engine::Quaternion::identity);
    auto& clone = *go->GetComponent<RecordingProjectile>();
    clone.SetProjectileConfig(Quenzo::ConfigFinder::Instance()->AllSkillsConfig()->DefaultProjectileConfig());
    clone.InitAsClonedProjectile();
    clone.FireInDirection(c.heading, nullptr);
    if (c.waitForTheLine) {
      // Keeps the clone from flying off during the wait, which at 0.25 seconds outlasts the fifth
      // of a second. It is then placed past the line by hand.
      clone.SetSpeedMultiplier(0);
      harness.StepSeconds(0.25f);
      ASSERT_TRUE(go->activeSelf());
      go->transform().SetPosition({6, 0, 1.5f});
    }
    clone.SetSpeedMultiplier(5);
    harness.Step();
    EXPECT_FALSE(go->activeSelf());
    // No contact at all: the clone is removed before the rest of its movement can reach the brick.
    EXPECT_TRUE(clone.contacts.empty());
    EXPECT_FLOAT_EQ(brick.Health(), 50);
    // The next case puts a brick on the same spot, so this one is destroyed and a step lets that
    // take effect.
    engine::Destroy(&brick.gameObject());
    harness.Step();
  }
}

TEST_F(BallLife, AGroundBallThatNeverCrossedTheLineIsNeverReturnedOnItsOwn) {
  board->Equip("projectile-standard", 1, 1);
  auto& ball = board->Fire(0, {4, 0, 6});
  // Makes the ball no longer owned. It may be collected after the next call, but a second of steps
  // does not bring it home.
  ball.Init(nullptr, false);
  ball.MakeDynamicCollectable();
  EXPECT_FALSE(ball.IsOwned());
  harness.StepSeconds(1);
  EXPECT_FALSE(ball.InBackPack());
  EXPECT_TRUE(ball.CanCollect());
}

TEST_F(BallLife, ABallMovedByPhysicsDamagesWhatItRunsInto) {
  board->Equip("projectile-standard", 1, 1);
  auto& brick = board->AddBrick({4, 0, 8}, 50);
  auto& ball = board->Fire(0, {4, 0, 5});
  // Stops the ball's own flight, so that the force alone carries it to the brick. Stepping ends at
  // the first damage, which leaves one hit of 3.
  ball.SetIsTravelling(false);
  ball.MakeDynamicAndAddForce({0, 0, 8}, engine::Vector3::zero, 0, 0);
  harness.StepUntil([&] { return brick.Health() < 50; }, 120);
  EXPECT_FLOAT_EQ(brick.Health(), 47);
}

TEST_F(BallLife, ChargingChangesTheLookExceptOnTheBombBall) {
  auto body = std::make_shared<engine::Material>(nullptr, "Body");
  for (const char* skill : {"projectile-kind", "projectile-bomb"}) {
    SCOPED_TRACE(skill);
    board->Equip(skill, 1, 1);
    auto& ball = board->Fire(0, {4, 0, 1}, true);
    auto* renderer = engine::GameObject::Create("Mesh", &ball.transform())->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(body);
    ball._renderer = renderer;
    // Switched off and on so that whatever the ball does on being activated runs with the new
    // renderer before it is charged.
    ball.gameObject().SetActive(false);
    ball.gameObject().SetActive(true);
    ball.SetAsCharged(true);
    const bool bomb = std::string(skill) == "projectile-bomb";
    EXPECT_EQ(ball.IsCharged(), !bomb);
    EXPECT_EQ(renderer->sharedMaterial()->name(), bomb ? "Body" : "Charged");
    ball.SetAsCharged(false);
    // Compares the pointer, not the name: the very material the renderer started with must be
    // back.
    EXPECT_EQ(renderer->sharedMaterial(), body);
  }
}

TEST_F(BallLife, TheBombBallReturnsAtOnceWhenItHitsSomething) {
  board->Equip("projectile-bomb", 1, 1);
  board->AddBrick({4, 0, 6}, 50);
  auto& bomb = board->Fire(0, {4, 0, 1});
  harness.StepUntil([&] { return !bomb.contacts.empty(); }, 120);
  // Checked right after the step with the contact, with no time given for a flight home.
  EXPECT_TRUE(bomb.InBackPack());
}

TEST_F(BallLife, WaitingForTheLevelToBeWonItCanNotBeCollectedThenPopsBack) {
  board->Equip("projectile-standard", 1, 1);
  auto& ball = board->Fire(0, {4, 0, 6});
  ball.SetToCollectAfterLevelComplete();
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "Set to collect.."));
  EXPECT_TRUE(ball.IsWaitingUntilLevelCompleteToCollect());
  EXPECT_FALSE(ball.CanCollect());
  EXPECT_FALSE(ball.IsOwned());
  ball.MakeCollectableAfterLevelComplete();
  EXPECT_FALSE(ball.IsWaitingUntilLevelCompleteToCollect());
  EXPECT_TRUE(ball.CanCollect());
  EXPECT_FALSE(ball.IsTraveling());
}

// Uses no fixture, because the harness and the board have to be destroyed inside the test. A weak
// pointer watches the material without keeping it alive.
TEST(BallMaterials, AChargeMaterialGoesWithTheWorldThatMadeIt) {
  std::weak_ptr<engine::Material> charged;
  {
    engine::testing::Harness harness;
    InstallContent();
    Board board;
    board.Equip("projectile-kind", 1, 1);
    auto& ball = board.Fire(0, {4, 0, 1}, true);
    auto* renderer = engine::GameObject::Create("Mesh", &ball.transform())->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "Body"));
    ball._renderer = renderer;
    ball.gameObject().SetActive(false);
    ball.gameObject().SetActive(true);
    ball.SetAsCharged(true);
    charged = renderer->sharedMaterial();
    ASSERT_EQ(charged.lock()->name(), "Charged");
  }
  // The content outlives the inner block, so it is cleared as well before the material is expected
  // to be gone.
  ResetContent();
  EXPECT_TRUE(charged.expired());
}

}  // namespace
}  // namespace CombatTest
