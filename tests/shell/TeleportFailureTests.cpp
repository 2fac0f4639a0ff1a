/*
 * Checks what a LevelController does when building a level throws partway through a teleport. The
 * fixture swaps in a generator that always fails, then one test starts the teleport directly and
 * the other awaits it from a component's routine. Both expect the loading state to be cleared and
 * the reason logged; only the awaiting caller also receives the exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "shell/LevelController.h"

namespace ShellTest {
namespace {

using namespace Quenzo;
using ClientServerShared::QuestGenerationData;

// Yields one frame before throwing, so the failure comes from a teleport already under way.
engine::Routine FailingBuild() {
  co_await engine::NextFrame();
  throw std::runtime_error("the level parts catalogue is empty");
}

// Waits for a teleport and notes whether it failed.
class Waiter : public engine::Component {
 public:
  bool failed = false, done = false;
  engine::Routine Wait(LevelController& levels) {
    try {
      co_await levels.TeleportToQuestGateRoutine(2, false, QuestGenerationData{}, nullptr);
    } catch (const std::runtime_error&) {
      failed = true;
    }
    // Set after the try block, so it is reached on success and on failure alike; done without
    // failed would mean the exception never got to the caller.
    done = true;
  }
};

class TeleportFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    levels = engine::GameObject::Create("Levels")->AddComponent<LevelController>();
    // The generic lambda accepts whatever arguments the controller passes and ignores them, so
    // every teleport in these tests meets the same failure.
    levels->SetLevelGenerator([](auto&&...) { return FailingBuild(); });
  }
  engine::Harness harness;
  LevelController* levels = nullptr;
};

TEST_F(TeleportFailure, ASubscribedTeleportThatThrowsIsNoLongerLoadingAndSaysWhy) {
  levels->TeleportToQuestGate(1, false, QuestGenerationData{});
  EXPECT_TRUE(levels->IsLoading());
  harness.StepSeconds(0.5f);
  EXPECT_FALSE(levels->IsLoading());
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error,
                                "[LevelController] The teleport to level 1 failed: the level parts catalogue is empty"))
      << harness.log().Dump();
  // A new teleport can start after it.
  levels->TeleportToQuestGate(1, false, QuestGenerationData{});
  // The generator still fails, so this shows only that the second teleport was accepted, and it
  // ends like the first.
  EXPECT_TRUE(levels->IsLoading());
  harness.StepSeconds(0.5f);
  EXPECT_FALSE(levels->IsLoading());
}

TEST_F(TeleportFailure, AnAwaitedTeleportThatThrowsPassesTheFailureOnToItsCaller) {
  auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
  waiter->StartRoutine(waiter->Wait(*levels));
  harness.StepSeconds(0.5f);
  EXPECT_TRUE(waiter->done);
  EXPECT_TRUE(waiter->failed);
  EXPECT_FALSE(levels->IsLoading());
  EXPECT_TRUE(harness.log().Contains("The teleport to level 2 failed: the level parts catalogue is empty"));
}

}  // namespace
}  // namespace ShellTest
