#pragma once
#include <gtest/gtest.h>

#include "app/GameSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"

namespace quenzo_test {

// Suites that run game code run it with the game's settings, as the executable does, and
// with the random source seeded as `--seed 5` seeds it: the quest's seed is drawn from it,
// and unseeded every run would play another quest (some of them lost before a test's mark).
class GameSettingsEnvironment : public ::testing::Environment {
 public:
  static constexpr unsigned cSeed = 5;
  // The random source is the process's: seeded once, every test after the first would draw
  // where the earlier ones stopped, and a quest seed would depend on what ran before it.
  // Each test starts from the seed, as it does when it runs alone.
  class ReseedEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { engine::Random::InitState(cSeed); }
  };
  GameSettingsEnvironment() { ::testing::UnitTest::GetInstance()->listeners().Append(new ReseedEachTest); }
  void SetUp() override {
    engine::Application::Configure(Quenzo::GameSettings());
    engine::Random::InitState(cSeed);
  }
};

}  // namespace quenzo_test
