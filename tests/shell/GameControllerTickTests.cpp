/*
 * Runs a lone GameController frame by frame and checks its quarter, half and whole second ticks,
 * its hold on the service slot and its control of the time scale. SetUp subscribes to the three
 * tick events before any frame runs, and each event appends a letter to one shared list, so the
 * list shows both how many ticks came and in what order.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "support/battle/Doubles.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using Quenzo::GameController;
using Quenzo::Service;

class GameControllerTicks : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    controller = engine::GameObject::Create("GameController")->AddComponent<Quenzo::GameController>();
    controller->OnTickQuaterSecond.Subscribe(*controller, [this] { raised.push_back("Q"); });
    controller->OnTickHalfSecond.Subscribe(*controller, [this] { raised.push_back("H"); });
    controller->OnTickOneSecond.Subscribe(*controller, [this] { raised.push_back("S"); });
  }

  Quenzo::GameController* controller = nullptr;
  std::vector<std::string> raised;
};

TEST_F(GameControllerTicks, RegistersItselfWhileItLives) {
  EXPECT_EQ(Service<GameController>::Get(), controller);
  engine::Destroy(&controller->gameObject());
  // The slot is read only after a frame has let the destruction go through.
  harness.Step();
  EXPECT_EQ(Service<GameController>::Get(), nullptr);
}

TEST_F(GameControllerTicks, ADestroyedControllerLeavesTheSlotOfTheOneThatTookItOver) {
  // A second controller that took the slot over (it never woke, so it never registered itself).
  auto* nextObject = engine::GameObject::Create("NextController");
  // Deactivated before the component is added, since adding it to an active object would wake it.
  nextObject->SetActive(false);
  auto* next = nextObject->AddComponent<Quenzo::GameController>();
  Service<GameController>::Register(next, true);
  engine::Destroy(&controller->gameObject());
  harness.Step();
  EXPECT_EQ(Service<GameController>::Get(), next);
  // This controller is still alive, so the test empties the slot itself.
  Service<GameController>::Unregister(next);
}

TEST_F(GameControllerTicks, RaisesQuarterHalfAndWholeSecondInThatOrderWithinATick) {
  // Fourteen entries are two whole seconds: eight quarters, four halves and two seconds. The frame
  // limit stops a silent controller from hanging the test, and the comparison below then fails.
  harness.StepUntil([&] { return raised.size() >= 14; }, 600);
  const std::vector<std::string> expected = {"Q", "Q", "H", "Q", "Q", "H", "S", "Q", "Q", "H", "Q", "Q", "H", "S"};
  EXPECT_EQ(raised, expected);
}

TEST_F(GameControllerTicks, FirstQuarterTickComesAQuarterSecondOfGameTimeAfterCreation) {
  harness.StepUntil([&] { return !raised.empty(); }, 600);
  EXPECT_GE(engine::Time::time(), 0.25f);
  // A wait can end only on a frame, hence two frames of slack.
  EXPECT_LT(engine::Time::time(), 0.25f + 2 * harness.frameTime);
}

TEST_F(GameControllerTicks, TicksStopWhileTimeIsStoppedAndFollowTheTimeScale) {
  controller->SetTimeScaleInstant(0);
  // StepSeconds does not count scaled time, so it finishes even at scale 0.
  harness.StepSeconds(2);
  EXPECT_TRUE(raised.empty());

  controller->SetTimeScaleInstant(2);
  harness.StepSeconds(1.01f);
  // Two seconds of game time: eight quarter ticks, less the frames each wait overshoots.
  const auto quarters = std::count(raised.begin(), raised.end(), "Q");
  EXPECT_GE(quarters, 7);
  EXPECT_LE(quarters, 8);
}

TEST_F(GameControllerTicks, SetTimeScaleGlidesOverOneSecondAndIgnoresARepeatedAsk) {
  controller->SetTimeScale(3);
  controller->SetTimeScale(3);
  // One active tween shows that the second ask started no glide of its own.
  EXPECT_EQ(engine::Tween::ActiveCount(), 1);
  harness.StepSeconds(0.25f);
  EXPECT_GT(engine::Time::timeScale(), 1.0f);
  EXPECT_LT(engine::Time::timeScale(), 3.0f);
  // Brings the total to 1.25 s, past the end of the one-second glide.
  harness.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
  // The fixed step grows with the scale: 0.06 at scale 3 is 0.02 for each unit.
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.06f);
}

}  // namespace
}  // namespace CombatTest
