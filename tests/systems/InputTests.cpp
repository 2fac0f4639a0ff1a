/*
 * Scripts mouse, key and touch states, steps the world and checks what game code sees from frame
 * to frame. The calls on the input system queue states, and a harness step takes the next one, so
 * a test queues first and steps afterwards. The probe polls the flags in its Update and stores
 * them as one string per frame, which lets a test compare a whole sequence at once. Touches, the
 * pointer they simulate and the joystick are fed from the same queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualJoystick.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Records what Input reports during each frame's Update.
struct Probe : Component {
  // One entry per Update. An empty string is a frame in which none of the polled flags was set.
  std::vector<std::string> frames;
  void Update() override {
    std::string s;
    if (Input::GetMouseButtonDown(0)) s += "down ";
    if (Input::GetMouseButton(0)) s += "held ";
    if (Input::GetMouseButtonUp(0)) s += "up ";
    if (Input::GetKeyDown(KeyCode::Space)) s += "space-down ";
    if (Input::GetKey(KeyCode::Space)) s += "space ";
    if (Input::anyKeyDown()) s += "any ";
    frames.push_back(s);
  }
};

struct InputTest : ::testing::Test {
  // Stays the first member: members are built in declaration order, and the two initialisers below
  // already use the current world.
  Harness h;
  InputSystem& input = World::Current().Get<InputSystem>();
  Probe* probe = GameObject::Create("probe")->AddComponent<Probe>();
};

TEST_F(InputTest, ScriptedPointerIsDownHeldAndUpOverFrames) {
  input.PressMouse({100, 200}, 3);
  input.ReleaseMouse(2);
  // Three pressed frames and two released ones. The up flag belongs to the first released frame,
  // so the fifth entry is empty.
  h.Step(5);
  const std::vector<std::string> expected = {"down held any ", "held ", "held ", "up ", ""};
  EXPECT_EQ(probe->frames, expected);
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
}

TEST_F(InputTest, LastQueuedStateStaysHeldWhenTheQueueRunsOut) {
  input.PressKey(KeyCode::Space);
  // One state is queued for four frames, so frames 2 to 4 repeat it. The repeats count as held,
  // without a new down edge.
  h.Step(4);
  const std::vector<std::string> expected = {"space-down space any ", "space ", "space ", "space "};
  EXPECT_EQ(probe->frames, expected);
  EXPECT_FALSE(Input::GetKey(KeyCode::J));
  input.ReleaseKey(KeyCode::Space);
  h.Step(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, TapIsOneFrameDownThenUp) {
  input.Tap({5, 5});
  // A tap fills two frames. The third repeats the released state and reports nothing.
  h.Step(3);
  const std::vector<std::string> expected = {"down held any ", "up ", ""};
  EXPECT_EQ(probe->frames, expected);
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
  input.TouchDown(3, {10, 10});
  // The same finger at the same place again gives Stationary, not a second Began.
  input.TouchDown(3, {10, 10});
  input.TouchMove(3, {14, 13});
  input.TouchUp(3);
  std::vector<TouchPhase> phases;
  Vector2 delta;
  for (int i = 0; i < 4; ++i) {
    h.Step();
    // The lifted finger still counts on its Ended frame and drops out one frame later.
    ASSERT_EQ(Input::touchCount(), 1);
    phases.push_back(Input::GetTouch(0).phase);
    // Frame 2 is the move from (10, 10) to (14, 13), hence the delta (4, 3).
    if (i == 2) delta = Input::GetTouch(0).deltaPosition;
  }
  const std::vector<TouchPhase> expected = {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                            TouchPhase::Ended};
  EXPECT_EQ(phases, expected);
  EXPECT_EQ(delta, Vector2(4, 3));
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(14, 13));  // ended where it was last
  h.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FirstTouchActsAsThePrimaryPointer) {
  input.TouchDown(0, {300, 400}, 2);
  input.TouchMove(0, {320, 420});
  input.TouchUp(0);
  h.Step(4);
  const std::vector<std::string> expected = {"down held any ", "held ", "held ", "up "};
  EXPECT_EQ(probe->frames, expected);
  EXPECT_EQ(Input::mousePosition(), Vector3(320, 420, 0));
  // With the simulation off the finger still counts as a touch but no longer presses button 0.
  input.simulateMouseWithTouches = false;
  input.TouchDown(1, {5, 5});
  h.Step();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, CanceledTouchIsReportedOnce) {
  InputState s;
  s.touches.push_back({1, {0, 0}, false});
  input.Push(s);
  s.touches[0].canceled = true;
  // The canceled touch stays in the queued state for two frames, yet the second of them must
  // report no touch.
  input.Hold(s, 2);
  h.Step(2);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  h.Step(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchOutOfRangeLogsAndGivesADefault) {
  h.Step();
  Touch t = Input::GetTouch(2);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_TRUE(h.log().Has(LogLevel::Error, "[Input] Touch index 2 out of range; 0 touches this frame"));
}

TEST_F(InputTest, ScreenSizeIsSettableAndRejectsNonsense) {
  Screen::SetSize(800, 600);
  // One bad side rejects the call. The height is 600 in both calls, so the width is what shows
  // that the old size was kept.
  Screen::SetSize(0, 600);
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 600);
  EXPECT_TRUE(h.log().Has(LogLevel::Error, "[Screen] Ignoring screen size 0x600"));
}

TEST_F(InputTest, JoystickGivesTheDragDirectionAndResetsOnRelease) {
  auto* stick = GameObject::Create("stick")->AddComponent<VirtualJoystick>();
  stick->radius = 100.0f;
  input.PressMouse({500, 500});
  input.PressMouse({530, 540});  // half a radius up-right
  input.PressMouse({500, 900});  // far past the rim: clamped to length 1
  input.ReleaseMouse();
  // Two steps take the first two presses: the first sets the base at (500, 500), the second is
  // (30, 40) away, which over the radius of 100 gives (0.3, 0.4).
  h.Step(2);
  EXPECT_NEAR(stick->Direction().x, 0.3f, 1e-5f);
  EXPECT_NEAR(stick->Direction().y, 0.4f, 1e-5f);
  h.Step();
  EXPECT_NEAR(stick->Direction().y, 1.0f, 1e-5f);
  // The pointer is 400 above the base, but the handle stops at the radius: 500 + 100 = 600.
  EXPECT_EQ(stick->handlePosition(), Vector2(500, 600));
  h.Step();
  EXPECT_EQ(stick->Direction(), Vector2());
}

TEST_F(InputTest, JoystickMovedOutOfViewForgetsTheDrag) {
  auto* stick = GameObject::Create("stick")->AddComponent<VirtualJoystick>();
  input.PressMouse({500, 500});
  input.Drag({500, 500}, {500, 700}, 3);
  h.Step(3);
  EXPECT_GT(stick->Direction().y, 0.5f);
  stick->MoveJoystickOutOfView();
  stick->SetJoystickVisible(false);
  h.Step();  // still held, but the stick waits for a new press
  EXPECT_EQ(stick->Direction(), Vector2());
  EXPECT_LT(stick->basePosition().x, 0.0f);
  EXPECT_FALSE(stick->joystickVisible());
}

}  // namespace
