/*
 * Checks clip playback, fades, layers, end events and the named-state player by stepping a harness
 * a set number of frames and comparing times, weights and received events. The harness runs 60
 * frames to the second, so the step counts follow from clip lengths: half a second is 30 steps.
 * Many tests stop one frame short of a moment, check that nothing has happened, and then take the
 * one step that should trigger it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Time.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Records the animation events the object receives, with the frame.
struct Receiver : Component, AnimationEventReceiver {
  std::vector<std::string> got;
  void OnAnimationEvent(std::string_view fn) override {
    // The frame is part of the text, so one comparison checks which event came, when, and in what
    // order: "Launch@30".
    got.push_back(std::string(fn) + "@" + std::to_string(Time::frameCount()));
  }
};

// Members are built in the order declared and destroyed in reverse. The harness must stay first,
// so that it exists before the object is created and outlives the other members.
struct AnimationTest : ::testing::Test {
  Harness h;
  GameObject* go = GameObject::Create("enemy");
  Animation* anim = go->AddComponent<Animation>();
  Receiver* receiver = go->AddComponent<Receiver>();

  // Adds a clip to the fixture's animation and returns the one the component holds, found by name,
  // rather than the local it was built from.
  std::shared_ptr<const AnimationClip> Clip(std::string name, float length, bool loop = false,
                                            std::vector<std::pair<float, std::string>> events = {}) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.loop = loop;
    for (auto& [t, fn] : events) c.AddEvent(t, fn);
    anim->AddClip(c);
    return anim->FindClip(c.name);
  }
};

// The event at 0.5 s falls on frame 30 and the end of the 1 s clip on frame 60. The 30 further
// steps show that a finished clip raises neither again.
TEST_F(AnimationTest, EventFiresAtItsTimeAndTheClipEndAfter) {
  auto attack = Clip("attack", 1.0f, false, {{0.5f, "Launch"}});
  std::vector<int> ends;
  AnimationState* s = anim->Play(attack);
  s->SetEndEvent([&] { ends.push_back(Time::frameCount()); });
  h.Step(29);
  EXPECT_TRUE(receiver->got.empty());
  h.Step(1);
  EXPECT_EQ(receiver->got, std::vector<std::string>{"Launch@30"});
  h.Step(29);
  EXPECT_TRUE(ends.empty());
  EXPECT_TRUE(s->isPlaying());
  h.Step(1);
  EXPECT_EQ(ends, std::vector<int>{60});
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->normalizedTime(), 1.0f);  // holds the last pose
  EXPECT_FLOAT_EQ(s->weight(), 1.0f);
  h.Step(30);
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(receiver->got.size(), 1u);
}

// Each step takes 1.5 / 60 = 0.025 off the time, so the clip falls from 0.6 to zero in 24 steps
// and passes the event at 0.31 on the twelfth.
TEST_F(AnimationTest, BackwardsStatePlaysDownToZeroFiringEventsOnTheWay) {
  auto jump = Clip("jump", 1.5f, false, {{0.31f, "Land"}, {1.2f, "TakeOff"}});
  AnimationState* s = anim->CrossFade(jump, 0.25f);
  s->SetTime(0.6f);
  s->SetSpeed(-1.5f);
  int ended = 0;
  s->SetEndEvent([&] { ++ended; });
  h.Step(6);  // 0.1 s at -1.5: time 0.45
  EXPECT_NEAR(s->time(), 0.45f, 1e-4f);
  EXPECT_TRUE(receiver->got.empty());
  h.Step(5);  // time 0.325
  EXPECT_TRUE(receiver->got.empty());
  h.Step(1);  // time 0.3: passed 0.31 going down
  EXPECT_EQ(receiver->got, std::vector<std::string>{"Land@12"});
  h.Step(11);  // time 0.025
  EXPECT_EQ(ended, 0);
  h.Step(1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_EQ(receiver->got.size(), 1u);  // TakeOff lies above where it started
}

TEST_F(AnimationTest, FixedSpeedCrossFadeMovesWeightsAtOneOverTheFade) {
  auto idle = Clip("idle", 1.0f, true);
  auto walk = Clip("walk", 1.0f, true);
  AnimationState* i = anim->Play(idle);
  // Lets the first clip settle at full weight before the fade begins.
  h.Step(1);
  AnimationState* w = anim->CrossFade(walk, 0.5f);
  // 15 frames are 0.25 s, half of the fade, so the two weights meet at 0.5.
  h.Step(15);
  EXPECT_NEAR(w->weight(), 0.5f, 1e-4f);
  EXPECT_NEAR(i->weight(), 0.5f, 1e-4f);
  // Back to idle mid-fade: from 0.5 at the same speed, so a quarter second.
  anim->CrossFade(idle, 0.5f);
  h.Step(15);
  EXPECT_FLOAT_EQ(i->weight(), 1.0f);
  EXPECT_FLOAT_EQ(w->weight(), 0.0f);
  EXPECT_FALSE(w->isPlaying());
  // Going back to a clip reuses its state, so the pointer from the first Play is current again.
  EXPECT_EQ(anim->CurrentState(), i);
}

TEST_F(AnimationTest, FixedDurationFadeTakesTheWholeFadeFromAnyWeight) {
  auto idle = Clip("idle", 1.0f, true);
  auto walk = Clip("walk", 1.0f, true);
  anim->Play(idle);
  h.Step(1);
  AnimationState* w = anim->CrossFade(walk, 0.5f);
  h.Step(15);
  // The fade starts from weight 0.5 and spreads the missing 0.5 over the full half second. After
  // 15 frames half of that is done, giving 0.75, where a fixed-speed fade would already have
  // reached 1.
  AnimationState* i = anim->CrossFade(idle, 0.5f, 0, FadeMode::FixedDuration);
  h.Step(15);
  EXPECT_NEAR(i->weight(), 0.75f, 1e-4f);
  EXPECT_NEAR(w->weight(), 0.25f, 1e-4f);
}

// 30 frames bring the clip to 0.5 s. A second cross-fade to it leaves that time alone, and only
// the FromStart mode rewinds it.
TEST_F(AnimationTest, PlayingAClipThatIsPlayingKeepsItsTime) {
  auto run = Clip("run", 2.0f, true);
  anim->CrossFade(run, 0.3f);
  h.Step(30);
  AnimationState* s = anim->CrossFade(run, 0.3f);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  s = anim->CrossFade(run, 0.3f, 0, FadeMode::FromStart);
  EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AnimationTest, FinishedClipRestartsWhenPlayedAgain) {
  auto hit = Clip("hit", 0.25f);
  AnimationState* s = anim->Play(hit);
  // The clip lasts 15 frames, so it is over by now.
  h.Step(20);
  EXPECT_FALSE(anim->IsPlaying("hit"));
  anim->Play(hit);
  EXPECT_TRUE(anim->IsPlaying("hit"));
  // Read through the first pointer: playing again rewinds the same state instead of making a new
  // one.
  EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AnimationTest, LoopingClipEndsEveryLoopUntilItsEndEventsAreCleared) {
  auto idle = Clip("idle", 0.5f, true, {{0.0f, "Blink"}});
  AnimationState* s = anim->Play(idle);
  int ends = 0;
  s->SetEndEvent([&] { ++ends; });
  // The loop wraps on frames 30 and 60, which gives two ends. The event at time zero fires at the
  // start and at both wraps, which gives three.
  h.Step(61);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(receiver->got.size(), 3u);  // at the start and at each wrap
  s->ClearEndEvents();
  h.Step(60);
  EXPECT_EQ(ends, 2);
  // The count of ends goes on without a listener: frames 90 and 120 add two more.
  EXPECT_EQ(s->timesEnded(), 4);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AnimationTest, EndEventIsReplacedNotStacked) {
  auto open = Clip("open", 0.1f);
  int first = 0, second = 0;
  anim->Play(open)->SetEndEvent([&] { ++first; });
  // The clip is still playing, so this returns the same state and the second handler takes the
  // place of the first.
  anim->Play(open)->SetEndEvent([&] { ++second; });
  h.Step(10);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// Suspends until the state ends, then logs the frame in which it resumed. The log is held by
// reference across the wait, so it must outlive the routine.
Routine WaitForClip(AnimationState* s, std::vector<int>& log) {
  co_await s->WaitForEnd();
  log.push_back(Time::frameCount());
}

TEST_F(AnimationTest, RoutineWaitsUntilTheStateEnds) {
  auto cry = Clip("battlecry", 0.5f);
  AnimationState* s = anim->CrossFade(cry, 0.1f);
  // Double speed halves the 0.5 s clip to 0.25 s, which is 15 frames.
  s->SetSpeed(2.0f);
  std::vector<int> log;
  receiver->StartRoutine(WaitForClip(s, log));
  h.Step(15);
  EXPECT_TRUE(log.empty());
  h.Step(1);
  EXPECT_EQ(log, std::vector<int>{16});  // ended in frame 15, resumed in the next
}

// The looping clip is only four frames into its one-second length when checked, so a wrap cannot
// have ended the wait. The 0.2 s fade needs 12 frames, so the wait ends as the fade begins, not
// when it completes.
TEST_F(AnimationTest, WaitOnAStateThatIsFadedOutEnds) {
  auto idle = Clip("idle", 1.0f, true);
  auto walk = Clip("walk", 1.0f, true);
  AnimationState* s = anim->Play(idle);
  std::vector<int> log;
  receiver->StartRoutine(WaitForClip(s, log));
  h.Step(3);
  anim->CrossFade(walk, 0.2f);
  h.Step(1);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(AnimationTest, LayersHaveWeightsSpeedsAndMasks) {
  auto idle = Clip("idle", 1.0f, true);
  auto shield = Clip("shield", 1.0f);
  anim->Layer(1).SetMask({"UpperBodyMask", {"Spine", "LeftArm", "RightArm"}});
  // The weight is set before the fade, which climbs from there to 1 in 30 frames.
  anim->Layer(1).weight = 0.0f;
  anim->Layer(1).StartFade(1.0f, 0.5f);
  anim->Layer(1).speed = 0.5f;
  anim->Play(idle, 0);
  AnimationState* s = anim->CrossFade(shield, 0.25f, 1);
  h.Step(30);
  EXPECT_EQ(anim->layerCount(), 2);
  EXPECT_TRUE(anim->Layer(1).hasMask);
  EXPECT_FLOAT_EQ(anim->Layer(1).weight, 1.0f);
  EXPECT_NEAR(s->time(), 0.25f, 1e-4f);  // half speed for half a second
  EXPECT_TRUE(anim->IsPlaying("idle"));  // the base layer is untouched
}

TEST_F(AnimationTest, StopEndsEveryStateOfEveryLayer) {
  anim->Play(Clip("idle", 1.0f, true));
  // Plays on layer 2, so stopping only the base layer would leave this clip running and fail the
  // test.
  anim->Play(Clip("wave", 1.0f), 2);
  h.Step(2);
  anim->Stop();
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_EQ(anim->CurrentState(0), nullptr);
}

TEST_F(AnimationTest, UnknownClipAndUnheardEventAreLogged) {
  EXPECT_EQ(anim->Play("nope"), nullptr);
  EXPECT_TRUE(h.log().Has(LogLevel::Warning, "[Animation] Play: no clip 'nope' on 'enemy'"));
  GameObject* other = GameObject::Create("prop");
  auto* a = other->AddComponent<Animation>();
  AnimationClip c;
  c.name = "spin";
  c.length = 0.1f;
  // Due on the third frame, well within the six steps below. This object has no Receiver, so the
  // event finds no one to take it.
  c.AddEvent(0.05f, "Footstep");
  a->AddClip(c);
  a->Play("spin");
  h.Step(6);
  EXPECT_TRUE(h.log().Has(LogLevel::Warning, "[Animation] Event 'Footstep' has no receiver on 'prop'"));
}

// Both events are due in the same frame, and the first destroys the object together with the
// animation that is delivering them. The second has no object left to go to. The fixture's
// pointers are dead after that, so the check looks the object up by name.
TEST_F(AnimationTest, DestroyingTheObjectFromAnEventIsSafe) {
  AnimationClip c;
  c.name = "die";
  c.length = 0.5f;
  c.AddEvent(0.1f, "", [this] { DestroyImmediate(go); });
  c.AddEvent(0.1f, "After");
  anim->AddClip(c);
  anim->Play("die");
  h.Step(30);
  EXPECT_EQ(GameObject::Find("enemy"), nullptr);
}

// With the time scale at zero the first clip stays at its start, while the one marked unscaled
// covers half a second in 30 frames.
TEST_F(AnimationTest, TimeScaleSlowsTheClipUnlessItRunsUnscaled) {
  auto a = Clip("a", 1.0f, true);
  AnimationState* s = anim->Play(a);
  GameObject* ui = GameObject::Create("ui");
  auto* uiAnim = ui->AddComponent<Animation>();
  uiAnim->updateUnscaled = true;
  AnimationClip c;
  c.name = "pulse";
  c.length = 1.0f;
  c.loop = true;
  uiAnim->AddClip(c);
  AnimationState* u = uiAnim->Play("pulse");
  Time::SetTimeScale(0.0f);
  h.Step(30);
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_NEAR(u->time(), 0.5f, 1e-4f);
}

// ---------------------------------------------------------------- state player

TEST(AnimatorTest, PlaysStatesByNameAndHoldsTheEndOfOneThatDoesNotLoop) {
  Harness h;
  GameObject* go = GameObject::Create("cloud");
  auto* animator = go->AddComponent<Animator>();
  auto* receiver = go->AddComponent<Receiver>();
  AnimationClip enter;
  enter.name = "Enter";
  enter.length = 0.5f;
  // A quarter second is 15 frames, which matches the first check below.
  enter.AddEvent(0.25f, "Halfway");
  animator->AddState(enter);
  AnimationClip exit;
  exit.name = "Exit";
  exit.length = 0.5f;
  animator->AddState(exit);

  animator->Play("Enter");
  EXPECT_TRUE(animator->IsInState("Enter"));
  h.Step(15);
  EXPECT_EQ(receiver->got, std::vector<std::string>{"Halfway@15"});
  // 45 frames in all, past the 30-frame clip, so a normalized time of 1 shows the end being held.
  h.Step(30);
  EXPECT_TRUE(animator->currentStateEnded());
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
  animator->Play("Exit");
  EXPECT_EQ(animator->currentStateName(), "Exit");
  EXPECT_FALSE(animator->currentStateEnded());

  // An unknown name is logged and leaves the current state in place.
  animator->Play("Missing");
  EXPECT_TRUE(h.log().Has(LogLevel::Warning, "[Animator] State 'Missing' not found on 'cloud'"));
  EXPECT_EQ(animator->currentStateName(), "Exit");

  animator->SetBool("OnGround", true);
  animator->SetTrigger("Normal");
  EXPECT_TRUE(animator->GetBool("OnGround"));
  EXPECT_TRUE(animator->IsTriggerSet("Normal"));
  animator->ClearController();
  EXPECT_FALSE(animator->hasController());
  EXPECT_EQ(animator->currentStateName(), "");
}

}  // namespace

namespace {

// The first animator's event switches the second off during the same update, which relies on the
// first being updated before it. The clips last 10 s, so neither ends within the 69 frames
// stepped.
TEST(AnimatorTest, DisabledAnimatorHoldsItsTimeUntilEnabledAgain) {
  Harness h;
  auto* first = GameObject::Create("first")->AddComponent<Animator>();
  auto* second = GameObject::Create("second")->AddComponent<Animator>();
  AnimationClip trip;
  trip.name = "Trip";
  trip.length = 10.0f;
  // Fires on frame 3, before the second animator advances in the same update.
  trip.AddEvent(0.04f, "", [&] { second->SetEnabled(false); });
  first->AddState(trip);
  AnimationClip walk;
  walk.name = "Walk";
  walk.length = 10.0f;
  second->AddState(walk);
  first->Play("Trip");
  second->Play("Walk");

  h.Step(3);
  // The second animator moved on frames 1 and 2 only: 2/60 s of a 10 s clip is about 0.0033.
  const float held = second->normalizedTime();
  EXPECT_NEAR(held, 2.0f / 60.0f / 10.0f, 1e-6f) << "it advanced on the frame it was disabled";
  h.Step(30);
  EXPECT_FLOAT_EQ(second->normalizedTime(), held);

  // The object is deactivated before the animator is enabled again, so from here only the inactive
  // object can be holding the time.
  second->gameObject().SetActive(false);
  second->SetEnabled(true);
  h.Step(30);
  EXPECT_FLOAT_EQ(second->normalizedTime(), held) << "an inactive object's animator holds too";

  second->gameObject().SetActive(true);
  // Six frames add 0.1 s, or 0.01 of the clip, to the held value, so the time spent disabled or
  // inactive is not caught up.
  h.Step(6);
  EXPECT_NEAR(second->normalizedTime(), held + 6.0f / 60.0f / 10.0f, 1e-5f);
}

}  // namespace
