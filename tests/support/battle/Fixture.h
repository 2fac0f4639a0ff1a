#pragma once
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "support/battle/Content.h"

namespace CombatTest {

// A fresh world and a fresh test configuration for each test.
class CombatFixture : public ::testing::Test {
 protected:
  void SetUp() override { InstallContent(); }
  void TearDown() override { ResetContent(); }

  engine::testing::Harness harness;
};

}  // namespace CombatTest
