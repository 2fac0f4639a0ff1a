/*
 * Runs tweens frame by frame and compares the values, callbacks and counts they produce with
 * numbers worked out by hand. Creating a tween registers it, chained setters shape it, and harness
 * steps then advance it on the game, real or physics clock. With the default frame time 60 steps
 * are one second, which is how the frame counts below turn into tween times. The ease tests call
 * the curve function directly and need no world. The last tests await tweens from routines, which
 * notice the end of a tween one frame after it happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/VectorAsserts.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Has no behaviour of its own; it gives a routine a component to be started on.
struct Runner : Component {};

struct TweenTest : ::testing::Test {
  Harness h;
  GameObject* go = GameObject::Create("mover");
  // Refers into go, so it must not be used once a test has destroyed that object.
  Transform& t = go->transform();
};

// ---------------------------------------------------------------- clocks and ids

TEST_F(TweenTest, KilledByIdStopsAtOnceWhileAnotherCompletesOnTimeUnderTimeScale) {
  float a = 0, b = 0;
  bool aCompleted = false, bCompleted = false;
  Tween::Float(0, 1, 1.0f, [&](float v) { a = v; }).SetEase(Ease::Linear).SetId("a").OnComplete([&] {
    aCompleted = true;
  });
  Tween::Float(0, 1, 1.0f, [&](float v) { b = v; }).SetEase(Ease::Linear).OnComplete([&] { bCompleted = true; });
  Time::SetTimeScale(2.0f);
  h.Step(6);  // 0.2 s of game time
  EXPECT_NEAR(a, 0.2f, 1e-4f);
  EXPECT_TRUE(Tween::IsPlayingById("a"));

  // Killing returns how many tweens it stopped, leaves the value where it was and does not run
  // OnComplete. The second tween runs on undisturbed as the comparison.
  EXPECT_EQ(Tween::KillById("a"), 1);
  EXPECT_FALSE(Tween::IsPlayingById("a"));
  float frozen = a;
  h.Step(23);  // 29 frames: 0.967 s of game time
  EXPECT_EQ(a, frozen);
  EXPECT_FALSE(aCompleted);
  EXPECT_FALSE(bCompleted);
  h.Step(1);  // 30 frames at double speed: one second
  EXPECT_TRUE(bCompleted);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillByIdStopsEveryTweenWithThatId) {
  int updates = 0;
  for (int i = 0; i < 3; ++i) Tween::Float(0, 1, 1.0f, [&](float) { ++updates; }).SetId("rocket");
  Tween::Float(0, 1, 1.0f, [](float) {}).SetId("other");
  EXPECT_EQ(Tween::KillById("rocket"), 3);
  h.Step(5);
  // The tweens were killed before the first step, so this also shows that creating a tween does
  // not call its setter.
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(Tween::IsPlayingById("other"));
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeScaleIsZero) {
  float unscaled = 0, scaled = 0;
  Tween::Float(0, 10, 1.0f, [&](float v) { unscaled = v; }).SetUpdate(true).SetEase(Ease::Linear);
  Tween::Float(0, 10, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  Time::SetTimeScale(0.0f);
  h.Step(30);
  // Half a second of real time gives 5, although no game time passes. At the end the value is
  // exactly 10, not merely close to it.
  EXPECT_NEAR(unscaled, 5.0f, 1e-3f);
  EXPECT_EQ(scaled, 0.0f);
  h.Step(30);
  EXPECT_EQ(unscaled, 10.0f);
  EXPECT_EQ(scaled, 0.0f);
}

TEST_F(TweenTest, TimeScaleTweenReachesItsTargetAndCanBeReplacedById) {
  // The game's gradual time-scale change: one tween with a fixed id, restarted on change.
  auto startChange = [](float to) {
    // Has to come before the new tween: two live tweens would both write the time scale, and after
    // the new one was created the shared id would match that one as well.
    Tween::KillById("timeScaleTween");
    // The start value is read through the getter, so a replacement carries on from the scale the
    // old change had reached. The tween runs on unscaled time because it alters the very scale
    // that would otherwise stretch or shrink its own second.
    Tween::To([] { return Time::timeScale(); },
              [](float v) {
                Time::SetTimeScale(v);
                // The physics step grows and shrinks with the scale, 0.06 at a scale of 3 for
                // example, so the number of physics steps per real second stays the same.
                Time::SetFixedDeltaTime(Time::cBaseFixedStep * v);
              },
              to, 1.0f)
        .SetId("timeScaleTween")
        .SetUpdate(true);
  };
  startChange(3.0f);
  h.Step(30);
  EXPECT_GT(Time::timeScale(), 1.0f);
  EXPECT_LT(Time::timeScale(), 3.0f);
  startChange(1.0f);
  EXPECT_EQ(Tween::ActiveCount(), 1);  // the old change was killed, not left running
  h.Step(60);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_FALSE(Tween::IsPlayingById("timeScaleTween"));
}

TEST_F(TweenTest, FixedTweenAdvancesByPhysicsSteps) {
  float v = 0, unscaledSteps = 0;
  Tween::Float(0, 1, 0.1f, [&](float x) { v = x; }).SetUpdate(UpdateType::Fixed).SetEase(Ease::Linear);
  Tween::Float(0, 1, 0.1f, [&](float x) { unscaledSteps = x; })
      .SetUpdate(UpdateType::Fixed, true)
      .SetEase(Ease::Linear);
  // Half speed with the game's step of 0.02 x scale: 0.01 s of game time, 0.02 s real, per step.
  Time::SetTimeScale(0.5f);
  Time::SetFixedDeltaTime(0.01f);
  h.frameTime = 0.02f;
  // One physics step falls in each of the two frames. The scaled tween has covered 0.02 of its 0.1
  // s and the unscaled one 0.04 of 0.1, hence 0.2 and 0.4.
  h.Step(2);
  EXPECT_NEAR(v, 0.2f, 1e-4f);
  EXPECT_NEAR(unscaledSteps, 0.4f, 1e-4f);
}

TEST_F(TweenTest, StartsOnTheFrameAfterItWasCreatedAndHonoursItsDelay) {
  std::vector<std::string> calls;
  Tween::Move(t, {10, 0, 0}, 1.0f)
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .OnStart([&] { calls.push_back("start@" + std::to_string(Time::frameCount())); })
      .OnComplete([&] { calls.push_back("complete@" + std::to_string(Time::frameCount())); });
  // One frame short of the 0.5 s delay, so neither the start callback nor a movement may have
  // happened yet.
  h.Step(29);
  EXPECT_EQ(t.position().x, 0.0f);
  EXPECT_TRUE(calls.empty());
  h.Step(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], "start@30");
  // The second of movement counts from the end of the delay: half the way at frame 60, complete at
  // frame 90.
  h.Step(30);
  EXPECT_NEAR(t.position().x, 5.0f, 1e-3f);
  h.Step(30);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1], "complete@90");
  EXPECT_EQ(t.position(), Vector3(10, 0, 0));
}

// ---------------------------------------------------------------- eases

struct EaseCase {
  Ease ease;
  // Progress through the tween, from 0 to 1.
  float t;
  float expected;
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by value, so a new curve is covered here only if it lies between these two
  // enumerators. The trace names the failing curve by its number.
  for (int e = static_cast<int>(Ease::Default); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f);
  }
}

TEST(EaseTest, MidpointsMatchHandComputedValues) {
  // The in-out power curves are sampled at 0.25 because they pass through 0.5 at the middle
  // whatever their power is. InOutQuad gives 2 x 0.25^2 = 0.125 and InOutQuint 16 x 0.25^5 =
  // 0.015625.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::Default, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InSine, 0.5f, 0.29289322f},  // 1 - cos(pi/4)
      {Ease::OutSine, 0.5f, 0.70710678f},                                       // sin(pi/4)
      {Ease::InOutSine, 0.5f, 0.5f},        {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InBack, 0.5f, -0.0876975f},  // 0.25 * (2.70158 * 0.5 - 1.70158)
      {Ease::OutBack, 0.5f, 1.0876975f},                                        // mirror of the above
      {Ease::OutBounce, 0.5f, 0.765625f},   // second bounce: 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75
      {Ease::OutBounce, 0.2f, 0.3025f},     // first arc: 7.5625 * 0.04
      {Ease::OutElastic, 0.5f, 1.015625f},  // 2^-5 * sin(0.425 * 2pi / 0.3) + 1, sine is 0.5
      {Ease::InElastic, 0.5f, -0.015625f},  // mirror of the above
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseTest, InOutElasticIsTheInHalfThenTheOutHalfMeetingAtTheMiddle) {
  // The first half is the in-curve at double speed and half height, so 0.25 maps to half of
  // InElastic(0.5). The second half does the same with the out-curve and adds 0.5.
  const EaseCase cases[] = {
      {Ease::InOutElastic, 0.25f, -0.0078125f},  // half of InElastic(0.5)
      {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::InOutElastic, 0.75f, 1.0078125f},  // half of OutElastic(0.5), lifted by a half
      {Ease::InOutElastic, 0.45f, -0.125f},     // half of InElastic(0.9): -2^-1 * sin(-0.175 * 2pi / 0.3), sine is 0.5
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
  // Point symmetric about the middle, and without a jump there.
  for (float t : {0.05f, 0.2f, 0.4f, 0.49f}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(Evaluate(Ease::InOutElastic, t) + Evaluate(Ease::InOutElastic, 1.0f - t), 1.0f, 1e-5f);
  }
  EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.4999f), Evaluate(Ease::InOutElastic, 0.5001f), 0.01f);
}

TEST(EaseTest, BackOvershootIsAdjustable) {
  // The last argument is the amount of overshoot. With 0 the curve is 1 - 0.5^3 = 0.875 at the
  // middle.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);  // no overshoot: out-cubic
  float peak = 0;
  // With an overshoot of 3 the top is at the middle: 1 - 4 x 0.125 + 3 x 0.25 = 1.25. The samples
  // include that point, and the default overshoot reaches only about 1.09 there.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.0f, 3.0f));
  EXPECT_GT(peak, 1.2f);
}

TEST_F(TweenTest, TweenUsesTheEaseItIsGiven) {
  Tween::MoveY(t, 8.0f, 1.0f).SetEase(Ease::InQuad);
  h.Step(30);
  // The in-quad value at half time is 0.25, and 0.25 x 8 = 2. A linear move would be at 4.
  EXPECT_NEAR(t.position().y, 2.0f, 1e-3f);
}

// ---------------------------------------------------------------- transforms

TEST_F(TweenTest, RelativeBlendableMovesAddToEachOther) {
  t.SetPosition({1, 0, 5});
  // A hop, and a slide of one cell toward the player, at the same time.
  Tween::BlendableMoveBy(t, {0, 1, 0}, 0.5f).SetEase(Ease::Linear);
  Tween::BlendableMoveBy(t, {0, 0, -1}, 1.0f).SetEase(Ease::Linear);
  // 0.25 s in, the hop is half done and the slide a quarter done: y is 0.5 and z is 5 - 0.25 =
  // 4.75. The sum holds because a blendable move adds its change since the last update and does
  // not write an absolute position.
  h.Step(15);
  ExpectNear(t.position(), {1, 0.5f, 4.75f});
  h.Step(45);
  ExpectNear(t.position(), {1, 1, 4});
}

TEST_F(TweenTest, BlendableMoveAddsToAnOrdinaryMoveOnAnotherAxis) {
  // Writes z alone. If it set the whole position, it would wipe out the height that the hop adds.
  Tween::MoveZ(t, -3.0f, 1.0f).SetEase(Ease::Linear);
  auto hop = Tween::BlendableMoveBy(t, {0, 0.415f, 0}, 0.2f).SetEase(Ease::InSine);
  h.Step(60);
  ExpectNear(t.position(), {0, 0.415f, -3});
  // The hop ended after 12 frames, and its handle must still answer long after that.
  EXPECT_TRUE(hop.IsComplete());
}

TEST_F(TweenTest, SetRelativeMovesByTheValueFromWhereTheTargetIsWhenItStarts) {
  t.SetPosition({2, 0, 0});
  // The end value is fixed when the delay runs out, not here: (4, 0, 0) + (1, 1, 0) = (5, 1, 0).
  // Taking the position at creation would end at (3, 1, 0).
  Tween::Move(t, {1, 1, 0}, 0.5f).SetRelative().SetDelay(0.1f);
  t.SetPosition({4, 0, 0});  // moved before the delay ends
  h.Step(60);
  ExpectNear(t.position(), {5, 1, 0});
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
  // Speed based, so the 5 is units per second: a distance of 10 takes 2 s, and after 60 frames the
  // move is half done.
  auto tw = Tween::Move(t, {10, 0, 0}, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
  h.Step(60);
  EXPECT_NEAR(tw.Duration(), 2.0f, 1e-5f);
  EXPECT_NEAR(t.position().x, 5.0f, 1e-3f);
  h.Step(60);
  EXPECT_EQ(t.position().x, 10.0f);
}

TEST_F(TweenTest, RotateFullWayPast360TurnsWhereTheShortestWayWouldNot) {
  GameObject* other = GameObject::Create("other");
  // The full 360 degrees are kept and the halfway pose is 180. The fast mode below sees 360 as the
  // same pose as 0 and does not move.
  Tween::LocalRotate(t, {0, 360, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Tween::LocalRotate(other->transform(), {0, 360, 0}, 1.0f, RotateMode::Fast).SetEase(Ease::Linear);
  h.Step(30);
  EXPECT_NEAR(t.localEulerAngles().y, 180.0f, 0.05f);
  EXPECT_NEAR(Quaternion::Angle(other->transform().localRotation(), Quaternion::identity), 0.0f, 0.05f);
}

TEST_F(TweenTest, ShortestRotateTakesTheShortArc) {
  t.SetLocalEulerAngles({0, 350, 0});
  Tween::LocalRotate(t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  h.Step(30);
  // From 350 to 10 the short way is 20 degrees through 0, so halfway is 0, where the long way
  // would be at 180. DeltaAngle accepts a reading just below 360 as well as one just above 0.
  EXPECT_NEAR(Mathf::DeltaAngle(t.localEulerAngles().y, 0.0f), 0.0f, 0.05f);
  h.Step(30);
  EXPECT_NEAR(t.localEulerAngles().y, 10.0f, 0.05f);
}

TEST_F(TweenTest, AdditiveRotationsSpinAFullTwoTurnsAndCombine) {
  Tween::BlendableRotateBy(t, {720, 0, 0}, 0.5f, Space::Self).SetEase(Ease::Linear);
  Tween::BlendableRotateBy(t, {0, 90, 0}, 0.5f, Space::World).SetEase(Ease::Linear);
  int quarterTurnsSeen = 0;
  for (int i = 0; i < 30; ++i) {
    h.Step();
    // The world turn alone stays within 90 degrees, so a larger angle can only come from the spin.
    // The end pose could not show this, since two whole turns leave no trace in it.
    if (Quaternion::Angle(t.rotation(), Quaternion::identity) > 100.0f) ++quarterTurnsSeen;
  }
  EXPECT_GT(quarterTurnsSeen, 0);  // it really went round
  EXPECT_NEAR(Quaternion::Angle(t.rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);
}

TEST_F(TweenTest, LocalJumpArcsAndLands) {
  Tween::LocalJump(t, {0, 0, 2}, 1.0f, 1, 1.0f).SetEase(Ease::Linear);
  h.Step(30);
  // Halfway along, the jump is at its full height of 1 and has covered half of the 2 units along
  // z.
  ExpectNear(t.localPosition(), {0, 1, 1}, 1e-3f);
  h.Step(30);
  ExpectNear(t.localPosition(), {0, 0, 2});
}

TEST_F(TweenTest, PunchScaleReachesThePunchAndSpringsBack) {
  t.SetLocalScale({2, 2, 2});
  // 10 swings a second for 0.5 s: 5 swing points, 6 equal segments of 5 frames.
  Tween::PunchScale(t, {1, 1, 1}, 0.5f, 10, 1.0f);
  h.Step(5);
  // The first swing point is the full punch on top of the starting scale: 2 + 1 = 3.
  ExpectNear(t.localScale(), {3, 3, 3}, 1e-3f);
  h.Step(5);
  ExpectNear(t.localScale(), {2 - 0.8f, 2 - 0.8f, 2 - 0.8f}, 1e-3f);  // elastic swing past the start
  h.Step(20);
  ExpectNear(t.localScale(), {2, 2, 2});
}

TEST_F(TweenTest, PunchWithoutElasticityNeverSwingsPastTheStart) {
  float lowest = 0;
  // The lowest height is tracked after each update, because a dip below the start between two
  // checks would otherwise go unseen.
  Tween::PunchPosition(t, {0, 1, 0}, 0.5f, 10, 0.0f).OnUpdate([&] { lowest = std::min(lowest, t.localPosition().y); });
  h.Step(40);
  EXPECT_EQ(lowest, 0.0f);
  ExpectNear(t.localPosition(), {0, 0, 0});
}

TEST_F(TweenTest, ShakeRotationStaysWithinStrengthAndReturns) {
  Random::InitState(7);
  float most = 0;
  Tween::ShakeRotation(t, 0.5f, {0, 20, 0}).OnUpdate([&] {
    // The angle is measured from the starting pose, so the largest one seen must stay within the
    // strength of 20. The small extra in the check is for rounding.
    most = std::max(most, Quaternion::Angle(t.localRotation(), Quaternion::identity));
  });
  h.Step(40);
  EXPECT_GT(most, 1.0f);
  EXPECT_LE(most, 20.01f);
  EXPECT_NEAR(Quaternion::Angle(t.localRotation(), Quaternion::identity), 0.0f, 1e-3f);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndTweensBack) {
  t.SetLocalScale({1, 1, 1});
  // From() swaps the direction and takes effect at once: the given 0 is written before the first
  // step, and the scale the target had, 1, becomes the end value.
  Tween::Scale(t, 0.0f, 0.5f).From().SetEase(Ease::Linear);
  ExpectNear(t.localScale(), {0, 0, 0});
  h.Step(15);
  ExpectNear(t.localScale(), {0.5f, 0.5f, 0.5f}, 1e-3f);
  h.Step(15);
  ExpectNear(t.localScale(), {1, 1, 1});
}

// ---------------------------------------------------------------- loops

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  float restart = 0, yoyo = 0, inc = 0;
  Tween::Float(0, 1, 0.5f, [&](float v) { restart = v; }).SetEase(Ease::Linear).SetLoops(3);
  Tween::Float(0, 1, 0.5f, [&](float v) { yoyo = v; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Tween::Float(0, 1, 0.5f, [&](float v) { inc = v; }).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  // 45 frames are 0.75 s, or one and a half loops. Restart is at 0.5 again, yoyo is halfway back
  // down, and incremental has added its second half to the first full 1.
  h.Step(45);  // halfway through the second loop
  EXPECT_NEAR(restart, 0.5f, 1e-3f);
  EXPECT_NEAR(yoyo, 0.5f, 1e-3f);
  EXPECT_NEAR(inc, 1.5f, 1e-3f);
  // Frame 54 is 0.9 s, 80 percent through the second loop, so the returning yoyo is at 1 - 0.8 =
  // 0.2.
  h.Step(9);
  EXPECT_NEAR(yoyo, 0.2f, 1e-3f);  // on its way back
  h.Step(60);
  EXPECT_EQ(restart, 1.0f);
  // An even number of yoyo loops finishes where it began, while the incremental one ends at 3 x 1.
  EXPECT_EQ(yoyo, 0.0f);
  EXPECT_EQ(inc, 3.0f);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
  int completes = 0;
  auto marker = Tween::LocalMoveY(t, 1.0f, 0.25f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
  // 600 frames are 10 s, or 40 passes of 0.25 s. Neither the end of a pass nor the kill may count
  // as completion.
  h.Step(600);
  EXPECT_TRUE(marker.IsPlaying());
  marker.Kill();
  EXPECT_FALSE(marker.IsActive());
  EXPECT_EQ(completes, 0);
}

// ---------------------------------------------------------------- targets and lifetime

TEST_F(TweenTest, TweenOnADestroyedTargetEndsQuietly) {
  bool called = false;
  // Both callbacks set the same flag: losing the target must trigger neither of them, unlike an
  // ordinary end.
  auto tw = Tween::Move(t, {5, 0, 0}, 1.0f).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
  h.Step(10);
  Destroy(go);
  h.Step(100);
  EXPECT_FALSE(called);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(Tween::ActiveCount(), 0);
  tw.Complete();  // a late call on a dead tween does nothing
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, ValueTweenTiedToATargetDiesWithIt) {
  GameObject* owner = GameObject::Create("owner");
  int updates = 0;
  // A value tween has no object of its own to watch. Setting a target ties its life to the owner,
  // so the setter stops being called once that object is gone.
  Tween::Float(0, 1, 1.0f, [&](float) { ++updates; }).SetTarget(owner);
  h.Step(2);
  DestroyImmediate(owner);
  int before = updates;
  h.Step(5);
  EXPECT_EQ(updates, before);
}

TEST_F(TweenTest, KillAndCompleteAllTweensOfATarget) {
  GameObject* other = GameObject::Create("other");
  int completes = 0;
  Tween::Move(t, {4, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
  Tween::Scale(t, 2.0f, 1.0f).OnComplete([&] { ++completes; });
  auto untouched = Tween::Move(other->transform(), {1, 0, 0}, 1.0f);
  h.Step(10);
  // Tweens are found by the address of the transform they move. Completing jumps them to their end
  // values and runs OnComplete, while the tween on the other object plays on.
  EXPECT_EQ(Tween::CompleteTweensOf(&t), 2);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(t.position(), Vector3(4, 0, 0));
  EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
  EXPECT_TRUE(untouched.IsPlaying());

  Tween::Move(t, {0, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
  h.Step(10);
  Vector3 where = t.position();
  // In contrast to completing, a kill leaves the position where it was and the completion count at
  // 2.
  EXPECT_EQ(Tween::KillTweensOf(&t), 1);
  h.Step(10);
  EXPECT_EQ(t.position(), where);
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, CallbacksMayKillOtherTweensAndStartNewOnes) {
  int second = 0;
  // The callback runs while the tweens are being updated, so it removes one and adds another in
  // the middle of that pass. At 0.1 s it comes due on frame 6.
  Tween::Float(0, 1, 0.1f, [](float) {}).OnComplete([&] {
    Tween::KillById("victim");
    Tween::Float(0, 1, 0.1f, [&](float) { ++second; });
  });
  int victim = 0;
  Tween::Float(0, 1, 1.0f, [&](float) { ++victim; }).SetId("victim");
  h.Step(6);
  // Read after the frame of the kill, so the test does not depend on whether the victim was still
  // updated during that frame.
  int victimAtKill = victim;
  h.Step(12);
  EXPECT_EQ(victim, victimAtKill);
  EXPECT_GT(second, 0);
}

TEST_F(TweenTest, PausedTweenHoldsItsPlace) {
  auto tw = Tween::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
  h.Step(30);
  tw.Pause();
  EXPECT_FALSE(tw.IsPlaying());
  h.Step(30);
  EXPECT_NEAR(t.position().x, 0.5f, 1e-3f);
  tw.Play();
  // The 30 paused frames do not count. 30 before and 30 after the pause make up the full second.
  h.Step(30);
  EXPECT_EQ(t.position().x, 1.0f);
}

// ---------------------------------------------------------------- routines

Routine MoveThenMark(Transform& t, std::vector<int>& log) {
  // Named, not awaited as temporaries: GCC 12 destroys those twice.
  auto first = Tween::Move(t, {1, 0, 0}, 0.5f);
  // The routine keeps t and log as references, so both must outlive it. The two waits use the two
  // accepted forms, the explicit completion wait and the tween itself.
  co_await first.WaitForCompletion();
  log.push_back(Time::frameCount());
  auto second = Tween::Move(t, {2, 0, 0}, 0.5f);
  co_await second;
  log.push_back(Time::frameCount());
}

TEST_F(TweenTest, RoutineWaitsForTweenCompletion) {
  Runner* runner = go->AddComponent<Runner>();
  std::vector<int> log;
  runner->StartRoutine(MoveThenMark(t, log));
  h.Step(30);
  EXPECT_TRUE(log.empty());
  h.Step(1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], 31);  // completed in frame 30's tween update, seen by the routine next frame
  EXPECT_EQ(t.position().x, 1.0f);
  // 30 frames for the second move and one more for the routine to notice its end.
  h.Step(31);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(t.position().x, 2.0f);
}

// The handle is taken by value and so lives in the routine itself, while resumed is a reference
// and must outlive it.
Routine WaitOn(Tween tw, bool& resumed) {
  co_await tw;
  resumed = true;
}

TEST_F(TweenTest, RoutineWaitingOnAKilledTweenGoesOn) {
  Runner* runner = go->AddComponent<Runner>();
  bool resumed = false;
  // At 10 s the move cannot finish within the four frames stepped here, so the routine can go on
  // only because of the kill.
  auto tw = Tween::Move(t, {1, 0, 0}, 10.0f);
  runner->StartRoutine(WaitOn(tw, resumed));
  h.Step(3);
  tw.Kill();
  h.Step(1);
  EXPECT_TRUE(resumed);
}

}  // namespace
