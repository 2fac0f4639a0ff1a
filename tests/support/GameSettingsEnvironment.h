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
  void SetUp() override {
    engine::Application::Configure(Quenzo::GameSettings());
    engine::Random::InitState(cSeed);
  }
};

}  // namespace quenzo_test
