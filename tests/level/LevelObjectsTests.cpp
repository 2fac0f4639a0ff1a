// The small objects of a level: the barrier door's beat, the castle wall doors, the moving
// barrier's sweep, the cannon, the level timer, physics volumes, the gem, the world laser
// and the vehicle, each on the game's own templates where the game has one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "LevelFixture.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Service.h"
#include "level/objects/BarrierDoor.h"
#include "level/objects/Cannon.h"
#include "level/objects/Collectable.h"
#include "level/objects/LevelMarkers.h"
#include "level/objects/LevelObjectTemplates.h"
#include "level/objects/PhysicsVolume.h"
#include "level/objects/Vehicle.h"
#include "level/objects/WorldLaser.h"
#include "level/objects/placed/CastleWallDoor.h"
#include "level/objects/placed/MovingBarrier.h"
#include "support/VectorAsserts.h"

using namespace Quenzo;
using engine::Vector3;

namespace {

class LevelObjects : public LevelTest::LevelFixture {
 protected:
  // The templates are registered on top of the base set-up, and FromTemplate can find them by name
  // from then on.
  void SetUp() override {
    LevelFixture::SetUp();
    RegisterLevelObjectTemplates(nullptr, nullptr);
  }
  // Fixed steps of 0.02 s: a frame at 60 per second holds about 0.83 of one.
  void StepSeconds(float seconds) { harness.Step(static_cast<int>(std::lround(seconds * 60))); }
  // The default place is far from the player, who stands at {4.5, 0, 1}, so the two do not meet.
  // The check is an EXPECT because an ASSERT returns without a value and so cannot be used in a
  // function that returns a reference.
  engine::GameObject& FromTemplate(const char* name, Vector3 at = {40, 0, 40}) {
    engine::GameObject* go = engine::Templates::Instantiate(name, at, engine::Quaternion::identity);
    EXPECT_NE(go, nullptr) << name;
    return *go;
  }
};

// Angles read back in the range 0 to 360, so a leaf turned to -90 shows as 270.
float Yaw(const engine::GameObject& leaf) { return leaf.transform().localEulerAngles().y; }

// The steps add up to readings at about 1.92, 2.12, 2.72, 4.22 and 4.82 seconds. They lie just
// before and after the changes at two and four seconds, and then 0.6 s later, when the leaves have
// finished turning. The collider changes at the start of a turn and the yaw settles afterwards,
// which is why the two are read at different times.
TEST_F(LevelObjects, ABarrierDoorKeepsItsBeatAndItsRightLeafOpensLikeTheLeft) {
  auto& go = FromTemplate(LevelObjectTemplateNames::cBarrierDoor);
  auto* door = go.GetComponent<BarrierDoor>();
  ASSERT_NE(door, nullptr);
  // The right leaf is mounted half a turn round, so opening takes it from 180 to 270 while the
  // left goes from 0 to -90.
  ASSERT_NEAR(Yaw(*door->_doorRight), 180, 1e-3);
  harness.Step();
  EXPECT_TRUE(door->ColliderOn()) << "closed from the start";
  StepSeconds(1.9f);
  EXPECT_TRUE(door->ColliderOn());
  StepSeconds(0.2f);
  EXPECT_FALSE(door->ColliderOn()) << "open after two seconds";
  StepSeconds(0.6f);
  EXPECT_NEAR(Yaw(*door->_doorLeft), 270, 0.5);
  EXPECT_NEAR(Yaw(*door->_doorRight), 270, 0.5) << "the right leaf turns to -90 like the left";
  StepSeconds(1.5f);
  EXPECT_TRUE(door->ColliderOn()) << "closed again after four";
  StepSeconds(0.6f);
  EXPECT_NEAR(Yaw(*door->_doorLeft), 0, 0.5);
  EXPECT_NEAR(Yaw(*door->_doorRight), 180, 0.5) << "back to where it started";
}

// Takes a door through its whole record cycle: closed, opened, recorded, shut by hand and then
// initialised again from the record. DoorOpen answers at once after OpenDoors, while the leaves
// still need time to swing.
TEST_F(LevelObjects, OpeningCastleWallDoorsIsRecordedSoAReloadKeepsThemOpen) {
  auto* go = engine::GameObject::Create("Door");
  auto* left = engine::GameObject::Create("Left", &go->transform());
  auto* right = engine::GameObject::Create("Right", &go->transform());
  auto* door = go->AddComponent<CastleWallDoor>();
  door->_leftDoor = left;
  door->_rightDoor = right;
  CastleWallDoorData closed;
  closed.ID = "castle-door";
  door->Init(closed);
  EXPECT_FALSE(door->DoorOpen());
  door->OpenDoors();
  EXPECT_TRUE(door->DoorOpen());
  StepSeconds(1.6f);
  EXPECT_NEAR(Yaw(*left), 270, 0.5);
  EXPECT_NEAR(Yaw(*right), 90, 0.5);
  // The record is taken from the live door, so it has to pick up both the open state and the ID
  // given at Init.
  const CastleWallDoorData recorded(door);
  EXPECT_TRUE(recorded.DoorOpen);
  EXPECT_EQ(recorded.ID.value_or(""), "castle-door");

  // Shuts the leaves without any frame passing. The leaf is then known to be at 0, so the 270 read
  // below can come only from the second Init and not from the earlier swing.
  door->CloseDoorInstant();
  EXPECT_NEAR(Yaw(*left), 0, 1e-3);
  // No step follows this Init: an open record must put the leaves in place immediately, not start
  // the swing again.
  door->Init(recorded);
  EXPECT_TRUE(door->DoorOpen());
  EXPECT_NEAR(Yaw(*left), 270, 0.5) << "a door opened before the reload stands open";
}

TEST_F(LevelObjects, AMovingBarrierSweepsAboutItsStartWithoutDrift) {
  // A frame with its log 0.5 off the frame's height and depth: both stay put.
  auto* go = engine::GameObject::Create("Barrier");
  // Differs from the record's start of {5, 0, 2} on purpose: a sweep centred on the place the
  // object had before Init would run about -7 instead of 5.
  go->transform().SetPosition({-7, 0, 0});  // where the template is made, before Init
  auto* log = engine::GameObject::Create("Log", &go->transform());
  // With the frame at {5, 0, 2}, this offset puts the log at y 0.5 and z 2.5, the values expected
  // at each stop below.
  log->transform().SetLocalPosition({0, 0.5f, 0.5f});
  auto* barrier = go->AddComponent<MovingBarrier>();
  barrier->_barrier = log;
  auto record = MovingBarrierData::Defaults();
  record.ID = "barrier-log";
  record.Speed = 2;
  record.Distance = 3;
  record.StartPosition = {5, 0, 2};
  barrier->Init(record);
  EXPECT_FLOAT_EQ(barrier->InitialX(), 5);
  struct Case {
    float t;
    float x;
  };
  // At speed 2 the sweep is 5 + 3 * sin(2t), so a full cycle takes pi seconds and a quarter of it
  // pi / 4. The stops are the far end at 5 + 3 = 8, the centre at 5, the near end at 5 - 3 = 2,
  // and the centre again after two whole cycles, where any drift would have added up.
  const float quarter = 3.14159265f / 4;
  for (const Case c : {Case{quarter, 8}, Case{2 * quarter, 5}, Case{3 * quarter, 2}, Case{8 * quarter, 5}}) {
    // Stops at the first frame whose physics time has reached the mark, which can be up to one
    // step late. Near the centre the log moves at 3 * 2 = 6 units a second, or 0.12 in a step of
    // 0.02 s, so the fixed value c.x gets the wider tolerance.
    harness.StepUntil([&] { return engine::Time::fixedTime() >= c.t; }, 2000);
    const float t = engine::Time::fixedTime();
    EXPECT_NEAR(log->transform().position().x, 5 + 3 * std::sin(2 * t), 0.1f) << "at " << t;
    EXPECT_NEAR(log->transform().position().x, c.x, 0.25f) << "at " << t;
    EXPECT_NEAR(log->transform().position().y, 0.5f, 1e-4);
    EXPECT_NEAR(log->transform().position().z, 2.5f, 1e-4);
  }
  // The log itself is at y 0.5 and z 2.5 by now, so a start of {5, 0, 2} shows that the record is
  // not read from the log's position.
  const MovingBarrierData recorded(barrier);
  EXPECT_EQ(recorded.StartPosition, (Vector3{5, 0, 2})) << "the record keeps the sweep's centre";
  EXPECT_EQ(recorded.Speed, 2);
  EXPECT_EQ(recorded.Distance, 3);
}

// The sweep reads the game's clock, not the barrier's own: two barriers of one speed move
// in step wherever and whenever they were placed, one of another speed does not.
TEST_F(LevelObjects, BarriersOfOneSpeedShareAPhaseWhenEverTheyWerePlaced) {
  // Returns the log and not the frame, since the log is the part whose movement is compared. The z
  // values differ between the barriers, so their paths do not cross.
  auto place = [](Vector3 start, float speed) {
    auto* go = engine::GameObject::Create("Barrier");
    auto* log = engine::GameObject::Create("Log", &go->transform());
    auto* barrier = go->AddComponent<MovingBarrier>();
    barrier->_barrier = log;
    auto record = MovingBarrierData::Defaults();
    record.ID = "barrier-log";
    record.Speed = speed;
    record.Distance = 2;
    record.StartPosition = start;
    barrier->Init(record);
    return log;
  };
  auto* first = place({1, 0, 0}, 1.5f);
  // The delay is what gives the check its force: a barrier that counted time from its own placing
  // would now run 1.3 s behind the first.
  StepSeconds(1.3f);
  auto* late = place({7, 0, 4}, 1.5f);
  auto* other = place({7, 0, 8}, 2.5f);
  // The new ones take their place in the sweep at their first physics step.
  StepSeconds(0.05f);
  bool apart = false;
  for (int frame = 0; frame < 120; ++frame) {
    harness.Step();
    // Each start x is subtracted, so that what is left is the offset within the sweep and barriers
    // at 1 and 7 can be compared directly.
    const float a = first->transform().position().x - 1, b = late->transform().position().x - 7;
    EXPECT_NEAR(a, b, 1e-4f) << "frame " << frame;
    // One frame with a gap above 0.5 is enough. Sweeps of different speed cross now and then, so
    // asking for a gap at each frame would fail.
    apart = apart || std::abs(other->transform().position().x - 7 - a) > 0.5f;
  }
  EXPECT_TRUE(apart) << "another speed keeps its own phase";
}

// The readings fall at about 0.95, 1.05, 1.95 and 2.1 seconds after enabling, on either side of
// the first shot at one second and the second shot a second later.
TEST_F(LevelObjects, ACannonFiresItsFirstShotOneSecondAfterItIsEnabled) {
  auto& go = FromTemplate(LevelObjectTemplateNames::cCannon);
  auto* cannon = go.GetComponent<Cannon>();
  ASSERT_NE(cannon, nullptr);
  // Shorter than the two seconds stepped after the cannon is disabled, so the last ball's lifetime
  // also ends before the pool is counted.
  cannon->_objectLifetime = 0.5f;
  StepSeconds(0.95f);
  EXPECT_EQ(cannon->ShotsFired(), 0);
  StepSeconds(0.1f);
  ASSERT_EQ(cannon->ShotsFired(), 1);
  StepSeconds(0.9f);
  EXPECT_EQ(cannon->ShotsFired(), 1);
  StepSeconds(0.15f);
  EXPECT_EQ(cannon->ShotsFired(), 2);
  go.SetActive(false);
  StepSeconds(2);
  EXPECT_EQ(cannon->ShotsFired(), 2) << "a disabled cannon is silent";
  EXPECT_EQ(engine::ObjectPool::Instance().AvailableCount(LevelObjectTemplateNames::cCannonBall), 2)
      << "each shot went back to the pool after its lifetime";
}

// The component switches off the object it sits on, so the object's own active flag is what shows
// that it has run.
TEST_F(LevelObjects, ALevelTimerGoesOnItsFirstFrameWhenTheGameRuns) {
  auto* go = engine::GameObject::Create("Timer");
  go->AddComponent<LevelTimer>();
  harness.Step();
  EXPECT_FALSE(go->activeSelf());
}

// A loose ball in a volume, as the physics steps find it.
class Volumes : public LevelObjects {
 protected:
  // The default box reaches from 38 to 42 in x and z and from -1 to 3 in y. It is a trigger, so
  // bodies pass through it and are tracked without being pushed out.
  PhysicsVolume& Volume(Vector3 at = {40, 1, 40}) {
    auto* go = engine::GameObject::Create("Volume");
    go->transform().SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetSize({4, 4, 4});
    return *go->AddComponent<PhysicsVolume>();
  }
  // Gravity is off unless asked for, so that a change in speed can be put down to the volume or
  // component under test.
  engine::Rigidbody& Ball(Vector3 at, Vector3 velocity, bool gravity = false) {
    auto* go = engine::GameObject::Create("Loose");
    go->transform().SetPosition(at);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(gravity);
    body->SetVelocity(velocity);
    return *body;
  }
  // One physics step more than now.
  void OneStep() {
    const double before = engine::Time::fixedTime();
    harness.StepUntil([&] { return engine::Time::fixedTime() > before; }, 10);
  }
};

TEST_F(Volumes, DampingTakesATenthOfTheSpeedEveryStepWhateverTheMass) {
  auto& volume = Volume();
  volume._addDamping = true;
  auto& light = Ball({40, 1, 40}, {5, 0, 0});
  auto& heavy = Ball({41, 1, 40}, {5, 0, 0});
  heavy.SetMass(20);
  // Three frames hold at least two physics steps, enough for the volume to find both balls. At 5
  // units a second they move about a quarter of a unit at most, so both are still inside the box.
  harness.Step(3);
  ASSERT_EQ(volume.TrackedRigidbodies().size(), 2u);
  // Speeds are read here and not assumed to be 5, because the steps above have already damped them
  // by an amount that depends on when tracking began. What is checked is the ratio over one
  // further step, as in 4.5 becoming 4.05.
  const float l = light.velocity().x, h = heavy.velocity().x;
  OneStep();
  EXPECT_NEAR(light.velocity().x, l * 0.9f, 1e-3);
  EXPECT_NEAR(heavy.velocity().x, h * 0.9f, 1e-3);
}

// Each enabling gives one kick over one physics step, never downward, and a spin; the
// body's mass does not matter.
TEST_F(Volumes, ARandomForceKicksItsBodyUpOrLevelEachTimeItIsEnabled) {
  auto& body = Ball({0, 5, 0}, {0, 0, 0});
  body.SetMass(30);
  // Switched off before the component is added, so the first enabling is the one inside the loop
  // and its kick is not spent early.
  body.gameObject().SetActive(false);
  body.gameObject().AddComponent<RandomForce>();
  const float dt = engine::Time::fixedDeltaTime();
  std::vector<Vector3> kicks;
  for (int i = 0; i < 12; ++i) {
    // Both velocities are cleared before each enabling, so what is read after the step is that
    // kick alone and not a sum of earlier ones.
    body.SetVelocity({0, 0, 0});
    body.SetAngularVelocity({0, 0, 0});
    body.gameObject().SetActive(true);
    OneStep();
    const Vector3 v = body.velocity();
    EXPECT_GE(v.y, -1e-4f) << "kick " << i;
    // The limit is an acceleration of 100 over a single step, which at 0.02 s is a speed of 2. The
    // body's mass of 30 does not enter into it.
    EXPECT_LE(v.Magnitude(), 100 * dt + 1e-3f) << "kick " << i;
    EXPECT_GT(v.Magnitude(), 0) << "kick " << i;
    EXPECT_GT(body.angularVelocity().Magnitude(), 0) << "kick " << i;
    kicks.push_back(v);
    // A step without an enabling adds nothing more.
    OneStep();
    EXPECT_NEAR((body.velocity() - v).Magnitude(), 0, 1e-4f) << "kick " << i;
    body.gameObject().SetActive(false);
  }
  EXPECT_NE(kicks.front(), kicks.back()) << "a fresh random kick at each enabling";
  // Without a body it does nothing.
  auto* bare = engine::GameObject::Create("Bare");
  // Again the object is off while the component is added, so the enabling happens with the
  // component in place. No expectation follows: it is enough that the enabling and one step run
  // without a Rigidbody.
  bare->SetActive(false);
  bare->AddComponent<RandomForce>();
  bare->SetActive(true);
  OneStep();
}

// A kick draws on the body's own stream: kicking many bodies leaves the shared cosmetic
// source where a seed put it, and two bodies of one name kick apart.
TEST_F(Volumes, ARandomForceKicksFromAStreamOfItsOwnAndLeavesTheSharedSourceAlone) {
  std::vector<engine::Rigidbody*> bodies;
  for (int i = 0; i < 3; ++i) {
    // The balls stand 3 apart, while a kick moves a body by a few hundredths in its one step, so
    // no collision can change the speeds that are compared.
    auto& body = Ball({0, 5, static_cast<float>(3 * i)}, {0, 0, 0});
    body.gameObject().SetActive(false);
    body.gameObject().AddComponent<RandomForce>();
    bodies.push_back(&body);
  }
  const auto sharedDraws = [] {
    std::vector<float> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(engine::Random::value());
    return drawn;
  };
  // Seeding with the same number twice gives the same six draws, unless something draws in
  // between. The first set is taken with nothing between, the second after all the kicks, so equal
  // sets mean that no kick used the shared source.
  engine::Random::InitState(11);
  const std::vector<float> untouched = sharedDraws();
  engine::Random::InitState(11);
  std::vector<Vector3> firstKicks;
  for (int round = 0; round < 4; ++round) {
    for (engine::Rigidbody* body : bodies) {
      body->SetVelocity({0, 0, 0});
      body->gameObject().SetActive(true);
    }
    // One step serves all three bodies, so they kick at the same moment and under the same name,
    // and their kicks must still differ.
    OneStep();
    for (engine::Rigidbody* body : bodies) {
      if (round == 0) firstKicks.push_back(body->velocity());
      body->gameObject().SetActive(false);
    }
  }
  EXPECT_EQ(sharedDraws(), untouched) << "the kicks drew on the shared source";
  EXPECT_NE(firstKicks[0], firstKicks[1]);
  EXPECT_NE(firstKicks[1], firstKicks[2]);
  // One line per body, at its first kick.
  const auto& lines = harness.log().Lines();
  // Three bodies over four rounds make twelve kicks but three lines, so a line for every kick
  // would give 12 here.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const engine::LogLine& line) {
                            return line.text.starts_with("[RandomForce] 'Loose' takes its first kick (");
                          }),
            3)
      << harness.log().Dump();
}

TEST_F(Volumes, ABodyFasterThanTheCapLeavesAtTheCap) {
  auto& volume = Volume();
  volume._useMaxExitSpeed = true;
  volume._maxExitSpeed = 200;
  auto& ball = Ball({40, 1, 40}, {0, 0, 0});
  // The ball rests at the centre until the volume tracks it. Given its speed at once, it could be
  // gone before it was ever found.
  harness.Step(2);
  ASSERT_EQ(volume.TrackedRigidbodies().size(), 1u);
  // At 300 the ball covers 6 units in a step of 0.02 s, and even at the cap of 200 it covers 4.
  // The face of the box is 2 away, so one step takes it outside and the speed read afterwards is
  // its exit speed.
  ball.SetVelocity({300, 0, 0});
  OneStep();
  EXPECT_NEAR(ball.velocity().Magnitude(), 200, 1e-2);
}

TEST_F(Volumes, AWorldForceActsUntilTheBodyLeavesAndAResetForgetsEveryBody) {
  auto& volume = Volume();
  volume._physicsMode = PhysicsVolume::PhysicsMode::LinearForce;
  volume._spaceMode = PhysicsVolume::SpaceMode::World;
  volume._forceDirection = {0, 0, 10};
  auto& ball = Ball({40, 1, 40}, {0, 0, 0});
  harness.Step(2);
  ASSERT_EQ(volume.TrackedRigidbodies().size(), 1u);
  const float before = ball.velocity().z;
  OneStep();
  // A force of 10 along z over one step of 0.02 s adds 0.2 to the speed. The difference is used
  // because the ball has already been pushed during the frames before.
  EXPECT_NEAR(ball.velocity().z - before, 10 * engine::Time::cBaseFixedStep, 1e-3);
  // The list is empty straight after the reset although the ball has not moved, so the volume must
  // be able to find a body that is already inside and not just one that enters.
  volume.OnReset();
  EXPECT_TRUE(volume.TrackedRigidbodies().empty());
  harness.Step(2);
  EXPECT_EQ(volume.TrackedRigidbodies().size(), 1u) << "found again on the next step";
  ball.transform().SetPosition({60, 1, 60});
  harness.Step(3);
  EXPECT_TRUE(volume.TrackedRigidbodies().empty());
}

TEST_F(Volumes, ALooseBodyKeepsItsGravityButFloats) {
  auto& volume = Volume();
  volume._turnOffGravity = true;
  auto& ball = Ball({40, 1, 40}, {0, 0, 0}, true);
  harness.Step(2);
  // Clears any fall gathered before the volume began to track the ball, so the next step shows the
  // volume's effect alone.
  ball.SetVelocity({0, 0, 0});
  OneStep();
  // The flag stays on, unlike the ragdoll's below, yet the ball does not fall. A step of plain
  // gravity would give about -0.2, far beyond the tolerance.
  EXPECT_TRUE(ball.useGravity());
  EXPECT_NEAR(ball.velocity().y, 0, 1e-3);
}

// Stands in for the player's ragdoll with two bodies. It holds plain pointers to balls that belong
// to the world, and both must be set before the volume asks for them.
class FakeRagdoll : public PlayerRagdoll {
 public:
  engine::Rigidbody* PelvisRigidbody() const override { return pelvis; }
  std::vector<engine::Rigidbody*> RagdollRigidbodies() const override { return {pelvis, arm}; }
  engine::Rigidbody *pelvis = nullptr, *arm = nullptr;
};

TEST_F(Volumes, ThePlayersRagdollFloatsWhileItsPelvisIsInsideAndFallsAgainOnceItLeavesOrTheVolumeGoes) {
  auto* player = ConfigFinder::Player();
  ASSERT_NE(player, nullptr);
  const int characterLayer = engine::LayerMask::NameToLayer("Character");
  // CharacterLayers is a bit mask, so the layer's index is shifted into place: index 3, for
  // example, would give 8.
  player->CharacterLayers = 1 << characterLayer;
  FakeRagdoll ragdoll;
  ragdoll.pelvis = &Ball({40, 1, 40}, {0, 0, 0}, true);
  // The arm lies outside the box from start to end, so whatever happens to its gravity follows
  // from where the pelvis is.
  ragdoll.arm = &Ball({50, 1, 50}, {0, 0, 0}, true);
  // Inside the box and on the same layer as the pelvis, but not part of the registered ragdoll.
  // This tells the player's body apart from a body that merely shares its layer.
  auto& stranger = Ball({40.5f, 1, 40}, {0, 0, 0}, true);
  ragdoll.pelvis->gameObject().SetLayer(characterLayer);
  stranger.gameObject().SetLayer(characterLayer);
  Service<PlayerRagdoll>::Register(&ragdoll, true);
  auto& volume = Volume();
  volume._turnOffGravity = true;
  harness.Step(3);
  EXPECT_TRUE(volume.TracksRagdoll());
  EXPECT_FALSE(ragdoll.pelvis->useGravity());
  EXPECT_FALSE(ragdoll.arm->useGravity()) << "every body of the ragdoll";
  EXPECT_TRUE(stranger.useGravity()) << "another character's body is left alone";
  // The ragdoll is held apart from the list of loose bodies, and the stranger is not put on that
  // list either.
  EXPECT_TRUE(volume.TrackedRigidbodies().empty());

  ragdoll.pelvis->transform().SetPosition({60, 1, 60});
  harness.Step(3);
  EXPECT_TRUE(ragdoll.pelvis->useGravity());
  EXPECT_TRUE(ragdoll.arm->useGravity());

  ragdoll.pelvis->transform().SetPosition({40, 1, 40});
  harness.Step(3);
  ASSERT_FALSE(ragdoll.arm->useGravity());
  // No frame passes before the next check, so gravity must be given back during the switching off
  // itself and not at a later physics step.
  volume.gameObject().SetActive(false);
  EXPECT_TRUE(ragdoll.arm->useGravity()) << "a volume switched off lets go";
  // The ragdoll is a local object whose address was registered, so it has to be taken out before
  // the test returns.
  Service<PlayerRagdoll>::Unregister(&ragdoll);
}

TEST_F(LevelObjects, ATakenGemBurstsAndAResetMidFadeMakesItWholeAgain) {
  auto& go = FromTemplate(LevelObjectTemplateNames::cGem);
  auto* gem = go.GetComponent<CollectableGem>();
  ASSERT_NE(gem, nullptr);
  harness.Step();
  EXPECT_EQ(go.tag(), "Collectable");
  EXPECT_FALSE(gem->_glassFragments->activeSelf());
  const Vector3 fragmentAt = gem->_fragments[0]->transform().localPosition();
  StepSeconds(0.5f);
  const float spun = go.transform().localEulerAngles().y;
  // The angle follows from the game's clock at 100 degrees a second and wraps at 360. At about
  // 0.52 s it is near 52.
  EXPECT_NEAR(spun, std::fmod(100 * engine::Time::time(), 360.0f), 1.0f);

  gem->Collect();
  EXPECT_TRUE(gem->Collected());
  EXPECT_FALSE(gem->_model->activeSelf());
  EXPECT_TRUE(gem->_glassFragments->activeSelf());
  // One second of delay and half a second of fading: far enough for the alpha to have dropped and
  // the fragments to have moved, so that the reset below has something to undo.
  StepSeconds(1.5f);
  EXPECT_LT(gem->FragmentAlpha(), 0.9f) << "fading after its one second's delay";
  EXPECT_NE(gem->_fragments[0]->transform().localPosition(), fragmentAt);
  const float still = go.transform().localEulerAngles().y;
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(go.transform().localEulerAngles().y, still) << "a taken gem stops spinning";

  gem->OnReset();
  EXPECT_TRUE(gem->_model->activeSelf());
  EXPECT_FALSE(gem->_glassFragments->activeSelf());
  EXPECT_FLOAT_EQ(gem->FragmentAlpha(), 1);
  EXPECT_EQ(gem->_fragments[0]->transform().localPosition(), fragmentAt);
  // A fade left running would lower the alpha again during this second. The spin is read after it
  // too, and has to match the clock as if the gem had never stopped.
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(gem->FragmentAlpha(), 1) << "the stopped fade writes nothing more";
  EXPECT_NEAR(go.transform().localEulerAngles().y, std::fmod(100 * engine::Time::time(), 360.0f), 1.0f);
}

// The glow shines round the gem in its own colour; it never sprays big white squares over
// the board beside it. A taken gem stops shining.
TEST_F(LevelObjects, AGemGlowsInSmallMotesCloseAboutItUntilItIsTaken) {
  auto& go = FromTemplate(LevelObjectTemplateNames::cGem);
  auto* gem = go.GetComponent<CollectableGem>();
  ASSERT_NE(gem, nullptr);
  ASSERT_TRUE(gem->_glowVFX);
  StepSeconds(3);
  engine::ParticleSystem& glow = *gem->_glowVFX;
  ASSERT_TRUE(glow.isPlaying());
  ASSERT_GT(glow.particleCount(), 0);
  EXPECT_LE(glow.particleCount(), 24);
  // Distances are measured from a point 0.7 above the object's origin, where the crystal is, not
  // from its foot.
  const Vector3 crystal = go.transform().position() + Vector3{0, 0.7f, 0};
  for (const engine::Particle& mote : glow.particles()) {
    EXPECT_LT(engine::Distance(mote.position, crystal), 1.5f);
    EXPECT_LT(mote.startSize, 0.3f);
    EXPECT_LT(mote.startColor.r, 0.9f) << "the gem's own colour, not plain white";
  }
  gem->Collect();
  // Long enough for the motes already in the air to be gone as well, so the count is 0 and not
  // merely no longer growing.
  StepSeconds(1.5f);
  EXPECT_FALSE(glow.isPlaying());
  EXPECT_EQ(glow.particleCount(), 0);
}

TEST_F(LevelObjects, TheWorldLaserTilesWithItsLengthAndStaysHiddenOnceEnded) {
  auto* go = engine::GameObject::Create("Laser");
  auto* line = go->AddComponent<engine::LineRenderer>();
  line->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "Beam"));
  auto* laser = go->AddComponent<WorldLaser>();
  laser->_mainTextureLength = 2;
  laser->_noiseTextureLength = 0.5f;
  harness.Step();
  EXPECT_FALSE(go->activeSelf()) << "off until a user switches it on";
  go->SetActive(true);
  laser->SetLaser({0, 1, 0}, {0, 1, 4});
  harness.Step();
  // The beam is 4 long, and each texture length multiplies it: 4 * 2 = 8 for the main texture in x
  // and 4 * 0.5 = 2 for the noise in z.
  EXPECT_FLOAT_EQ(laser->Length().x, 8);
  EXPECT_FLOAT_EQ(laser->Length().z, 2);
  EXPECT_FLOAT_EQ(laser->Length().y, 1);
  EXPECT_EQ(line->GetPosition(1), (Vector3{0, 1, 4}));
  // The material is read a frame later than the length, as its scale may still be that of the
  // frame before.
  harness.Step();
  EXPECT_EQ(line->material()->GetTextureScale("_MainTex"), (engine::Vector2{8, 1}));

  laser->SetLaser({2, 1, 2}, {2, 1, 2});
  harness.Step(2);
  EXPECT_FLOAT_EQ(line->material()->GetTextureScale("_MainTex").x, 0) << "a beam of no length, from the second frame";

  // From here SetLaser must change nothing that is drawn: the line is off and its end stays at {2,
  // 1, 2}. The noise scale stays 0 as well, where a beam of 9 would have given 4.5.
  laser->DisablePrepare();
  laser->SetLaser({0, 1, 0}, {0, 1, 9});
  harness.Step(2);
  EXPECT_FALSE(line->enabled());
  EXPECT_EQ(line->GetPosition(1), (Vector3{2, 1, 2})) << "an ended beam is not drawn again";
  EXPECT_FLOAT_EQ(line->material()->GetTextureScale("_Noise").x, 0) << "its scales are still written";
}

class Vehicles : public LevelObjects {
 protected:
  void SetUp() override {
    LevelObjects::SetUp();
    // Placed 5 up so that the vehicle is in the air, where a call turns it by the two degrees
    // expected below.
    auto& go = FromTemplate(LevelObjectTemplateNames::cVehicle, {40, 5, 40});
    vehicle = go.GetComponent<Vehicle>();
    ASSERT_NE(vehicle, nullptr);
    damage = vehicle->VehicleDamage();
    harness.Step();
  }
  Vehicle* vehicle = nullptr;
  VehicleDamage* damage = nullptr;
};

TEST_F(Vehicles, AHitAtExactlyTenDoesNoDamageAndPastItsHealthItBurnsThenBlowsUp) {
  struct Case {
    float speed;
    float taken;
  };
  // A hit counts when it is faster than 10, and then by its full speed, not by the excess. The
  // total goes 0, 10.5, 10.5 again after the hit at 9, then 110.5, which is still short of
  // burning.
  for (const Case c : {Case{10, 0}, Case{10.5f, 10.5f}, Case{9, 10.5f}, Case{100, 110.5f}}) {
    damage->TakeImpact(c.speed);
    EXPECT_FLOAT_EQ(damage->DamageTaken(), c.taken) << c.speed;
  }
  EXPECT_FALSE(damage->Burning());
  // Brings the total to 130.5 and past the vehicle's health, which starts the fire but not yet the
  // explosion.
  damage->TakeImpact(20);
  EXPECT_TRUE(damage->MaxDamageReached());
  EXPECT_TRUE(damage->Burning());
  EXPECT_TRUE(vehicle->VehicleVisual()->EngineFireShowing());
  damage->TakeImpact(50);
  EXPECT_FLOAT_EQ(damage->DamageTaken(), 130.5f) << "nothing more once past its health";
  // The readings fall at 9.8 and 10.2 seconds after the fire began, on either side of a burn of
  // ten seconds.
  StepSeconds(9.8f);
  EXPECT_FALSE(damage->Exploded());
  StepSeconds(0.4f);
  EXPECT_TRUE(damage->Exploded());
  EXPECT_FALSE(vehicle->Drivable());
  const auto turned = vehicle->transform().rotation();
  vehicle->MoveInDirection({1, 0, 0});
  EXPECT_EQ(vehicle->transform().rotation(), turned) << "a wreck takes no input";
}

TEST_F(Vehicles, ItTurnsToFaceAwayFromItsInputAndKeepsItsHeadingWithoutOne) {
  vehicle->transform().SetRotation(engine::Quaternion::identity);
  vehicle->MoveInDirection({0, 0, 0});
  EXPECT_EQ(vehicle->transform().rotation(), engine::Quaternion::identity) << "no input keeps the heading";
  // Facing away from +x means a yaw of 270. From 0 the shorter way there is downward, so one call
  // gives -2, read back as 358. The turn is made by the call itself, without a frame passing.
  vehicle->MoveInDirection({1, 0, 0});
  EXPECT_NEAR(vehicle->transform().eulerAngles().y, 358, 0.1) << "two degrees a call in the air toward -x";
  // With driving switched off the same input is ignored; had it been taken, the yaw would now be
  // 356.
  vehicle->SetDriveable(false);
  vehicle->MoveInDirection({1, 0, 0});
  EXPECT_NEAR(vehicle->transform().eulerAngles().y, 358, 0.1);
}

}  // namespace
