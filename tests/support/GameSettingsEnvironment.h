#pragma once
#include <gtest/gtest.h>

#include "app/GameSettings.h"
#include "engine/core/Application.h"

namespace quenzo_test {

// Suites that run game code run it with the game's settings, as the executable does.
class GameSettingsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { engine::Application::Configure(Quenzo::GameSettings()); }
};

}  // namespace quenzo_test
