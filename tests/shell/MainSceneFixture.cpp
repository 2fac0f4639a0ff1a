/*
 * Starts the game's own scenes for tests and plays them with simulated finger input.
 * MainSceneFixture::Open writes a battle record to a temporary file and loads the main scene from
 * it, then RunToTheLine, Aim, Release and Tap queue finger states and step the harness so the game
 * consumes them. Open reads enemies, objectsData, beforeScene and withScreens, so a test sets
 * those first. BootChainTest prepares the boot from the first screen instead, with a preferences
 * file of its own.
 */
#include "MainSceneFixture.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ABGroups.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "screens/BattleHudBridge.h"
#include "shell/GameController.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/boot/LoadingController.h"

namespace ShellTest {

using namespace Quenzo;

ContentRootGuard::ContentRootGuard() : _root(engine::Resources::ContentRoot().string()) {}

// The cache is cleared after the root is set back, so nothing loaded from the test's root is
// served to the next test.
ContentRootGuard::~ContentRootGuard() {
  engine::Resources::SetContentRoot(_root);
  engine::Resources::ClearCache();
}

void MainSceneFixture::TearDown() {
  // The world goes without destroying its objects one by one: leave the slot free.
  if (auto* store = Service<DataStore>::Get()) Service<DataStore>::Unregister(store, true);
  // The options outlive the scene, so they are reset to keep the next test from opening this one's
  // battle.
  SetMainSceneOptions({});
  engine::Resources::ClearCache();
  // The path is empty when the test never called Open.
  if (!recordPath.empty()) std::filesystem::remove(recordPath);
}

void MainSceneFixture::Open(const std::vector<BrickAt>& bricks, int balls, bool staticAimLine) {
  engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
  ABGroups::SetCohortProvider(nullptr);
  nlohmann::json list = nlohmann::json::array();
  for (const auto& b : bricks) {
    nlohmann::json brick = {{"ID", b.id},       {"Health", b.health}, {"HealthMultiplier", 1},
                            {"PositionX", b.x}, {"PositionZ", b.z},   {"YLocalRotation", b.yRotation}};
    // Optional keys are written only when they differ from 0, so a plain brick's record leaves
    // them out.
    if (b.laserDirections != 0) brick["LaserBrickV2Directions"] = b.laserDirections;
    if (b.y != 0) brick["PositionY"] = b.y;
    list.push_back(brick);
  }
  nlohmann::json record = {{"UniqueID", "test-battle"},  {"GridSize", {{"x", 9}, {"y", 14}}},
                           {"IsBattle", true},           {"AimingTriggerZPosition", 3},
                           {"AttackPlayerZoneDepth", 3}, {"DamageableEnterSectionOffset", 1},
                           {"BrickData", list}};
  nlohmann::json enemyList = nlohmann::json::array();
  for (const auto& e : enemies)
    enemyList.push_back({{"ID", e.id}, {"EnemyLevel", 1}, {"GridPosition", {{"x", e.x}, {"y", 0}, {"z", e.z}}}});
  if (!enemies.empty()) record["EnemyData"] = enemyList;
  if (!objectsData.is_null()) record["ObjectsData"] = objectsData;
  // The process ID keeps test processes running side by side from overwriting each other's record.
  recordPath =
      (std::filesystem::temp_directory_path() / ("quenzo-shell-section-" + std::to_string(::getpid()) + ".json"))
          .string();
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the scene loads.
  std::ofstream(recordPath) << record.dump(2);
  auto* game = ConfigFinder::Game();
  ASSERT_NE(game, nullptr);
  game->UseStaticAimingTrigger = staticAimLine;
  // Runs before the scenes are registered and loaded, so kinds a test adds are known when the
  // battle is built.
  if (beforeScene) beforeScene();
  RegisterGameScenes();
  MainSceneOptions options;
  options.section = recordPath;
  options.balls = balls;
  if (withScreens) options.onBuilt = [](engine::Scene&) { AttachBattleScreens(); };
  SetMainSceneOptions(options);
  engine::SceneManager::LoadScene("MainScene");
}

// This and the two accessors below dereference without a check, so they need a scene loaded by
// Open.
Character& MainSceneFixture::Hero() const { return *Service<PlayerController>::Get()->Character(); }

GameController& MainSceneFixture::Controller() const { return *Service<GameController>::Get(); }

LevelSection& MainSceneFixture::Section() const { return *dynamic_cast<LevelSection*>(Service<BattleBoard>::Get()); }

// Looks through the bricks inside the section first, then those outside, and skips references
// whose brick is gone. Height is ignored; null means the cell is empty.
Brick* MainSceneFixture::BrickAtCell(int x, int z) const {
  auto* bricks = Section().Bricks();
  for (const auto* list : {&bricks->BricksInsideSection(), &bricks->BricksOutsideSection()})
    for (const auto& ref : *list)
      if (Brick* b = ref.Get(); b && b->GridPosition().x == x && b->GridPosition().z == z) return b;
  return nullptr;
}

engine::InputSystem& Input() { return engine::World::Current().Get<engine::InputSystem>(); }
engine::InputState Finger(engine::Vector2 at, bool down) {
  engine::InputState s;
  s.mousePosition = at;
  s.mouseButtons[0] = down;
  return s;
}

// Drags a finger up the middle of the screen and holds it until the hero aims, for at most 600
// steps. The finger is lifted whether or not that worked, so the caller must check the result.
bool MainSceneFixture::RunToTheLine() {
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  Input().Push(Finger({w * 0.5f, h * 0.2f}, true));
  Input().Push(Finger({w * 0.5f, h * 0.35f}, true));
  Input().SetLive(Finger({w * 0.5f, h * 0.5f}, true));
  const bool aiming = harness.StepUntil([&] { return Hero().GetCharacterMode() == CharacterMode::Aiming; }, 600);
  Input().SetLive(Finger({w * 0.5f, h * 0.5f}, false));
  harness.Step(2);
  return aiming;
}

// Picks a ground point 4 units from the hero, with 0 degrees along z and positive angles towards
// x. At 30 degrees that is 2 across and about 3.46 ahead.
engine::Vector2 MainSceneFixture::ScreenPointFor(float degrees) const {
  const float r = degrees * engine::Mathf::Deg2Rad;
  engine::Vector3 ground = Hero().transform().position() + engine::Vector3(std::sin(r), 0, std::cos(r)) * 4.0f;
  ground.y = 0;
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(ground);
  return {s.x, s.y};
}

void MainSceneFixture::Aim(float degrees) {
  const engine::Vector2 at = ScreenPointFor(degrees);
  Input().Push(Finger(at, true));
  // One pushed state and two held ones match the three steps below, so the finger is still down
  // when Aim returns.
  Input().Hold(Finger(at, true), 2);
  harness.Step(3);
}

void MainSceneFixture::Release() {
  // Lifts the finger where it already is, so the aim does not shift on release. The live state
  // then keeps it up.
  Input().Push(Finger(Input().current().mousePosition, false));
  Input().SetLive(Finger(Input().current().mousePosition, false));
  harness.Step();
}

// The press and the lift are separate states, each given a step of its own.
void MainSceneFixture::Tap(engine::Vector2 screen) {
  Input().Push(Finger(screen, true));
  Input().Push(Finger(screen, false));
  Input().SetLive(Finger(screen, false));
  harness.Step(2);
}

BootChainTest::BootChainTest(const std::string& name)
    : prefs(std::filesystem::temp_directory_path() / ("quenzo-" + name + "-" + std::to_string(::getpid()) + ".json")) {}

void BootChainTest::SetUp() {
  engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
  Quenzo::ABGroups::SetCohortProvider(nullptr);
  // A file left by an earlier run is removed before Open, so the boot starts without saved
  // preferences.
  std::filesystem::remove(prefs);
  engine::PlayerPrefs::ResetInMemory();
  engine::PlayerPrefs::Open(prefs);
  engine::Application::SetPlaying(true);
  Quenzo::RegisterGameScenes();
}

void BootChainTest::TearDown() {
  engine::PlayerPrefs::ResetInMemory();
  std::filesystem::remove(prefs);
}

// Either service may still be absent early in the boot, which counts as not loaded yet.
bool BootLoaded() {
  auto* loading = Quenzo::Service<Quenzo::LoadingController>::Get();
  auto* levels = Quenzo::Service<Quenzo::LevelController>::Get();
  return loading && loading->LoadingCompleted() && levels && !levels->IsLoading();
}

// BootLoaded has to come first: it proves the LevelController is there before it is dereferenced.
bool BootedIntoALevel() { return BootLoaded() && Quenzo::Service<Quenzo::LevelController>::Get()->ActiveLevel(); }

}  // namespace ShellTest
