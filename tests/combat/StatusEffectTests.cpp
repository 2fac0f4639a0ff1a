/*
 * Checks status states such as Fire, Poison and Slow on a damageable, and the area effector that
 * inflicts them on whatever is in range. The fixture creates a GameController, whose
 * quarter-second and one-second ticks drive the damage, and records the time of each tick.
 * Expected damage is counted from those recorded times instead of being worked out from durations.
 * The area tests build on the same fixture and add bearers placed around the origin.
 */
#include <vector>

#include "combat/AreaStateEffector.h"
#include "combat/DamageableState.h"
#include "combat/DamageableStates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "support/battle/Doubles.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using Quenzo::DamageableStateParams;
using Quenzo::StateType;

// Status states on the game controller's own ticks; the test keeps the time of every tick.
class StatusEffects : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    controller = engine::GameObject::Create("GameController")->AddComponent<Quenzo::GameController>();
    // The time is stored as the tick fires, so the lists hold the moments at which the states
    // could deal damage.
    controller->OnTickQuaterSecond.Subscribe(*controller, [this] { quarterTicks.push_back(engine::Time::time()); });
    controller->OnTickOneSecond.Subscribe(*controller, [this] { secondTicks.push_back(engine::Time::time()); });
    target = engine::GameObject::Create("Target")->AddComponent<TestDamageable>();
    target->Place(100, 100);
  }
  // Ticks after `start` up to and including the first one at or after `end`.
  static int TicksDealing(const std::vector<float>& ticks, float start, float end) {
    int n = 0;
    for (float t : ticks) {
      // A tick at the very moment of infliction does not count, hence <= and not <.
      if (t <= start) continue;
      // Counted before the end is tested, so the tick that reaches the end is included. With ticks
      // at 1, 1.25 and 1.5, a start of 1 and an end of 1.3, the result is 2.
      ++n;
      if (t >= end) break;
    }
    return n;
  }
  Quenzo::DamageableStates& States() { return *target->DamagebleStates(); }

  Quenzo::GameController* controller = nullptr;
  TestDamageable* target = nullptr;
  std::vector<float> quarterTicks, secondTicks;
};

TEST_F(StatusEffects, DamageOnEveryTickOfItsSpeedUpToTheFirstTickAtOrAfterItsEnd) {
  struct Case {
    StateType type;  // Fire ticks every quarter second, Poison every second
    float dps, duration;
    float perTick;
  };
  // Damage per tick is the rate times the tick's length: 4 a second gives Fire 4 * 0.25 = 1 and
  // Poison 4 * 1 = 4.
  for (const Case c : {Case{StateType::Fire, 4, 1.1f, 1}, Case{StateType::Poison, 4, 2.3f, 4}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Both cases share one target and one pair of lists, so health and recorded ticks start afresh
    // for each.
    target->Place(100, 100);
    quarterTicks.clear();
    secondTicks.clear();
    harness.Step(7);
    const float start = engine::Time::time();
    States().InflictState(c.type, c.dps, c.duration);
    EXPECT_FLOAT_EQ(States().GetState(c.type)->DamagePerTick(), c.perTick);
    // Poison's last tick can come up to a second after its end, so the run goes on long enough to
    // include it and to show that no further one deals damage.
    harness.StepSeconds(c.duration + 2);
    const auto& ticks = c.type == StateType::Fire ? quarterTicks : secondTicks;
    // The number depends on where the start falls between ticks. Fire for 1.1 seconds deals five
    // times if ticks come 0.2, 0.45, 0.7, 0.95 and 1.2 seconds after the start, but six if the
    // first comes after 0.05.
    const int dealing = TicksDealing(ticks, start, start + c.duration);
    EXPECT_FLOAT_EQ(target->Health(), 100 - c.perTick * static_cast<float>(dealing));
    EXPECT_FALSE(States().GetState(c.type)->SubscribedToTick());
  }
}

TEST_F(StatusEffects, ReinflictionOnlyMovesTheEnd) {
  harness.Step(3);
  States().InflictState(StateType::Fire, 4, 1);
  harness.StepSeconds(0.5f);
  const float again = engine::Time::time();
  // The second call asks for ten times the damage, yet only its duration takes effect: a tick
  // still costs 1, not 10, and 1.5 seconds remain from now.
  States().InflictState(StateType::Fire, 40, 1.5f);
  auto* state = States().GetState(StateType::Fire);
  EXPECT_FLOAT_EQ(state->DamagePerTick(), 1);
  EXPECT_NEAR(state->TimeRemainingInState(), 1.5f, 1e-4f);
  // Read before any further frame, so the ticks counted from `again` are exactly those that lower
  // it.
  const float healthAtAgain = target->Health();
  harness.StepSeconds(2.5f);
  const int dealing = TicksDealing(quarterTicks, again, again + 1.5f);
  EXPECT_FLOAT_EQ(target->Health(), healthAtAgain - static_cast<float>(dealing));
}

// Both states are given a rate of 10, which must have no effect on health. The factors are read
// while both are active, so they pin the combined result and not that of one state alone.
TEST_F(StatusEffects, AStateWithoutDamageOnlyChangesTheSpeedFactors) {
  States().InflictState(StateType::Slow, 10, 1);
  States().InflictState(StateType::Frozen, 10, 1);
  harness.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(target->Health(), 100);
  EXPECT_TRUE(States().HasAnyState());
  EXPECT_FLOAT_EQ(States().DSProperties().MovementSpeedFactor, 0.25f);
  EXPECT_FLOAT_EQ(States().DSProperties().AnimationSpeedFactor, 0.4f);
  EXPECT_FLOAT_EQ(States().DSProperties().DamageMultiplier, 1);
  harness.StepSeconds(1.5f);
  EXPECT_FALSE(States().HasAnyState());
  EXPECT_FLOAT_EQ(States().DSProperties().MovementSpeedFactor, 1);
}

// Each obstacle is lifted before the next is set up, so every refusal has a single cause: first
// the switch on the states, then the one on the target, and last its death.
TEST_F(StatusEffects, NothingIsInflictedOnTheDeadTheUninflictableTheBlockedOrForNone) {
  States().InflictState(StateType::None, 4, 1);
  States().SetCanBeInflicted(false);
  States().InflictState(StateType::Fire, 4, 1);
  EXPECT_FALSE(States().StateIsActive(StateType::Fire));
  States().SetCanBeInflicted(true);
  target->SetInflictable(false);
  States().InflictState(StateType::Fire, 4, 1);
  EXPECT_FALSE(States().StateIsActive(StateType::Fire));
  target->SetInflictable(true);
  target->Kill();
  States().InflictState(StateType::Fire, 4, 1);
  EXPECT_FALSE(States().StateIsActive(StateType::Fire));
}

TEST_F(StatusEffects, ATickThatKillsEndsEveryStateOfTheBearer) {
  target->Place(2, 100);
  States().InflictState(StateType::Fire, 8, 5);
  States().InflictState(StateType::Poison, 8, 5);
  harness.StepSeconds(1.2f);
  EXPECT_EQ(target->kills, 1);
  EXPECT_FALSE(States().GetState(StateType::Fire)->SubscribedToTick());
  EXPECT_FALSE(States().GetState(StateType::Poison)->SubscribedToTick());
}

TEST_F(StatusEffects, StatesPauseWithTheGame) {
  States().InflictState(StateType::Fire, 4, 5);
  // With running time the two seconds would hold about eight Fire ticks; at a scale of 0 none may
  // deal damage.
  controller->SetTimeScaleInstant(0);
  harness.StepSeconds(2);
  EXPECT_FLOAT_EQ(target->Health(), 100);
}

// ---------------------------------------------------------------- area effector

class AreaEffector : public StatusEffects {
 protected:
  TestDamageable& Near(const char* name, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition(at);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* d = go->AddComponent<TestDamageable>();
    d->Place(100, 100);
    return *d;
  }
  // Creates a new effector on each call, so keep the reference when its state is needed later.
  Quenzo::AreaStateEffector& Effector() {
    return *engine::GameObject::Create("Effector")->AddComponent<Quenzo::AreaStateEffector>();
  }
};

TEST_F(AreaEffector, AFriendlyAreaTouchesEveryDamageableInRangeButTheCharacter) {
  auto* heroObject = engine::GameObject::Create("Hero");
  heroObject->AddComponent<engine::SphereCollider>();
  auto* hero = heroObject->AddComponent<Quenzo::Character>();
  hero->Init(true, "Hero", 100);
  auto& a = Near("A", {1, 0, 0});
  auto& b = Near("B", {-1, 0, 1});
  auto& far = Near("Far", {9, 0, 0});
  // The area has a radius of 3 around the origin. A is 1 away and B about 1.41, while Far is 9
  // away; the hero stands at the centre and is still spared.
  Effector().ActivateAreaDamage({StateType::Slow, 1, 3}, 4, 3, true, 0);
  EXPECT_TRUE(a.DamagebleStates()->StateIsActive(StateType::Slow));
  EXPECT_TRUE(b.DamagebleStates()->StateIsActive(StateType::Slow));
  EXPECT_FALSE(far.DamagebleStates()->StateIsActive(StateType::Slow));
  EXPECT_FALSE(hero->DamagebleStates()->StateIsActive(StateType::Slow));

  auto& hostile = Effector();
  // The false makes the area hostile, and now the hero is reached. It inflicts Ink, which the
  // first area did not, so the two results cannot be confused.
  hostile.ActivateAreaDamage({StateType::Ink, 1, 3}, 4, 3, false, 0);
  EXPECT_TRUE(hero->DamagebleStates()->StateIsActive(StateType::Ink));
}

TEST_F(AreaEffector, InflictsAboutOnceASecondUntilItsDurationEnds) {
  auto& a = Near("A", {1, 0, 0});
  auto& effector = Effector();
  effector.ActivateAreaDamage({StateType::Slow, 1, 1.2f}, 2.5f, 3, true, 0.5f);
  // The state lasts 1.2 seconds, so without a second infliction only about 0.1 would remain by
  // now.
  harness.StepSeconds(1.1f);
  // Reinflicted after a second: the state's end has moved on.
  EXPECT_GT(a.DamagebleStates()->GetState(StateType::Slow)->TimeRemainingInState(), 1.0f);
  // 2.6 seconds in, just past the area's 2.5.
  harness.StepSeconds(1.5f);
  EXPECT_FALSE(effector.IsActive());
  // 3.9 seconds in. Even a state inflicted as late as 2.5 would have ended by 3.7.
  harness.StepSeconds(1.3f);
  EXPECT_FALSE(a.DamagebleStates()->StateIsActive(StateType::Slow));
  EXPECT_FLOAT_EQ(effector.Radius(), 3);
}

TEST_F(AreaEffector, ReinflictsOnceASecondNotEveryFrame) {
  auto& a = Near("A", {1, 0, 0});
  Effector().ActivateAreaDamage({StateType::Slow, 1, 5}, 3.5f, 3, true, 0);
  // Activation inflicts the state at once, so it can be read before any frame has passed.
  auto* state = a.DamagebleStates()->GetState(StateType::Slow);
  int reinflictions = 0;
  float remaining = state->TimeRemainingInState();
  for (int frame = 0; frame < 300; ++frame) {
    harness.Step();
    const float now = state->TimeRemainingInState();
    // The remaining time falls from frame to frame and rises only when the state is inflicted
    // again. A state of 5 seconds outlasts the gaps of one second, so it does not run out in
    // between.
    reinflictions += now > remaining;
    remaining = now;
  }
  // The first infliction came before the loop. Those after about 1, 2 and 3 seconds count, and the
  // area ends at 3.5.
  EXPECT_EQ(reinflictions, 3);
}

}  // namespace
}  // namespace CombatTest
