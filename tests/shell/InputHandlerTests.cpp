/*
 * Feeds simulated touches and mouse drags to an XYInputHandler and an InputVelocityHandler and
 * reads back what they report. SetUp builds the stick and steps one frame, so each test queues
 * input, steps the harness and then compares.
 */
#include "MainSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "shell/input/XYInputHandler.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

class StickInput : public CombatFixture {
 protected:
  // Puts the content root back when the test object goes, before its CombatFixture base is
  // destroyed.
  ShellTest::ContentRootGuard contentRoot;
  void SetUp() override {
    CombatFixture::SetUp();
    stick = engine::GameObject::Create("Input")->AddComponent<Quenzo::XYInputHandler>();
    harness.Step();
  }
  engine::InputSystem& Input() { return engine::World::Current().Get<engine::InputSystem>(); }
  // Pixels for a point in stick units (500 across the screen's width by default).
  static engine::Vector2 Pixels(float x, float y) { return {x / 500 * 1080, y / 500 * 1080}; }
  // Belongs to the GameObject made in SetUp; tests only borrow it.
  Quenzo::XYInputHandler* stick = nullptr;
};

TEST_F(StickInput, AFingerDraggedFarPullsTheBaseAlongTwoHundredUnitsBehind) {
  Input().TouchDown(0, Pixels(100, 100));
  Input().TouchMove(0, Pixels(400, 100));
  harness.Step(2);
  // The finger stops at 400 and the base follows to 200, so the pull is at its full length of 200
  // and Horizontal reads 1.
  EXPECT_NEAR(stick->BasePosition().x, 200, 0.01f);
  EXPECT_NEAR(stick->BasePosition().y, 100, 0.01f);
  EXPECT_NEAR(stick->Horizontal(), 1, 1e-4f);
  EXPECT_NEAR(stick->Vertical(), 0, 1e-4f);
}

TEST_F(StickInput, AFingerNearItsStartGivesAShortStickAndAtRestNone) {
  Input().TouchDown(0, Pixels(100, 100));
  harness.Step();
  EXPECT_EQ(stick->Horizontal(), 0);
  EXPECT_EQ(stick->Vertical(), 0);
  Input().TouchMove(0, Pixels(100, 150));
  harness.Step();
  // 50 units of a full 200 give 50 / 200 = 0.25.
  EXPECT_NEAR(stick->Vertical(), 0.25f, 1e-4f);
  Input().TouchUp(0);
  harness.Step(2);  // the frame the finger lifts still reports it
  EXPECT_EQ(stick->Vertical(), 0);
}

// One finger more than the first is a second touch (the count used to need three).
TEST_F(StickInput, ASecondFingerJumps) {
  Input().TouchDown(0, Pixels(100, 100));
  harness.Step();
  EXPECT_FALSE(stick->Jump());
  Input().TouchDown(1, Pixels(300, 100));
  harness.Step();
  EXPECT_TRUE(stick->Jump());
}

TEST_F(StickInput, ThePointerMovesPerPhysicsStepFromTheSecondStepOfAPress) {
  auto* velocity = engine::GameObject::Create("Velocity")->AddComponent<Quenzo::InputVelocityHandler>();
  Input().PressMouse({100, 100}, 3);
  harness.Step(3);
  EXPECT_EQ(velocity->Velocity().x, 0) << "held still";
  // Six frames of drag are matched by six steps, so the velocity is read while the button is still
  // down.
  Input().Drag({100, 100}, {160, 100}, 6);
  harness.Step(6);
  EXPECT_GT(velocity->Velocity().x, 0);
  Input().ReleaseMouse(3);
  harness.Step(3);
  EXPECT_EQ(velocity->Velocity().x, 0);
}

}  // namespace
}  // namespace CombatTest
