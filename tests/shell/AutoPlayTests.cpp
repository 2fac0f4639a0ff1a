/*
 * Lets the bot play the shipped main scene's authored section to a win, and checks that the seed
 * alone settles how the game goes. The helper sets up shared scene options, steps the harness
 * until the win or a step limit, copies the result out and clears the shared state, so that two
 * runs in one process can be compared line by line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "config/ABGroups.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "shell/GameScenes.h"
#include "shell/autoplay/AutoPlayer.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

struct Game {
  bool won = false;
  std::vector<std::string> lines;
};

// The shipped main scene on its authored section, played by the bot alone.
Game PlayTheAuthoredSection(std::uint32_t seed) {
  // Declared before the harness, so it is destroyed after it.
  ContentRootGuard contentRoot;
  engine::testing::Harness harness;
  engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
  ABGroups::SetCohortProvider(nullptr);
  RegisterGameScenes();
  engine::Ref<AutoPlayer> bot;
  MainSceneOptions options;
  options.section = "sections/first-battle.json";
  options.onBuilt = [&bot, seed](engine::Scene&) {
    bot = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
    bot->SetSeed(seed);
    bot->SetQuiet(true);
  };
  SetMainSceneOptions(options);
  engine::SceneManager::LoadScene("MainScene");
  // The return value is ignored: running out of steps shows up as `won` being false.
  harness.StepUntil([&] { return bot && bot->Won(); }, 20000);
  Game game{bot && bot->Won(), bot ? bot->Lines() : std::vector<std::string>{}};
  if (auto* store = Service<DataStore>::Get()) Service<DataStore>::Unregister(store, true);
  // The stored callback refers to the local `bot`, so it must not outlive this call.
  SetMainSceneOptions({});
  return game;
}

TEST(AutoPlay, TheBotWinsTheAuthoredSectionTheSameWayForTheSameSeed) {
  const Game first = PlayTheAuthoredSection(7);
  ASSERT_TRUE(first.won);
  ASSERT_GE(first.lines.size(), 2u);
  EXPECT_EQ(first.lines.back().rfind("section won", 0), 0u) << first.lines.back();
  EXPECT_EQ(first.lines.front().rfind("turn 1: balls fired 15, bricks killed ", 0), 0u) << first.lines.front();
  const Game again = PlayTheAuthoredSection(7);
  EXPECT_EQ(again.lines, first.lines);
}

}  // namespace
}  // namespace ShellTest
