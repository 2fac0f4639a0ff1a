#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "engine/core/Harness.h"
#include "engine/core/Math.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "shell/GameController.h"
#include "support/battle/LevelContent.h"

namespace Quenzo {
class QuestConfig;
}

namespace LevelTest {

class TestGameController : public Quenzo::GameController {
 public:
  void SetGameInProgress(bool inProgress) { _isGameInProgress = inProgress; }
  void SetSectionInProgress(bool inProgress) { _isSectionInProgress = inProgress; }
};

// A character that can be given its aiming line, as the player's turn gives it.
class TestCharacter : public Quenzo::Character {
 public:
  void SetActiveAimingTrigger(Quenzo::AimingTrigger* trigger) { _activeAimingTrigger = trigger; }
};

// One battle section at the world origin built from its record through Init, with the game
// controller, the player controller and the player's character standing before it.
class LevelFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the section from the text; the waiting rows are registered two frames later.
  Quenzo::LevelSection& Build(const std::string& recordText, bool establishOutside = true);
  Quenzo::LevelSection& Build(const Quenzo::LevelSectionData& record, bool establishOutside = true);
  Quenzo::Brick* BrickAt(int x, int y, int z) const;
  // Fires a ball of the standard skill from the character's side of the line.
  Quenzo::Projectile& Fire(engine::Vector3 from, engine::Vector3 direction);
  void EquipBalls(int count);

  engine::testing::Harness harness;
  Quenzo::LevelSection* section = nullptr;
  // The quest the next Build gives its section, or none.
  std::shared_ptr<Quenzo::QuestConfig> quest;
  TestCharacter* character = nullptr;
  TestGameController* controller = nullptr;
};

}  // namespace LevelTest
