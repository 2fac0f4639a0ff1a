// The frame and phase on which each kind of wait resumes, for routines started from Start,
// from Update and from a fixed step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Where the frame is: "f<frame>.<phase>", the phase being the hook that ran last.
std::string gPhase;
int gFixedStepOfFrame = 0;
int gFixedFrame = 0;
int gFirstFrame = 0;  // frames count from the case's first, as f1

// Created first, so each of its hooks runs before the others' and names the phase.
struct PhaseClock : Component {
  void Update() override { gPhase = "update"; }
  void LateUpdate() override { gPhase = "late"; }
  void FixedUpdate() override {
    if (gFixedFrame != Time::frameCount()) gFixedStepOfFrame = 0;
    gFixedFrame = Time::frameCount();
    gPhase = "fixed" + std::to_string(++gFixedStepOfFrame);
  }
};
std::string Now() { return "f" + std::to_string(Time::frameCount() - gFirstFrame + 1) + "." + gPhase; }

enum class From { Start, Update, FixedStep };

// Starts `make()` once, from the chosen hook of its first frame.
struct Starter : Component {
  From from = From::Start;
  std::function<Routine()> make;
  bool started = false;
  void Start() override {
    gPhase = "start";
    Go(From::Start);
  }
  void Update() override { Go(From::Update); }
  void FixedUpdate() override { Go(From::FixedStep); }
  void Go(From hook) {
    if (started || hook != from) return;
    started = true;
    StartRoutine(make());
  }
};

struct WaitCase {
  const char* wait;
  std::function<WaitAwaiter()> make;
  const char* fromStart;
  const char* fromUpdate;
  const char* fromFixedStep;
};

Routine WaitOnce(std::function<WaitAwaiter()> make, std::vector<std::string>& marks) {
  marks.push_back(Now());
  co_await make();
  marks.push_back(Now());
}

struct RoutineFrameTest : ::testing::Test {
  Harness h;
  std::vector<std::string> marks;
  void SetUp() override {
    // Two fixed steps in every frame, so a second step can show a resume it must not make.
    h.frameTime = 2 * Time::cBaseFixedStep;
    gPhase.clear();
    gFixedStepOfFrame = gFixedFrame = 0;
    GameObject::Create("clock")->AddComponent<PhaseClock>();
  }
  void Run(From from, std::function<Routine()> make) {
    auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
    starter->from = from;
    starter->make = std::move(make);
    gFirstFrame = Time::frameCount() + 1;
    h.Step(6);
  }
};

TEST_F(RoutineFrameTest, EachWaitResumesOnItsPinnedFrameAndPhase) {
  // Frames are 0.04 s; time waits count scaled and real seconds from the frame they began.
  const std::vector<WaitCase> cases = {
      {"NextFrame", [] { return NextFrame{}; }, "f2.update", "f2.update", "f2.update"},
      {"WaitFrames(1)", [] { return WaitFrames(1); }, "f2.update", "f2.update", "f2.update"},
      {"WaitFrames(3)", [] { return WaitFrames(3); }, "f4.update", "f4.update", "f4.update"},
      {"WaitForSeconds(0.1)", [] { return WaitForSeconds(0.1f); }, "f4.update", "f4.update", "f4.update"},
      {"WaitForSecondsRealtime(0.1)", [] { return WaitForSecondsRealtime(0.1f); }, "f4.update", "f4.update",
       "f4.update"},
      {"WaitUntil(true)", [] { return WaitUntil([] { return true; }); }, "f1.update", "f1.update", "f1.update"},
      {"WaitWhile(false)", [] { return WaitWhile([] { return false; }); }, "f1.update", "f1.update", "f1.update"},
      {"WaitForEndOfFrame", [] { return WaitForEndOfFrame{}; }, "f1.late", "f1.late", "f1.late"},
      {"WaitForFixedUpdate", [] { return WaitForFixedUpdate{}; }, "f1.fixed1", "f2.fixed1", "f1.fixed1"},
  };
  const char* started[] = {"f1.start", "f1.update", "f1.fixed1"};
  for (const WaitCase& c : cases) {
    const char* expected[] = {c.fromStart, c.fromUpdate, c.fromFixedStep};
    for (From from : {From::Start, From::Update, From::FixedStep}) {
      SCOPED_TRACE(std::string(c.wait) + " from " + started[static_cast<int>(from)]);
      marks.clear();
      Run(from, [&] { return WaitOnce(c.make, marks); });
      EXPECT_EQ(marks, (std::vector<std::string>{started[static_cast<int>(from)], expected[static_cast<int>(from)]}));
      h.world().objects().back()->SetActive(false);  // this case's starter and routine end here
    }
  }
}

Routine FixedThenFrame(std::vector<std::string>& marks) {
  co_await WaitForFixedUpdate{};
  marks.push_back(Now());
  co_await NextFrame{};
  marks.push_back(Now());
  co_await WaitFrames(1);
  marks.push_back(Now());
  co_await WaitForFixedUpdate{};
  marks.push_back(Now());
  co_await WaitForFixedUpdate{};
  marks.push_back(Now());
}

TEST_F(RoutineFrameTest, AWaitThatEndsInAFixedStepIsNotResumedByTheNextStepOfTheFrame) {
  Run(From::Update, [&] { return FixedThenFrame(marks); });
  EXPECT_EQ(marks, (std::vector<std::string>{"f2.fixed1", "f3.update", "f4.update", "f5.fixed1", "f5.fixed2"}));
}

Routine FramesAfterFrames(std::vector<std::string>& marks) {
  co_await NextFrame{};
  co_await NextFrame{};
  co_await NextFrame{};
  marks.push_back(Now());
  co_await WaitFrames(3);  // counts from here, not from an earlier wait
  marks.push_back(Now());
  co_await WaitFrames(0);
  marks.push_back(Now());
}

TEST_F(RoutineFrameTest, WaitFramesCountsFromTheFrameItBegan) {
  Run(From::Update, [&] { return FramesAfterFrames(marks); });
  h.Step(4);
  EXPECT_EQ(marks, (std::vector<std::string>{"f4.update", "f7.update", "f8.update"}));
}

}  // namespace
