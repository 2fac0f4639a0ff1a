/*
 * Checks the fixed physics step: which trigger and collision events it sends, to whom and in what
 * order, and how it moves bodies under gravity, forces, drag, constraints and contacts. A
 * ContactLog on an object turns its events into lines of text held by the fixture, and the tests
 * compare those lines step by step. Most tests drive PhysicsWorld::FixedStep directly, so nothing
 * happens between steps but what the test does itself. The lifetime tests at the end remove
 * objects from inside an event, then let two moving bodies collide.
 */
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Writes every contact event its object receives as "<object> <event> <other>".
struct ContactLog : Component {
  // Points at the fixture's list and is not owned; it must be set before the first event arrives,
  // as Write does not check it.
  std::vector<std::string>* lines = nullptr;
  Collision last;
  // Set by OnCollisionEnter alone, so they keep the values of the latest collision begun.
  Vector3 lastRelative, lastNormal;
  void Write(const char* what, Collider& other) {
    lines->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
  void OnTriggerEnter(Collider& other) override { Write("enter", other); }
  void OnTriggerStay(Collider& other) override { Write("stay", other); }
  void OnTriggerExit(Collider& other) override { Write("exit", other); }
  void OnCollisionEnter(const Collision& c) override {
    // The name comes from the collision's gameObject, which is the body's object when the other
    // collider has a body above it; trigger lines name the collider's own object instead.
    lines->push_back(gameObject().name() + " collision " + c.gameObject().name());
    lastRelative = c.relativeVelocity;
    lastNormal = c.contactNormal;
  }
};

class SimulationTest : public PhysicsTest {
 protected:
  std::vector<std::string> lines;
  // Several logs share the one list, so their lines show the order of events across objects.
  ContactLog* Log(Collider* c) {
    auto* log = c->gameObject().AddComponent<ContactLog>();
    log->lines = &lines;
    return log;
  }
  // Clears the list first, so the returned copy holds the events of this single step.
  std::vector<std::string> StepLines(float dt = 0.02f) {
    lines.clear();
    physics().FixedStep(dt);
    return lines;
  }
  using Lines = std::vector<std::string>;
};

TEST_F(SimulationTest, TriggerSendsEnterStayAndExitAcrossFixedSteps) {
  BoxCollider* zone = Box("zone", Vector3::zero, {2, 2, 2});
  zone->SetTrigger(true);
  SphereCollider* ball = Sphere("ball", {-5, 0, 0}, 0.5f);
  // A kinematic body supplies the body that trigger events need, yet leaves the ball where the
  // test puts it.
  ball->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
  Log(zone);
  Log(ball);

  EXPECT_EQ(StepLines(), Lines{});
  ball->transform().SetPosition({-1.4f, 0, 0});  // 0.1 into the zone
  // Both sides are told, the zone first; it was also created first.
  EXPECT_EQ(StepLines(), (Lines{"zone enter ball", "ball enter zone"}));
  EXPECT_EQ(StepLines(), (Lines{"zone stay ball", "ball stay zone"}));
  ball->transform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(StepLines(), (Lines{"zone stay ball", "ball stay zone"}));
  // Contact ends at 1 + 0.5 = 1.5 from the zone's centre, so 1.6 leaves a gap of 0.1.
  ball->transform().SetPosition({1.6f, 0, 0});
  EXPECT_EQ(StepLines(), (Lines{"zone exit ball", "ball exit zone"}));
  // The exit is sent once; a pair that has ended stays quiet.
  EXPECT_EQ(StepLines(), Lines{});
}

TEST_F(SimulationTest, AColliderBelongsToTheBodyOnItsParentsAsBodiesComeAndGo) {
  BoxCollider* zone = Box("zone", Vector3::zero, {2, 2, 2});
  zone->SetTrigger(true);
  Log(zone);
  // A ball whose body sits two objects up, as a pooled ball's model does.
  GameObject* ball = GameObject::Create("ball");
  GameObject* model = GameObject::Create("model", &ball->transform());
  SphereCollider* shell = Sphere("shell", Vector3::zero, 0.5f);
  shell->transform().SetParent(&model->transform(), false);
  // The body arrives after the shell was already parented, so the shell has to pick up an owner
  // that did not exist when it was made.
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  Log(shell);
  EXPECT_EQ(StepLines(), (Lines{"zone enter shell", "shell enter zone"}));
  // Other bodies come and go (pieces of a broken brick): the shell keeps its own.
  std::vector<GameObject*> pieces;
  for (int i = 0; i < 3; ++i) {
    pieces.push_back(GameObject::Create("piece"));
    // The pieces are far from the zone and have no colliders, so they can change only the set of
    // bodies, not the contacts.
    pieces.back()->transform().SetPosition({20.0f + float(i), 0, 0});
    pieces.back()->AddComponent<Rigidbody>()->SetIsKinematic(true);
  }
  EXPECT_EQ(StepLines(), (Lines{"zone stay shell", "shell stay zone"}));
  // Taking the middle piece leaves bodies on both sides of the gap, and the shell must still be
  // matched to its own.
  DestroyImmediate(pieces[1]);
  EXPECT_EQ(StepLines(), (Lines{"zone stay shell", "shell stay zone"}));
  EXPECT_EQ(shell->attachedRigidbody(), body);
  // Its own body gone, nothing moves it: the pair ends as any pair whose body left.
  DestroyImmediate(body);
  // The shell itself is still enabled, so an exit is due, unlike for a collider that has been
  // disabled.
  EXPECT_EQ(StepLines(), (Lines{"zone exit shell", "shell exit zone"}));
  // A body on the model, nearer than the ball, takes it back.
  model->AddComponent<Rigidbody>()->SetIsKinematic(true);
  EXPECT_EQ(StepLines(), (Lines{"zone enter shell", "shell enter zone"}));
}

TEST_F(SimulationTest, TriggerEventsNeedABodyAndCollidingLayersAndEndSilentlyWhenDisabled) {
  BoxCollider* zone = Box("zone", Vector3::zero, {2, 2, 2});
  zone->SetTrigger(true);
  SphereCollider* rock = Sphere("rock", Vector3::zero, 0.5f);  // no body on either side
  Log(zone);
  EXPECT_EQ(StepLines(), Lines{});

  auto* body = rock->gameObject().AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  // Only the zone carries a log, so there is one line where both sides would otherwise write.
  EXPECT_EQ(StepLines(), Lines{"zone enter rock"});
  rock->SetEnabled(false);
  EXPECT_EQ(StepLines(), Lines{});  // no exit for a collider that stopped taking part
  rock->SetEnabled(true);
  // The disabled spell ended the pair for good, so the return begins with an enter and not a stay.
  EXPECT_EQ(StepLines(), Lines{"zone enter rock"});

  // Both objects are on layer 0, so ignoring that layer against itself separates them. They still
  // take part in the simulation, and so this ending does send an exit.
  Physics::IgnoreLayerCollision(0, 0);
  EXPECT_EQ(StepLines(), Lines{"zone exit rock"});
  Physics::IgnoreLayerCollision(0, 0, false);
  body->SetDetectCollisions(false);
  // The layers collide again here, but a body that does not detect collisions starts no new pair.
  EXPECT_EQ(StepLines(), Lines{});
}

TEST_F(SimulationTest, IgnoredLayerPairsReadBackBothWaysAndOnlyForThatPair) {
  const int brick = LayerMask::NameToLayer("Brick"), shield = LayerMask::NameToLayer("Shield");
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(brick, shield));
  Physics::IgnoreLayerCollision(brick, shield);
  Physics::IgnoreLayerCollision(31, 31);
  Physics::IgnoreLayerCollision(0, shield);
  // 37 modulo 32 is 5, so a number that wrapped round would show up in the brick and 5 case below.
  Physics::IgnoreLayerCollision(37, brick);  // out of range: no layer changes
  struct Case {
    int a, b;
    bool ignored;
  };
  // Numbers outside 0 to 31 read back as not ignored, whichever side they stand on.
  const Case cases[] = {{brick, shield, true}, {shield, brick, true}, {brick, brick, false}, {shield, shield, false},
                        {brick, 0, false},     {shield, 0, true},     {31, 31, true},        {31, 0, false},
                        {-1, brick, false},    {shield, 32, false},   {32, shield, false},   {brick, 5, false}};
  for (const Case& c : cases) EXPECT_EQ(Physics::GetIgnoreLayerCollision(c.a, c.b), c.ignored) << c.a << ", " << c.b;
  // The pair is cleared with its layers swapped, which must undo both directions and leave the
  // other pairs as they were.
  Physics::IgnoreLayerCollision(shield, brick, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(brick, shield));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(shield, brick));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(31, 31));
}

TEST_F(SimulationTest, MainLoopRunsThePhysicsStepAfterFixedUpdate) {
  BoxCollider* zone = Box("zone", Vector3::zero, {2, 2, 2});
  zone->SetTrigger(true);
  SphereCollider* ball = Sphere("ball", Vector3::zero, 0.5f);
  // Without gravity the ball stays inside the zone for all five steps, giving one enter and four
  // stays.
  ball->gameObject().AddComponent<Rigidbody>()->SetUseGravity(false);
  Log(zone);
  harness.StepSeconds(0.1f);  // five physics steps at 0.02
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "zone enter ball");
  EXPECT_EQ(lines[4], "zone stay ball");
}

TEST_F(SimulationTest, DynamicBodyFallsUnderGravityAndTakesImpulses) {
  GameObject* go = GameObject::Create("body");
  auto* body = go->AddComponent<Rigidbody>();
  body->SetMass(2.0f);
  // Semi-implicit Euler: after n steps v = -g n dt and y = -g dt^2 n (n + 1) / 2.
  for (int i = 0; i < 10; ++i) physics().FixedStep(0.02f);
  EXPECT_NEAR(body->velocity().y, -9.81f * 0.2f, 1e-4f);
  // The factor 55 is 10 * 11 / 2: each step moves the body by the velocity it has just gained, for
  // a fall of about 0.216.
  EXPECT_NEAR(go->transform().position().y, -9.81f * 0.0004f * 55.0f, 1e-4f);

  // Velocity and position are reset by hand, so the sums below start from zero.
  body->SetUseGravity(false);
  body->SetVelocity(Vector3::zero);
  go->transform().SetPosition(Vector3::zero);
  body->AddForce({4, 0, 0}, ForceMode::Impulse);  // 2 units/s on 2 kg
  body->AddForce({0, 0, 1}, ForceMode::VelocityChange);
  body->AddForce({0, 10, 0}, ForceMode::Force);        // 10 N over 0.02 s on 2 kg
  body->AddForce({0, 0, 5}, ForceMode::Acceleration);  // 5 m/s^2 over 0.02 s
  EXPECT_EQ(body->velocity(), Vector3::zero);          // applied by the step
  physics().FixedStep(0.02f);
  // In x, 4 / 2 = 2; in y, 10 * 0.02 / 2 = 0.1; in z, 1 + 5 * 0.02 = 1.1. Mass divides Impulse and
  // Force but not VelocityChange and Acceleration.
  ExpectNear(body->velocity(), {2.0f, 0.1f, 1.1f});
  // The new velocity already moves the body in the same step: 2 * 0.02 = 0.04.
  ExpectNear(go->transform().position(), {0.04f, 0.002f, 0.022f});
  physics().FixedStep(0.02f);
  ExpectNear(body->velocity(), {2.0f, 0.1f, 1.1f});  // forces last one step

  body->SetDrag(1.0f);
  physics().FixedStep(0.02f);
  // Drag scales the velocity by 1 - drag * dt, here 1 - 1 * 0.02 = 0.98.
  ExpectNear(body->velocity(), Vector3(2.0f, 0.1f, 1.1f) * 0.98f);
}

TEST_F(SimulationTest, ConstraintsKinematicAndSpinLimitsHold) {
  GameObject* go = GameObject::Create("body");
  auto* body = go->AddComponent<Rigidbody>();
  body->SetConstraints(static_cast<RigidbodyConstraints>(116));  // freeze y and all rotation
  EXPECT_TRUE(HasFlag(body->constraints(), RigidbodyConstraints::FreezePositionY));
  EXPECT_TRUE(HasFlag(body->constraints(), RigidbodyConstraints::FreezeRotation));
  body->SetVelocity({1, 0, 0});
  body->SetAngularVelocity({0, 3, 0});
  physics().FixedStep(0.02f);
  // Gravity is still on, so y staying at 0 is the work of the constraint.
  ExpectNear(go->transform().position(), {0.02f, 0, 0});
  EXPECT_EQ(body->angularVelocity(), Vector3::zero);
  EXPECT_EQ(go->transform().rotation(), Quaternion::identity);

  body->SetConstraints(RigidbodyConstraints::None);
  body->SetAngularVelocity({0, 100, 0});
  physics().FixedStep(0.02f);
  EXPECT_NEAR(body->angularVelocity().Magnitude(), 7.0f, 1e-4f);  // clamped after drag

  body->SetIsKinematic(true);
  Vector3 before = go->transform().position();
  // A kinematic body does not respond to the impulse, and it doesn't fall either.
  body->AddForce({100, 100, 100}, ForceMode::Impulse);
  physics().FixedStep(0.02f);
  EXPECT_EQ(go->transform().position(), before);
}

// Each freeze flag holds its own axis still and leaves the other two free.
TEST_F(SimulationTest, EachFreezeFlagStopsItsOwnAxisAndNoOther) {
  struct Case {
    RigidbodyConstraints flag;
    bool rotation;
    int axis;
  };
  const Case cases[] = {
      {RigidbodyConstraints::FreezePositionX, false, 0}, {RigidbodyConstraints::FreezePositionY, false, 1},
      {RigidbodyConstraints::FreezePositionZ, false, 2}, {RigidbodyConstraints::FreezeRotationX, true, 0},
      {RigidbodyConstraints::FreezeRotationY, true, 1},  {RigidbodyConstraints::FreezeRotationZ, true, 2},
  };
  auto component = [](Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.flag));
    GameObject* go = GameObject::Create("body");
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(c.flag);
    // Each axis starts with a speed other than zero, so a zero after the step can come only from
    // the freeze flag.
    body->SetVelocity({1, 2, 3});
    body->SetAngularVelocity({0.5f, 0.7f, 0.9f});
    physics().FixedStep(0.02f);
    const Vector3 moved = go->transform().position();
    for (int axis = 0; axis < 3; ++axis) {
      const bool frozenMove = !c.rotation && axis == c.axis;
      const bool frozenTurn = c.rotation && axis == c.axis;
      // The comparison with zero is exact: a frozen axis must be stopped completely, not just
      // slowed, and a free one must keep some speed.
      EXPECT_EQ(component(body->velocity(), axis) == 0.0f, frozenMove) << "velocity axis " << axis;
      EXPECT_EQ(component(moved, axis) == 0.0f, frozenMove) << "position axis " << axis;
      EXPECT_EQ(component(body->angularVelocity(), axis) == 0.0f, frozenTurn) << "spin axis " << axis;
    }
    DestroyImmediate(go);
  }
}

TEST_F(SimulationTest, FallingBodyLandsOnceWithItsRelativeVelocityAndRests) {
  // The floor is 1 thick and centred at -0.5, which puts its top at y = 0 and the resting ball's
  // centre at its radius, 0.5.
  Box("floor", {0, -0.5f, 0}, {10, 1, 10}, "Ground");
  SphereCollider* ball = Sphere("ball", {0, 2, 0}, 0.5f);
  auto* body = ball->gameObject().AddComponent<Rigidbody>();
  body->SetVelocity({0, -5, 0});
  ContactLog* log = Log(ball);
  // The limit on steps ends the loop if the ball never lands, and the check after it then fails.
  int steps = 0;
  while (lines.empty() && steps < 100) physics().FixedStep(0.02f), ++steps;
  ASSERT_EQ(lines, Lines{"ball collision floor"});
  // The floor is still: relative velocity is its velocity minus the ball's, upward.
  EXPECT_GT(log->lastRelative.y, 5.0f);
  EXPECT_NEAR(log->lastRelative.x, 0.0f, 1e-6f);
  ExpectNear(log->lastNormal, Vector3::up);
  lines.clear();
  for (int i = 0; i < 100; ++i) physics().FixedStep(0.02f);
  EXPECT_TRUE(lines.empty());  // resting contact does not begin again
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.01f);
  // One step of gravity adds 0.196, so the tolerance of 0.2 allows for a step's fall that the
  // floor has yet to cancel.
  EXPECT_NEAR(body->velocity().y, 0.0f, 0.2f);
}

TEST_F(SimulationTest, CollisionEnterReachesBothSidesAndTheBodysObject) {
  Box("wall", {3, 0, 0}, {1, 4, 4});
  GameObject* root = GameObject::Create("root");
  auto* body = root->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity({10, 0, 0});
  SphereCollider* ball = Sphere("ballChild", Vector3::zero, 0.5f);
  // The collider is on the child and the body on the root, so the step has to move the root and
  // report to both objects.
  ball->transform().SetParent(&root->transform());
  auto* rootLog = root->AddComponent<ContactLog>();
  rootLog->lines = &lines;
  Log(ball);
  Log(static_cast<Collider*>(GameObject::Find("wall")->GetComponent<BoxCollider>()));
  // The body covers 0.2 a step and its ball meets the wall's face at x = 2.5 when the root is at
  // 2, about ten steps in; twenty leave room to spare.
  for (int i = 0; i < 20 && lines.empty(); ++i) physics().FixedStep(0.02f);
  // Ordered by collider: the wall was made first.
  EXPECT_EQ(lines, (Lines{"wall collision root", "ballChild collision wall", "root collision wall"}));
  EXPECT_LE(root->transform().position().x, 2.0f + 1e-4f);  // pushed back out of the wall
  // The contact takes away the whole speed into the wall, with no bounce.
  EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// Deactivates or destroys the other object from inside the event.
struct Remover : Component {
  // Chooses between the two removals: true destroys the object before the event returns, false
  // only deactivates it.
  bool destroyNow = false;
  // Counts enters, so a visitor that is reported again after its removal would show.
  int calls = 0;
  void OnTriggerEnter(Collider& other) override {
    ++calls;
    if (destroyNow)
      DestroyImmediate(&other.gameObject());
    else
      other.gameObject().SetActive(false);
  }
};

class SimulationLifetimeTest : public PhysicsTest {};

// The step has to survive losing a collider while it is still sending events: removing the first
// visitor must neither disturb the second one's enter nor leave a pair behind that reports later.
TEST_F(SimulationLifetimeTest, ReceiverMayRemoveTheOtherObjectDuringAnEvent) {
  for (bool destroyNow : {false, true}) {
    SCOPED_TRACE(destroyNow ? "destroyed at once" : "deactivated");
    BoxCollider* zone = Box("zone", Vector3::zero, {4, 4, 4});
    zone->SetTrigger(true);
    auto* remover = zone->gameObject().AddComponent<Remover>();
    remover->destroyNow = destroyNow;
    // Both balls lie well inside the zone, whose half size is 2, so both pairs begin in the same
    // step.
    SphereCollider* a = Sphere("a", Vector3::zero, 0.5f);
    SphereCollider* b = Sphere("b", {1, 0, 0}, 0.5f);
    a->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    b->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    physics().FixedStep(0.02f);  // two enters, each removing its visitor
    EXPECT_EQ(remover->calls, 2);
    physics().FixedStep(0.02f);
    EXPECT_EQ(remover->calls, 2);
    // The probe sits where the two balls would touch, and Ignore leaves the zone out, so an empty
    // answer means that neither ball can be found any more.
    EXPECT_FALSE(Physics::CheckSphere({0.5f, 0, 0}, 0.1f, LayerMask::Everything, QueryTriggerInteraction::Ignore));
    Destroy(&zone->gameObject());
    // The step carries out the deferred Destroy, so the next round does not start with the old
    // zone still in place.
    harness.Step();
  }
}

TEST_F(SimulationLifetimeTest, TwoDynamicBodiesShareTheContact) {
  // The centres are 0.9 apart with radii that add up to 1, so the balls overlap by 0.1 from the
  // start and are still closing.
  SphereCollider* a = Sphere("a", {-0.45f, 0, 0}, 0.5f);
  SphereCollider* b = Sphere("b", {0.45f, 0, 0}, 0.5f);
  auto* ba = a->gameObject().AddComponent<Rigidbody>();
  auto* bb = b->gameObject().AddComponent<Rigidbody>();
  ba->SetUseGravity(false);
  bb->SetUseGravity(false);
  ba->SetVelocity({1, 0, 0});
  bb->SetVelocity({-1, 0, 0});
  physics().FixedStep(0.02f);
  // Equal masses: both pushed apart evenly and both stopped along the contact normal.
  EXPECT_NEAR(a->transform().position().x, -b->transform().position().x, 1e-5f);
  // After one step the centres must be at least 1 apart, so the overlap is removed at once and not
  // over several steps.
  EXPECT_GE(b->transform().position().x - a->transform().position().x, 1.0f - 1e-4f);
  EXPECT_NEAR(ba->velocity().x, 0.0f, 1e-5f);
  EXPECT_NEAR(bb->velocity().x, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
