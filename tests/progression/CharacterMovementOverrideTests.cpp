/*
 * Moves a character under its movement override on a stepped engine and checks where it ends up,
 * who holds the override and how often callbacks fire. MovementOverride builds the player and
 * starts moves directly on the routines component. GateContact derives from it and starts them by
 * handing a collider to a gate's OnTriggerEnter, and GateContactWithDoors puts doors on that gate.
 * Moves advance as the harness steps, so a test starts a move, steps until a condition or a limit,
 * then reads positions, override state and counters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/Character.h"
#include "combat/CharacterMovementDirectional.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/Service.h"
#include "level/objects/placed/TeleportGate.h"
#include "level/sections/SpawnableObjectsData.h"
#include "progression/CharacterMovementOverrideRoutines.h"
#include "progression/TeleportGateTrigger.h"

namespace Quenzo {
namespace {

using engine::Vector3;

// Distance over the ground plane, leaving y out: (0, 3, 0) and (3, 0, 4) are 5 apart.
float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Compares the whole text of a line, not a part of it, so a test can demand that a message was
// logged exactly once.
int LinesSaying(const engine::LogCapture& log, const std::string& text) {
  int n = 0;
  for (const auto& line : log.Lines()) n += line.text == text ? 1 : 0;
  return n;
}

class MovementOverride : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* player = engine::GameObject::Create("Player");
    player->AddComponent<engine::SphereCollider>();
    player->AddComponent<CharacterMovementDirectional>();
    routines = player->AddComponent<CharacterMovementOverrideRoutines>();
    hero = player->AddComponent<Character>();
    // Init takes the character by reference, so Character has to be on the player first.
    routines->Init(*hero);
    target = &engine::GameObject::Create("Target")->transform();
    target->SetPosition({4, 0, 10});
  }

  // Declared first, so it is up before SetUp creates any object and is destroyed after the members
  // below. Those pointers are borrowed; the fixture deletes none of them.
  engine::Harness harness;
  Character* hero = nullptr;
  CharacterMovementOverrideRoutines* routines = nullptr;
  engine::Transform* target = nullptr;
  // A count rather than a flag, so a callback that fires twice is caught.
  int arrivals = 0;
};

TEST_F(MovementOverride, RunsToTheDestinationOnTheGroundAndKeepsTheOverrideOn) {
  // The destination and the target are separate things: the run ends at z 8, two units short of
  // the target at z 10, and LastTarget must still give the target.
  routines->OverrideCharacterMovementTowardsDestination(target, CharacterMovementType::Running, {4, 3, 8},
                                                        [this] { ++arrivals; });
  // The limit makes a run that does not arrive fail the test instead of looping for ever.
  ASSERT_TRUE(harness.StepUntil([&] { return arrivals > 0; }, 600));
  EXPECT_LE(Flat(hero->transform().position(), {4, 0, 8}), CharacterMovementOverrideRoutines::cArriveDistance)
      << "a destination's height plays no part";
  EXPECT_NEAR(hero->transform().position().y, 0, 1e-4f);
  // Thirty more steps after arrival would show a callback that repeats or an override that is
  // dropped late.
  harness.Step(30);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(hero->HasMovementOverride()) << "whoever started the move switches it off";
  EXPECT_EQ(hero->GetCharacterMovementType(), CharacterMovementType::Running);
  EXPECT_FALSE(routines->MovingTowardsDestination());
  EXPECT_EQ(routines->LastTarget(), target);
}

// A cutscene holding the character (override on, no way of moving) pauses the run; handed
// back to the run, it goes on and arrives.
TEST_F(MovementOverride, ARunHeldByACutsceneStandsStillAndGoesOnWhenHandedBack) {
  // The same run as above but for the height; five steps in it is under way and not yet there.
  routines->OverrideCharacterMovementTowardsDestination(target, CharacterMovementType::Running, {4, 0, 8},
                                                        [this] { ++arrivals; });
  harness.Step(5);
  hero->SetCharacterMovementOverride(true, CharacterMovementType::None);
  // The stride already given this frame is the last.
  harness.Step();
  const Vector3 held = hero->transform().position();
  // A full second of standing still: even a slow drift would add up to more than the tolerance
  // below.
  harness.StepSeconds(1.0f);
  EXPECT_LT(Flat(hero->transform().position(), held), 1e-4f) << "held, it does not move";
  EXPECT_EQ(arrivals, 0);
  // The run stays pending while held. That is why setting the type back to Running is enough to
  // finish it, with no second call to start a move.
  EXPECT_TRUE(routines->MovingTowardsDestination());
  hero->SetCharacterMovementOverride(true, CharacterMovementType::Running);
  ASSERT_TRUE(harness.StepUntil([&] { return arrivals > 0; }, 600));
  EXPECT_LE(Flat(hero->transform().position(), {4, 0, 8}), CharacterMovementOverrideRoutines::cArriveDistance);
}

TEST_F(MovementOverride, ArrivesEvenWhenOneFrameStridesPastTheDestination) {
  // With quarter-second frames one stride can carry the hero from before the destination to beyond
  // it, so a check of the distance alone could miss the arrival each time. The null target shows
  // that a move needs only a destination.
  harness.frameTime = 0.25f;
  routines->OverrideCharacterMovementTowardsDestination(nullptr, CharacterMovementType::Running, {3, 0, 2},
                                                        [this] { ++arrivals; });
  EXPECT_TRUE(harness.StepUntil([&] { return arrivals > 0; }, 200));
}

TEST_F(MovementOverride, ADestinationAlreadyThereArrivesOnTheFirstFrame) {
  // Starts 0.05 from the destination, so there is nothing left to walk; the callback and the
  // override must still come as for a real move.
  hero->transform().SetPosition({4, 0, 8.05f});
  routines->OverrideCharacterMovementTowardsDestination(target, CharacterMovementType::Walk, {4, 0, 8},
                                                        [this] { ++arrivals; });
  harness.Step(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(hero->HasMovementOverride());
  EXPECT_EQ(hero->GetCharacterMovementType(), CharacterMovementType::Walk);
}

TEST_F(MovementOverride, ASecondMoveReplacesTheFirstAndSaysSoOnce) {
  // The replaced move gets its own counter. Its callback must be dropped, not called early, so
  // this stays 0.
  int first = 0;
  routines->OverrideCharacterMovementTowardsDestination(target, CharacterMovementType::Running, {4, 0, 8},
                                                        [&] { ++first; });
  harness.Step(2);
  routines->OverrideCharacterMovementTowardsDestination(target, CharacterMovementType::Running, {-3, 0, 5},
                                                        [this] { ++arrivals; });
  ASSERT_TRUE(harness.StepUntil([&] { return arrivals > 0; }, 600));
  // Leaves the abandoned move time to report, should it still be running beside the second.
  harness.Step(30);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(arrivals, 1);
  // Only the second call finds a move in progress, so one line is expected, not two.
  EXPECT_EQ(LinesSaying(harness.log(),
                        "Character is still moving to destination, stopping routine and starting a new routine"),
            1);
}

TEST_F(MovementOverride, WalkingAwayHandsControlBackAndForgetsTheTarget) {
  // The destination lies one unit behind the target, seen from the start. The way back is measured
  // from the target, so the hero ends at z 10 less cAwayDistance, not at 11 less it.
  routines->OverrideCharacterMovementTowardsDestination(target, CharacterMovementType::Walk, {4, 0, 11},
                                                        [this] { ++arrivals; });
  ASSERT_TRUE(harness.StepUntil([&] { return arrivals > 0; }, 600));
  routines->OverrideCharacterMovementAwayFromLastDestination();
  // Walking away clears the override by itself, unlike a move towards a destination, which leaves
  // it on for the caller.
  ASSERT_TRUE(harness.StepUntil([&] { return !hero->HasMovementOverride(); }, 600));
  EXPECT_LE(Flat(hero->transform().position(), {4, 0, 10 - CharacterMovementOverrideRoutines::cAwayDistance}), 0.11f);
  EXPECT_EQ(hero->GetCharacterMovementType(), CharacterMovementType::Running);
  EXPECT_EQ(routines->LastTarget(), nullptr);
  // With the target forgotten, a second call has nowhere to walk away from and logs the line
  // counted below. A count of 1 also shows that the first call did not log it.
  routines->OverrideCharacterMovementAwayFromLastDestination();
  EXPECT_EQ(LinesSaying(harness.log(), "Character does not have previous override Destination"), 1);
}

// The result lies 0.2 before the foot of the perpendicular, against the direction. In the first
// case (3, 0, 5) projects to z 5 and gives 4.8. The line runs on behind its origin: in the third,
// x -1 gives -1.2 with no clamp at 2. A direction as short as 1e-6 counts as none and returns the
// origin unmoved.
TEST(NearestPointOnLine, IsTheLinesNearestPointMovedBackAlongIt) {
  struct Case {
    Vector3 origin, direction, point, expected;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {3, 0, 5}, {0, 0, 4.8f}},
      {{1, 0, 1}, {0, 0, 4}, {1, 0, 1}, {1, 0, 0.8f}},    // the direction's length plays no part
      {{2, 0, 2}, {1, 0, 0}, {-1, 0, 7}, {-1.2f, 0, 2}},  // behind the origin
      {{2, 0, 2}, {0, 0, 1e-6f}, {9, 9, 9}, {2, 0, 2}},   // no direction: the origin
  };
  for (const auto& c : cases) {
    const Vector3 got = CharacterMovementOverrideRoutines::NearestPointOnLine(c.origin, c.direction, c.point);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(got.z, c.expected.z, 1e-5f);
  }
}

// Counts what the gate reports.
struct GateActions : TeleportGateActions {
  void ExitGateEntered(TeleportGateTrigger&) override { ++exits; }
  void EntranceGateEntered(TeleportGateTrigger&) override { ++entrances; }
  int exits = 0, entrances = 0;
};

class GateContact : public MovementOverride {
 protected:
  void SetUp() override {
    // The base creates the hero that is placed in front of the gate below, so it has to run first.
    MovementOverride::SetUp();
    // The service is given the address of a member of this fixture, so TearDown must unregister it
    // before the fixture is destroyed.
    Service<TeleportGateActions>::Register(&actions);
    auto* go = engine::GameObject::Create("ExitGate");
    go->transform().SetPosition({0, 0, 12});
    go->AddComponent<engine::BoxCollider>()->SetTrigger(true);
    TeleportGateData data;
    // Marks the gate as an exit, so a completed walk is reported through ExitGateEntered and
    // counted in exits.
    data.IsLevelExitGate = true;
    go->AddComponent<TeleportGate>()->Init(data);
    gate = go->AddComponent<TeleportGateTrigger>();
    // One unit in front of the gate, which stands at z 12.
    hero->transform().SetPosition({0, 0, 11});
  }
  void TearDown() override { Service<TeleportGateActions>::Unregister(&actions); }

  GateActions actions;
  TeleportGateTrigger* gate = nullptr;
};

TEST_F(GateContact, ACharacterTouchingTheGateWalksPastItBeforeTheGateActs) {
  // The contact is delivered by hand, so its moment does not hang on the physics finding an
  // overlap.
  gate->OnTriggerEnter(*hero->GetComponent<engine::SphereCollider>());
  EXPECT_EQ(actions.exits, 0) << "not before it has walked in";
  EXPECT_TRUE(hero->HasMovementOverride());
  ASSERT_TRUE(harness.StepUntil([&] { return actions.exits > 0; }, 600));
  EXPECT_EQ(hero->GetCharacterMovementType(), CharacterMovementType::Walk);
  // The walk ends cWalkInDistance beyond the gate's own z of 12; 0.11 is the slack for where it
  // stops.
  EXPECT_LE(Flat(hero->transform().position(), {0, 0, 12 + TeleportGateTrigger::cWalkInDistance}), 0.11f);
}

TEST_F(GateContact, ACharacterAlreadyBeingWalkedOrAnotherBodyIsIgnored) {
  // An override that is already on means someone else is leading the hero, and the gate must not
  // take over.
  hero->SetCharacterMovementOverride(true, CharacterMovementType::Running);
  gate->OnTriggerEnter(*hero->GetComponent<engine::SphereCollider>());
  // A collider whose object has no Character on it.
  auto* stone = engine::GameObject::Create("Stone")->AddComponent<engine::SphereCollider>();
  gate->OnTriggerEnter(*stone);
  // Long enough for a move started by mistake to show itself.
  harness.Step(120);
  EXPECT_EQ(actions.exits, 0);
  EXPECT_FALSE(routines->MovingTowardsDestination());
}

// The same exit with its doors: shut until the level opens them.
class GateContactWithDoors : public GateContact {
 protected:
  void SetUp() override {
    // The base has already run Init on a gate without doors. The doors are hung here and Init is
    // run again, so that it finds the door fields filled in.
    GateContact::SetUp();
    doors = gate->GetComponent<TeleportGate>();
    auto* container = engine::GameObject::Create("DoorContainer", &doors->transform());
    doors->_doorContainer = container;
    doors->_leftDoor = &engine::GameObject::Create("LeftDoor", &container->transform())->transform();
    doors->_rightDoor = &engine::GameObject::Create("RightDoor", &container->transform())->transform();
    TeleportGateData data;
    data.IsLevelExitGate = true;
    doors->Init(data);
  }
  // Steps `frames`, noting whether the hero ever stood past the shut doors.
  void StepWatchingTheDoors(int frames) {
    for (int i = 0; i < frames; ++i) {
      harness.Step();
      // Looked at after every step, because the final position cannot tell whether the doors were
      // still in the way when the hero went by. The gate's plane is z 12.
      if (!doors->DoorsClear() && hero->transform().position().z > 12) passedShutDoors = true;
    }
  }

  TeleportGate* doors = nullptr;
  bool passedShutDoors = false;
};

TEST_F(GateContactWithDoors, ACharacterAtOpeningDoorsStandsUntilTheyAreAsideThenWalksIn) {
  ASSERT_TRUE(doors->DoorsShown());
  // The doors are already on their way when the hero touches the gate; that is what makes it wait
  // rather than be turned away.
  gate->OpenDoors(1.0f);
  gate->OnTriggerEnter(*hero->GetComponent<engine::SphereCollider>());
  EXPECT_TRUE(hero->HasMovementOverride());
  StepWatchingTheDoors(50);
  EXPECT_TRUE(gate->HoldingCharacterAtDoors());
  EXPECT_LE(Flat(hero->transform().position(), {0, 0, 11}), 0.11f) << "it stands where it touched the gate";
  EXPECT_EQ(actions.exits, 0);
  // Two waits in order: first for the doors to be aside, then for the walk that follows to be
  // reported.
  ASSERT_TRUE(harness.StepUntil([&] { return doors->DoorsClear(); }, 180));
  ASSERT_TRUE(harness.StepUntil([&] { return actions.exits > 0; }, 600));
  EXPECT_FALSE(passedShutDoors);
  EXPECT_EQ(actions.exits, 1);
  EXPECT_LE(Flat(hero->transform().position(), {0, 0, 12 + TeleportGateTrigger::cWalkInDistance}), 0.11f);
}

TEST_F(GateContactWithDoors, ACharacterAtDoorsThatAreNotOpeningIsNeverWalkedThrough) {
  // No OpenDoors before the contact: the gate reports the exit without a walk and holds nobody.
  gate->OnTriggerEnter(*hero->GetComponent<engine::SphereCollider>());
  StepWatchingTheDoors(120);
  // The level hears of it at once and decides (it turns the character away while a battle
  // is left).
  EXPECT_EQ(actions.exits, 1);
  EXPECT_FALSE(gate->HoldingCharacterAtDoors());
  EXPECT_FALSE(passedShutDoors);
  // The hero touched the gate at z 11 and may hardly move from there.
  EXPECT_LE(hero->transform().position().z, 11.1f);
}

TEST_F(GateContactWithDoors, DoorsAlreadyAsideLetTheCharacterWalkStraightIn) {
  gate->OpenDoors(0);
  // The doors must be fully aside before the contact, or the gate would hold the hero as in the
  // opening case.
  ASSERT_TRUE(harness.StepUntil([&] { return doors->DoorsClear(); }, 180));
  gate->OnTriggerEnter(*hero->GetComponent<engine::SphereCollider>());
  EXPECT_FALSE(gate->HoldingCharacterAtDoors());
  ASSERT_TRUE(harness.StepUntil([&] { return actions.exits > 0; }, 600));
  EXPECT_LE(Flat(hero->transform().position(), {0, 0, 12 + TeleportGateTrigger::cWalkInDistance}), 0.11f);
}

}  // namespace
}  // namespace Quenzo
