#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"

namespace Quenzo {
class Brick;
class Character;
class GameController;
class LevelSection;
}  // namespace Quenzo

namespace ShellTest {

// The game's input, and one finger on the screen as the window delivers it.
engine::InputSystem& Input();
engine::InputState Finger(engine::Vector2 at, bool down);

// Puts the content folder back as the test found it, so the suites after it load what
// they expect.
class ContentRootGuard {
 public:
  ContentRootGuard();
  ~ContentRootGuard();

 private:
  std::string _root;
};

struct BrickAt {
  std::string id;
  int x, z;
  float health;
  int yRotation = 0;        // degrees about up; 90 faces +x
  int laserDirections = 0;  // the second laser kind's direction flags
  int y = 0;                // stack level
};

struct EnemyAt {
  std::string id;
  int x, z;
};

// The game's main scene on the shipped content, opened on a battle section written for
// the test, played through the touch input as a player's finger would.
class MainSceneFixture : public ::testing::Test {
 protected:
  void TearDown() override;

  // Builds the main scene on a section 9 wide and 14 deep (aim line row 3, attack zone
  // three rows) holding `bricks`, with `balls` balls; the game's values may be changed
  // first by `tune`.
  void Open(const std::vector<BrickAt>& bricks, int balls, bool staticAimLine = true);

  Quenzo::Character& Hero() const;
  Quenzo::GameController& Controller() const;
  Quenzo::LevelSection& Section() const;
  Quenzo::Brick* BrickAtCell(int x, int z) const;

  // Holds a finger pushed up the screen until the hero aims (false if it never does).
  bool RunToTheLine();
  // Touches down and drags to aim `degrees` clockwise from straight at the board.
  void Aim(float degrees);
  void Release();
  engine::Vector2 ScreenPointFor(float degrees) const;
  void Tap(engine::Vector2 screen);

  // Set before Open: the section's enemies (level 1, on the floor), and what runs once the
  // shipped content is loaded, just before the scene is built.
  std::vector<EnemyAt> enemies;
  // Set before Open: the section's placed objects, as its record writes them.
  nlohmann::json objectsData;
  std::function<void()> beforeScene;
  // Set before Open: the battle's screens are built over the scene, as the game builds them.
  bool withScreens = false;

  ContentRootGuard contentRoot;
  engine::testing::Harness harness;
  std::string recordPath;
};

// The shipped content, the game's scenes and a preferences store of the test's own (named
// after `name`), for tests that boot the game from its first scene.
class BootChainTest : public ::testing::Test {
 protected:
  explicit BootChainTest(const std::string& name);
  void SetUp() override;
  void TearDown() override;

  ContentRootGuard contentRoot;
  std::filesystem::path prefs;
};

// The boot chain has finished and no level is being built.
bool BootLoaded();
// The boot chain has loaded the main scene and a level is up: what a test on the game's own
// path steps until before it looks.
bool BootedIntoALevel();

}  // namespace ShellTest
