#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/actions/BatMovement.h"
#include "enemies/actions/GhostMovement.h"
#include "enemies/actions/LeftRightHoverMovement.h"
#include "enemies/actions/MoveToStartPosition.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "level/LevelFixture.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionEnemies.h"
#include "platform/behaviour/BehaviourGraph.h"
#include "support/ShippedContent.h"
#include "support/battle/LevelContent.h"

using namespace Quenzo;
using TestSupport::Shipped;

namespace {

class TestHover : public LeftRightHoverMovement {
 public:
  using LeftRightHoverMovement::Destination;
};

// A 9 × 12 section (aiming row 5) with one flyer of a shipped kind and its shipped graph.
class Flyer : public LevelTest::LevelFixture {
 protected:
  EnemyAnimated* Place(const std::string& id, engine::Vector3 cell, const std::vector<BrickData>& bricks = {},
                       const nlohmann::json& graph = {}) {
    static int counter = 0;
    DamageablePrefab entry;
    entry.Prefab.name = "FlyerTest-" + std::to_string(++counter);
    entry.EnemyConfig = EnemyConfig::FromJson(Shipped("enemies/" + id + ".json"));
    // A graph of the test's own is read under a name of its own: graphs are read once.
    if (!graph.is_null()) entry.EnemyConfig->DefaultFSMPrefab.name = "FSM-" + id + "-" + entry.Prefab.name;
    LevelTest::WriteContent("graphs/" + entry.EnemyConfig->DefaultFSMPrefab.name,
                            graph.is_null() ? Shipped("graphs/FSM-" + id + ".json") : graph);
    auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
    catalogue->AllEnemies.insert(catalogue->AllEnemies.begin(), entry);
    RegisterEnemyTemplates(catalogue);
    LevelSectionData record = LevelTest::Record(9, 12);
    EnemyData data;
    data.ID = id;
    data.GridPosition = cell;
    record.EnemyData = {data};
    record.BrickData = bricks;
    Build(record);
    harness.Step(2);
    const auto& inside = section->Enemies()->EnemiesInsideSection();
    return inside.empty() ? nullptr : inside[0]->GetComponent<EnemyAnimated>();
  }

  engine::Bounds Area(LevelSectionBounds::BoundsArea area) const {
    return section->Bounds()->GetWorldBoundsForArea(area);
  }
};

TEST_F(Flyer, OnItsTurnTheBatFliesToACellOfTheFarHalfAndLetsTheTurnGoOn) {
  EnemyAnimated* bat = Place("bat", {4, 0, 7});
  ASSERT_NE(bat, nullptr);
  const engine::Bounds far = Area(LevelSectionBounds::BoundsArea::TopHalfPlayableArea);
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    section->Enemies()->EnemyTurnStart();
    EXPECT_TRUE(bat->IsDoingSpecialRoutine());
    ASSERT_TRUE(harness.StepUntil([&] { return !bat->IsDoingSpecialRoutine(); }, 3000));
    const engine::Vector3 p = bat->transform().position();
    EXPECT_NEAR(p.x, std::nearbyint(p.x), 0.05f);
    EXPECT_NEAR(p.z, std::nearbyint(p.z), 0.05f);
    EXPECT_GE(p.z, far.Min().z - 0.5f);
    EXPECT_LE(p.z, far.Max().z + 0.5f);
    EXPECT_EQ(bat->BehaviourGraph()->ActiveStateName(), "Idle");
  }
}

engine::Vector3 FlatOf(engine::Vector3 v) { return {v.x, 0, v.z}; }

// The bat's glide in its shipped graph's flying state.
FlyingGlide* BatGlide(EnemyAnimated& bat) {
  for (auto* action : bat.BehaviourGraph()->ActionsOf("Fly"))
    if (auto* glide = dynamic_cast<FlyingGlide*>(action)) return glide;
  return nullptr;
}

// Pushed aside as its follow target comes to a stop (as a slap from a rolling brick or a carry
// would push it), the bat still settles on the cell it flew to: the target stops on the cell,
// not up to a step past it, where a body coming from the side would never come within reach.
TEST_F(Flyer, ABatPushedAsideAtTheEndOfItsFlightStillSettlesOnItsCell) {
  EnemyAnimated* bat = Place("bat", {4, 0, 7});
  ASSERT_NE(bat, nullptr);
  FlyingGlide* glide = BatGlide(*bat);
  ASSERT_NE(glide, nullptr);
  engine::Random::InitState(7);
  for (int turn = 0; turn < 6; ++turn) {
    SCOPED_TRACE(turn);
    const engine::Vector3 from = bat->transform().position();
    section->Enemies()->EnemyTurnStart();
    ASSERT_EQ(bat->BehaviourGraph()->ActiveStateName(), "Fly");
    const engine::Vector3 destination = glide->DestinationTarget();
    const engine::Vector3 direction = FlatOf(destination - from).Normalized();
    engine::Vector3 last = FlatOf(glide->FollowTarget());
    bool stopped = false;
    for (int frame = 0; frame < 600 && !stopped && bat->BehaviourGraph()->ActiveStateName() == "Fly"; ++frame) {
      harness.Step();
      const engine::Vector3 now = FlatOf(glide->FollowTarget());
      // Past the turn on the spot, the target has come to a stop; the body has not arrived.
      stopped = bat->BehaviourGraph()->ActiveStateName() == "Fly" && engine::Distance(now, FlatOf(from)) > 1e-3f &&
                engine::Distance(now, last) < 1e-6f;
      last = now;
    }
    // A draw of the cell it is on leaves nothing to push it off.
    EXPECT_TRUE(stopped || engine::Distance(FlatOf(from), FlatOf(destination)) < 0.5f)
        << "the bat arrived before its follow target stopped";
    if (stopped) {
      const engine::Vector3 aside(-direction.z * 0.4f, 0, direction.x * 0.4f);
      bat->transform().SetPosition(bat->transform().position() + aside);
    }
    ASSERT_TRUE(harness.StepUntil([&] { return !bat->IsDoingSpecialRoutine(); }, 600));
    EXPECT_LT(engine::Distance(FlatOf(bat->transform().position()), FlatOf(destination)), 0.05f);
  }
  EXPECT_FALSE(harness.log().Contains("gave up settling"));
}

// A body something holds away from its cell gives the glide up after a while instead of
// holding the enemies' turn until its time cap; the bat goes on with its turn.
TEST_F(Flyer, ABatHeldAwayFromItsCellGivesTheGlideUpAndTheTurnGoesOn) {
  EnemyAnimated* bat = Place("bat", {4, 0, 7});
  ASSERT_NE(bat, nullptr);
  struct Holder : engine::Component {
    engine::Vector3 at;
    void LateUpdate() override { transform().SetPosition(at); }
  };
  auto* holder = bat->gameObject().AddComponent<Holder>();
  holder->at = section->transform().TransformPoint({-3, 0, 2});
  section->Enemies()->EnemyTurnStart();
  ASSERT_EQ(bat->BehaviourGraph()->ActiveStateName(), "Fly");
  // Turning, flying at most the board's length, then the settling time.
  ASSERT_TRUE(harness.StepUntil([&] { return bat->BehaviourGraph()->ActiveStateName() != "Fly"; },
                                static_cast<int>(60 * (2 + FlyingGlide::cSettleGiveUpSeconds + 0.5f))));
  EXPECT_TRUE(harness.log().Contains("gave up settling"));
  ASSERT_TRUE(harness.StepUntil([&] { return !bat->IsDoingSpecialRoutine(); }, 600));
  EXPECT_EQ(bat->BehaviourGraph()->ActiveStateName(), "Idle");
}

// At a low frame rate the ghost's body closes a small share of the gap each frame and settles
// for seconds after its follow target has stopped; coming nearer all the while, it is waited for.
TEST_F(Flyer, AGhostSettlingSlowlyAtALowFrameRateIsWaitedForNotGivenUp) {
  EnemyAnimated* ghost = Place("ghost", {4, 0, 10});
  ASSERT_NE(ghost, nullptr);
  ASSERT_TRUE(harness.StepUntil([&] { return ghost->BehaviourGraph()->ActiveStateName() == "Idle"; }, 300));
  harness.frameTime = 1.0f / 20;
  engine::Random::InitState(3);
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    section->Enemies()->EnemyTurnStart();
    ASSERT_TRUE(harness.StepUntil([&] { return !ghost->IsDoingSpecialRoutine(); }, 3000));
  }
  EXPECT_FALSE(harness.log().Contains("gave up settling"));
}

TEST_F(Flyer, ABatOverAStackKeepsToItsTopAndOverOpenGroundToTheGround) {
  const std::vector<BrickData> stack = {LevelTest::BrickRecord("standard", 4, 0, 9),
                                        LevelTest::BrickRecord("standard", 4, 1, 9)};
  EnemyAnimated* bat = Place("bat", {4, 0, 9}, stack);
  ASSERT_NE(bat, nullptr);
  const int mask = ~0;
  const engine::Vector3 over = section->transform().TransformPoint({4, 0, 9});
  const engine::Vector3 open = section->transform().TransformPoint({1, 0, 9});
  // The stack's top is two bricks up; the bat's own body is no ground.
  EXPECT_GT(GetYLevelAtPoint(over, mask, &bat->gameObject()), GetYLevelAtPoint(open, mask, &bat->gameObject()) + 1);
  EXPECT_LT(GetYLevelAtPoint(over + engine::Vector3(0, 0, 40), mask, &bat->gameObject()), 1e-4f);
}

struct ChaseCase {
  float divisor;
  float share;
};

TEST_F(Flyer, AChaseClosesAtMostTheWholeGapHoweverShortTheFrame) {
  for (const auto& c : std::vector<ChaseCase>{{15.0f / 3.5f, 3.5f / 15}, {1, 1}, {0.25f, 1}, {0.01f, 1}})
    EXPECT_FLOAT_EQ(FlyingGlide::ChaseShare(c.divisor), c.share) << c.divisor;

  EnemyAnimated* bat = Place("bat", {4, 0, 7});
  ASSERT_NE(bat, nullptr);
  harness.frameTime = 1.0f / 2000;
  harness.Step(1);
  const engine::Vector3 start = bat->transform().position();
  const engine::Vector3 target = start + engine::Vector3(1, 1, 1);
  ChaseFlying(*bat, target);
  const engine::Vector3 after = bat->transform().position();
  EXPECT_LE(after.x, target.x + 1e-4f);
  EXPECT_LE(after.y, target.y + 1e-4f);
  EXPECT_LE(after.z, target.z + 1e-4f);
}

TEST_F(Flyer, EveryHoverDestinationLiesTwoInsideTheFarEdgeAndOneInsideTheSides) {
  Place("bat", {4, 0, 7});
  const engine::Bounds area = Area(LevelSectionBounds::BoundsArea::PlayableArea);
  TestHover hover;
  for (int i = 0; i < 200; ++i) {
    const engine::Vector3 d = hover.Destination(*section);
    EXPECT_FLOAT_EQ(d.z, area.center.z + area.extents.z - 2);
    EXPECT_LE(std::abs(d.x - area.center.x), area.extents.x - 1 + 1e-4f);
    EXPECT_FLOAT_EQ(d.y, 0);
  }
}

TEST_F(Flyer, AGhostInBricksFadesSlowsAndHealsTheBrickAheadOnceEveryThreeSeconds) {
  const std::vector<BrickData> bricks = {LevelTest::BrickRecord("standard", 4, 0, 8, 20),
                                         LevelTest::BrickRecord("standard", 4, 0, 7, 20)};
  EnemyAnimated* ghost = Place("ghost", {4, 0, 10}, bricks);
  ASSERT_NE(ghost, nullptr);
  Brick* first = BrickAt(4, 0, 8);
  Brick* second = BrickAt(4, 0, 7);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->AddDamage(10, DamageType::Standard, std::nullopt, false);
  second->AddDamage(10, DamageType::Standard, std::nullopt, false);
  const float firstHurt = first->Health();
  const float secondHurt = second->Health();
  // Facing the player (-z), standing just before the first brick.
  ghost->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::back));
  ghost->transform().SetPosition(section->transform().TransformPoint({4.5f, 0, 8.9f}));
  GhostMovement glide;
  glide.BrickCheck(*ghost);
  EXPECT_FLOAT_EQ(glide.AlphaTarget(), GhostMovement::cFadedAlpha);
  EXPECT_FLOAT_EQ(glide.SpeedMultiplier(), GhostMovement::cSlowedMultiplier);
  const float tenth = 0.1f * static_cast<float>(first->StartingHealth());
  EXPECT_FLOAT_EQ(first->Health(), firstHurt + tenth);
  harness.StepSeconds(1);
  glide.BrickCheck(*ghost);
  EXPECT_FLOAT_EQ(first->Health(), firstHurt + tenth);
  harness.StepSeconds(2.1f);
  glide.BrickCheck(*ghost);
  EXPECT_FLOAT_EQ(first->Health(), firstHurt + 2 * tenth);
  // Straight on into the next brick: healed at once.
  ghost->transform().SetPosition(section->transform().TransformPoint({4.5f, 0, 7.9f}));
  glide.BrickCheck(*ghost);
  EXPECT_FLOAT_EQ(second->Health(), secondHurt + tenth);
  // Out in the open it is whole again.
  ghost->transform().SetPosition(section->transform().TransformPoint({1.5f, 0, 10.5f}));
  glide.BrickCheck(*ghost);
  EXPECT_FLOAT_EQ(glide.AlphaTarget(), 1);
  EXPECT_FLOAT_EQ(glide.SpeedMultiplier(), 1);
}

TEST_F(Flyer, AGhostsFadeMovesATenthOfTheWayEachFrameOnItsOwnMaterial) {
  EnemyAnimated* ghost = Place("ghost", {4, 0, 10}, {LevelTest::BrickRecord("standard", 4, 0, 10)});
  ASSERT_NE(ghost, nullptr);
  ghost->transform().SetPosition(section->transform().TransformPoint({4.5f, 0, 10.5f}));
  GhostMovement glide;
  glide.BrickCheck(*ghost);
  glide.Fade(*ghost);
  auto* renderer = ghost->GetComponentInChildren<engine::Renderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Alpha"), 1 + (0.2f - 1) / 10);
  glide.Fade(*ghost);
  EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Alpha"), 0.92f + (0.2f - 0.92f) / 10);
}

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

// The ghost roams on its turn, healing what it crosses, and the turn waits for that; once the
// bricks have rolled it drifts back to the cell the level put it on, which the turn does not wait
// for: after a long roam the glide home would outlast the turn's cap.
TEST_F(Flyer, TheShippedGhostRoamsOnItsTurnAndGlidesBackToItsStartCellAfterTheRoll) {
  EnemyAnimated* ghost = Place("ghost", {4, 0, 10});
  ASSERT_NE(ghost, nullptr);
  ASSERT_TRUE(harness.StepUntil([&] { return ghost->BehaviourGraph()->ActiveStateName() == "Idle"; }, 300));
  const engine::Vector3 start = ghost->transform().position();
  EXPECT_LT(engine::Distance(Flat(MoveToStartPosition::StartPosition(*ghost, *section)), Flat(start)), 1e-4f);
  EXPECT_NEAR(MoveToStartPosition::StartPosition(*ghost, *section).y, start.y, 1e-4f);
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    section->Enemies()->EnemyTurnStart();
    ASSERT_TRUE(harness.StepUntil([&] { return !ghost->IsDoingSpecialRoutine(); }, 3000));
    EXPECT_EQ(ghost->BehaviourGraph()->ActiveStateName(), "Roamed");
    // Drawn off its post whatever the roam drew.
    ghost->transform().SetPosition(section->transform().TransformPoint({1, start.y, 3}));
    section->Enemies()->EnemyLateTurnStart();
    EXPECT_EQ(ghost->BehaviourGraph()->ActiveStateName(), "Return");
    EXPECT_FALSE(ghost->IsDoingSpecialRoutine()) << "the late turn would wait for the glide home";
    ASSERT_TRUE(harness.StepUntil([&] { return ghost->BehaviourGraph()->ActiveStateName() == "Idle"; }, 3000))
        << ghost->BehaviourGraph()->ActiveStateName();
    EXPECT_LT(engine::Distance(Flat(ghost->transform().position()), Flat(start)),
              MoveToStartPosition::cArrivalDistance);
    EXPECT_NEAR(ghost->transform().position().y, start.y, 0.05f);
    EXPECT_EQ(ghost->BehaviourGraph()->ActiveStateName(), "Idle");
  }
}

// A stunned enemy runs at speed 0: neither its follow target nor its body moves until the
// stun ends, and then it arrives.
TEST_F(Flyer, AStunnedEnemysGlideHomePausesUntilItsStunEnds) {
  nlohmann::json graph = Shipped("graphs/FSM-ghost.json");
  for (auto& state : graph["states"])
    if (state["name"] == "Idle") state["transitions"]["PLAYER FIRED BALLS"] = "Return";
  EnemyAnimated* ghost = Place("ghost", {4, 0, 10}, {}, graph);
  ASSERT_NE(ghost, nullptr);
  ASSERT_TRUE(harness.StepUntil([&] { return ghost->BehaviourGraph()->ActiveStateName() == "Idle"; }, 300));
  const engine::Vector3 start = ghost->transform().position();
  const engine::Vector3 away = section->transform().TransformPoint({1, start.y, 10});
  ghost->transform().SetPosition(away);
  // Already facing home: no turn to wait for.
  ghost->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::right));
  ghost->Stun();
  ASSERT_TRUE(ghost->IsStunned());
  ghost->PlayerFiredBalls();
  ASSERT_EQ(ghost->BehaviourGraph()->ActiveStateName(), "Return");
  harness.Step(30);
  EXPECT_LT(engine::Distance(ghost->transform().position(), away), 1e-4f);
  ghost->FinishStun();
  ASSERT_TRUE(harness.StepUntil([&] { return ghost->BehaviourGraph()->ActiveStateName() == "Idle"; }, 600));
  EXPECT_LT(engine::Distance(Flat(ghost->transform().position()), Flat(start)), MoveToStartPosition::cArrivalDistance);
}

struct HomeChaseCase {
  float speed;
  float step;
  float multiplier;
  float across;  // share of the gap closed in x and z
  float up;      // and in y
};

TEST(MoveToStartPositionChase, EachPhysicsStepClosesAFixedShareTwiceAsMuchAtMultiplierTwoAndNeverOvershoots) {
  const engine::Vector3 body{1, 2, 3};
  const engine::Vector3 target{4, 5, 6};
  for (const auto& c : std::vector<HomeChaseCase>{
           {6, 0.02f, 1, 1.0f / 3, 1 / 1.2f},  // the ghost at 50 steps a second
           {6, 0.02f, 2, 2.0f / 3, 1},         // twice the share; up and down it would overshoot
           {3, 0.02f, 1, 1.0f / 6, 1 / 2.4f},
           {60, 0.02f, 1, 1, 1},  // a fast runner closes the whole gap, no more
           {0, 0.02f, 1, 0, 0},   // stunned
           {6, 0, 1, 0, 0},       // paused
       }) {
    SCOPED_TRACE(testing::Message() << c.speed << " " << c.step << " " << c.multiplier);
    const engine::Vector3 after = MoveToStartPosition::Chased(body, target, c.speed, c.step, c.multiplier);
    EXPECT_NEAR(after.x, body.x + 3 * c.across, 1e-4f);
    EXPECT_NEAR(after.z, body.z + 3 * c.across, 1e-4f);
    EXPECT_NEAR(after.y, body.y + 3 * c.up, 1e-4f);
  }
}

}  // namespace
