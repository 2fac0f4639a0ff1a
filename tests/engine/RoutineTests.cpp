/*
 * Checks how routines start, wait, nest, stop and fail when a Harness steps the frames. Each test
 * starts a coroutine on the runner component, advances a known number of frames and then looks at
 * a local variable that the coroutine changes through a reference. Those locals must therefore
 * outlive the routine's last resume. The time tests count on steps of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"

using namespace engine;

namespace {

struct Runner : Component {};

struct RoutineTest : ::testing::Test {
  Harness h;
  // Built after h, because members are initialised in order of declaration and the object needs
  // the harness's world.
  Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
};

// The increment comes before the wait, so n is one more than the number of resumes until the loop
// runs out.
Routine Count(int& n, int steps) {
  for (int i = 0; i < steps; ++i) {
    ++n;
    co_await NextFrame{};
  }
}

TEST_F(RoutineTest, RunsSynchronouslyToTheFirstWaitThenOncePerFrame) {
  int n = 0;
  RoutineHandle handle = runner->StartRoutine(Count(n, 3));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(handle.IsRunning());
  h.Step();
  EXPECT_EQ(n, 2);
  // The first of these steps brings n to 3 and the second leaves the loop; the other three find
  // nothing to resume.
  h.Step(5);
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(handle.IsRunning());
}

Routine Sleep(float seconds, bool& done) {
  co_await WaitForSeconds(seconds);
  done = true;
}

TEST_F(RoutineTest, WaitForSecondsFollowsTheTimeScale) {
  bool done = false;
  runner->StartRoutine(Sleep(1.0f, done));
  Time::SetTimeScale(0.5f);
  h.Step(100);  // 1.67 s of real time is 0.83 s of game time
  EXPECT_FALSE(done);
  // 125 steps are 2.08 s of real time and 1.04 s at half speed, just past the one second asked
  // for.
  h.Step(25);
  EXPECT_TRUE(done);

  bool frozen = false;
  runner->StartRoutine(Sleep(0.1f, frozen));
  // Set before the next step, so none of the 200 frames adds game time to the new wait.
  Time::SetTimeScale(0);
  h.Step(200);
  EXPECT_FALSE(frozen);
}

Routine RealSleep(float seconds, bool& done) {
  co_await WaitForSecondsRealtime(seconds);
  done = true;
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTheTimeScale) {
  bool done = false;
  Time::SetTimeScale(0);
  runner->StartRoutine(RealSleep(0.5f, done));
  // 29 steps are 0.48 s and 31 are 0.52 s, so the half second ends between the two checks.
  h.Step(29);
  EXPECT_FALSE(done);
  h.Step(2);
  EXPECT_TRUE(done);
}

Routine Gate(bool& open, int& passed) {
  // The lambda captures by reference and so sees the test's later changes to open; a copy would
  // stay false and the wait would not end.
  co_await WaitUntil([&] { return open; });
  ++passed;
  co_await WaitWhile([&] { return open; });
  ++passed;
}

TEST_F(RoutineTest, WaitUntilAndWaitWhilePollEachFrame) {
  bool open = false;
  int passed = 0;
  runner->StartRoutine(Gate(open, passed));
  h.Step(3);
  EXPECT_EQ(passed, 0);
  open = true;
  h.Step();
  EXPECT_EQ(passed, 1);
  h.Step(3);
  EXPECT_EQ(passed, 1);
  open = false;
  h.Step();
  EXPECT_EQ(passed, 2);
}

Routine Inner(std::vector<int>& log) {
  log.push_back(1);
  co_await NextFrame{};
  log.push_back(2);
}

Routine Outer(std::vector<int>& log) {
  log.push_back(0);
  co_await Inner(log);
  log.push_back(3);
  co_await Inner(log);
  log.push_back(4);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
  std::vector<int> log;
  RoutineHandle handle = runner->StartRoutine(Outer(log));
  EXPECT_EQ(log, (std::vector<int>{0, 1}));
  h.Step();
  // A single step does all this: Inner resumes and ends, Outer goes on in the same frame, and the
  // second Inner runs up to its wait.
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 1}));
  h.Step();
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 1, 2, 4}));
  EXPECT_FALSE(handle.IsRunning());
}

Routine WaitOther(RoutineHandle other, bool& done) {
  co_await other;
  done = true;
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutine) {
  int n = 0;
  bool done = false;
  RoutineHandle counting = runner->StartRoutine(Count(n, 4));
  runner->StartRoutine(WaitOther(counting, done));
  // Count with 4 steps needs four resumes to end, so it is still running after two frames and over
  // after six.
  h.Step(2);
  EXPECT_FALSE(done);
  h.Step(4);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StoppedRoutineNeverResumes) {
  int n = 0;
  RoutineHandle handle = runner->StartRoutine(Count(n, 100));
  h.Step(2);
  runner->StopRoutine(handle);
  int at = n;
  h.Step(5);
  EXPECT_EQ(n, at);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, RoutinesStopWithTheirComponentAndOnDeactivation) {
  int a = 0, b = 0;
  GameObject* other = GameObject::Create("other");
  auto* second = other->AddComponent<Runner>();
  runner->StartRoutine(Count(a, 100));
  second->StartRoutine(Count(b, 100));
  h.Step(2);
  Destroy(runner);
  other->SetActive(false);
  // The counts are taken after this step, so the test asks for silence from the next frame on, not
  // within the frame of the Destroy call.
  h.Step();
  int atA = a, atB = b;
  h.Step(5);
  EXPECT_EQ(a, atA);
  EXPECT_EQ(b, atB);
  EXPECT_EQ(h.world().runningRoutines(), 0);
  // Reactivation does not bring a stopped routine back.
  other->SetActive(true);
  h.Step(3);
  EXPECT_EQ(b, atB);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  int n = 0;
  runner->gameObject().SetActive(false);
  RoutineHandle handle = runner->StartRoutine(Count(n, 3));
  EXPECT_FALSE(handle.IsRunning());
  // A start that succeeds runs the body to its first wait at once and would leave n at 1, so 0
  // shows that the body was not entered.
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(h.log().Contains("inactive"));
}

Routine Throws() {
  // The wait moves the throw out of StartRoutine and into a later step, where the test has no call
  // of its own to catch it.
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

Routine CatchesNothing(bool& after) {
  co_await Throws();
  after = true;
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnErrorLine) {
  bool after = false;
  RoutineHandle handle = runner->StartRoutine(CatchesNothing(after));
  h.Step(2);
  EXPECT_FALSE(after);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(h.log().Has(LogLevel::Error, "[Routine] Unhandled exception: boom"));
}

Routine StopsItself(Runner& r, int& n) {
  ++n;
  // Runs while StartRoutine is still executing this body, so the routine stops itself from within.
  // It still reaches its next wait but must not resume after it, which leaves n at 1.
  r.StopAllRoutines();
  co_await NextFrame{};
  ++n;
}

TEST_F(RoutineTest, ARoutineMayStopItsOwnOwnersRoutines) {
  int n = 0;
  runner->StartRoutine(StopsItself(*runner, n));
  h.Step(3);
  EXPECT_EQ(n, 1);
}

}  // namespace
