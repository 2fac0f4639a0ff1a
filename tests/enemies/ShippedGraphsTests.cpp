#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "enemies/EnemyGraphs.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Harness.h"
#include "engine/core/Resources.h"
#include "platform/behaviour/BehaviourGraphAsset.h"

using namespace Quenzo;
using platform::BehaviourGraphAsset;

namespace {

std::filesystem::path GraphFolder() { return std::filesystem::path(QUENZO_CONTENT_DIR) / "graphs"; }

bool Runs(const BehaviourGraphAsset::State& state, const char* action) {
  for (const auto& a : state.actions)
    if (a.type == action) return true;
  return false;
}

// The state "KILLED" leads to from `state`, or -1.
int KilledTarget(const BehaviourGraphAsset& graph, const BehaviourGraphAsset::State& state) {
  if (auto it = state.transitions.find("KILLED"); it != state.transitions.end()) return it->second;
  if (auto it = graph.AnyState().find("KILLED"); it != graph.AnyState().end()) return it->second;
  return -1;
}

// From a state that holds the turn, every way on (but death) must come to a state that lets
// it go: no state on the way may be a dead end, and no loop may avoid the release. The late
// turn waits for the flag without a limit, so one such path stalls the game.
std::string HoldingPathFault(const BehaviourGraphAsset& graph, int from) {
  const auto& states = graph.States();
  std::vector<int> mark(states.size(), 0);  // 0 new, 1 on the path, 2 done
  std::function<std::string(int)> walk = [&](int s) -> std::string {
    const auto& state = states[static_cast<std::size_t>(s)];
    if (s != from && Runs(state, "EndSpecialRoutine")) return "";
    if (mark[static_cast<std::size_t>(s)] == 1) return "a loop through '" + state.name + "' never lets the turn go";
    if (mark[static_cast<std::size_t>(s)] == 2) return "";
    mark[static_cast<std::size_t>(s)] = 1;
    int ways = 0;
    for (const auto& [event, to] : state.transitions) {
      if (event == "KILLED") continue;
      ++ways;
      if (auto fault = walk(to); !fault.empty()) return fault;
    }
    if (ways == 0) return "state '" + state.name + "' holds the turn and leads nowhere";
    mark[static_cast<std::size_t>(s)] = 2;
    return "";
  };
  return walk(from);
}

TEST(ShippedGraphs, EveryGraphFileLoadsHandlesKilledEverywhereAndReleasesTheTurnItHolds) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(GraphFolder()))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  ASSERT_GE(files.size(), 18u);
  const std::set<std::string> gameEvents(EnemyGraphEvents().begin(), EnemyGraphEvents().end());
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    const auto text = engine::ReadTextFile(path);
    ASSERT_TRUE(text.has_value());
    std::vector<std::string> errors;
    // Known actions, states and events, and every required input set: the loader's own checks.
    auto graph = BehaviourGraphAsset::Parse(nlohmann::json::parse(*text), path.string(), EnemyGraphRules(), errors);
    ASSERT_NE(graph, nullptr) << (errors.empty() ? "" : errors.front());
    for (const auto& state : graph->States()) {
      SCOPED_TRACE(state.name);
      const int dead = KilledTarget(*graph, state);
      ASSERT_GE(dead, 0) << "\"KILLED\" is not handled here";
      EXPECT_TRUE(Runs(graph->States()[static_cast<std::size_t>(dead)], "PlayDeathAnimation"));
      // An ally's attack holds the turn on its own.
      const bool holds = Runs(state, "BeginSpecialRoutine") || Runs(state, "FriendAttack");
      if (holds && !Runs(state, "EndSpecialRoutine")) {
        EXPECT_EQ(HoldingPathFault(*graph, graph->FindState(state.name)), "");
      }
    }
  }
}

// The checker itself: a graph that holds the turn and then waits for an event that may never
// come, or loops without letting go, is caught.
TEST(ShippedGraphs, TheTurnHoldingCheckCatchesDeadEndsAndLoops) {
  const auto parse = [](const char* text) {
    std::vector<std::string> errors;
    auto graph = BehaviourGraphAsset::Parse(nlohmann::json::parse(text), "check", EnemyGraphRules(), errors);
    EXPECT_NE(graph, nullptr) << (errors.empty() ? "" : errors.front());
    return graph;
  };
  auto deadEnd = parse(R"({"start": "Hold", "events": ["FINISHED"], "states": [
      {"name": "Hold", "actions": [{"action": "BeginSpecialRoutine", "FinishedEvent": "FINISHED"}],
       "transitions": {"FINISHED": "Wait"}},
      {"name": "Wait"}]})");
  ASSERT_NE(deadEnd, nullptr);
  EXPECT_EQ(HoldingPathFault(*deadEnd, 0), "state 'Wait' holds the turn and leads nowhere");
  auto loop = parse(R"({"start": "Hold", "events": ["FINISHED"], "states": [
      {"name": "Hold", "actions": [{"action": "BeginSpecialRoutine", "FinishedEvent": "FINISHED"}],
       "transitions": {"FINISHED": "Spin"}},
      {"name": "Spin", "transitions": {"ENEMY TURN START": "Hold", "KILLED": "Spin"}}]})");
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(HoldingPathFault(*loop, 0), "a loop through 'Hold' never lets the turn go");
  auto released = parse(R"({"start": "Hold", "events": ["FINISHED"], "states": [
      {"name": "Hold", "actions": [{"action": "BeginSpecialRoutine", "FinishedEvent": "FINISHED"}],
       "transitions": {"FINISHED": "Let"}},
      {"name": "Let", "actions": [{"action": "EndSpecialRoutine"}]}]})");
  ASSERT_NE(released, nullptr);
  EXPECT_EQ(HoldingPathFault(*released, 0), "");
}

// Every kind of the catalogue names a graph file and an ally graph file that load.
TEST(ShippedGraphs, EveryKindsGraphsAreShipped) {
  engine::testing::Harness harness;
  const auto previous = engine::Resources::ContentRoot();
  engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
  auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_FALSE(catalogue->AllEnemies.empty());
  for (const auto& entry : catalogue->AllEnemies) {
    if (!entry.EnemyConfig) continue;
    SCOPED_TRACE(entry.EnemyConfig->ID);
    for (const auto* name : {&entry.EnemyConfig->DefaultFSMPrefab.name, &entry.EnemyConfig->FriendFSMPrefab.name}) {
      ASSERT_FALSE(name->empty());
      EXPECT_NE(EnemyGraphs().Get(*name), nullptr) << *name;
    }
  }
  engine::Resources::SetContentRoot(previous);
}

}  // namespace
