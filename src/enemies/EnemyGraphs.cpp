/*
 * Ties the enemies' graph files to the game: it lists the events, turns action names into actions
 * through the GraphActions registry, and puts built graphs on objects. The library is made from
 * the rules and the rules from the events, so asking for the library first sets up all three.
 * Adding a graph by name fetches the asset from the library and hands it to the overload that
 * builds it.
 */
#include "enemies/EnemyGraphs.h"

#include "enemies/GraphActions.h"
#include "engine/core/GameObject.h"
#include "platform/behaviour/BehaviourGraph.h"
#include "platform/behaviour/BehaviourGraphAsset.h"

namespace Quenzo {

namespace {

// An unregistered name gives null and logs nothing here.
std::unique_ptr<platform::BehaviourAction> MakeAction(std::string_view name) {
  const auto* make = GraphActions().Find(name);
  return make ? (*make)() : nullptr;
}

}  // namespace

const std::vector<std::string>& EnemyGraphEvents() {
  static const std::vector<std::string> events = {"BATTLE BEGIN",
                                                  "PLAYER ENTERED AIM MODE",
                                                  "MARKED BY AIMLINE",
                                                  "UNMARKED BY AIMLINE",
                                                  "PLAYER FIRED BALLS",
                                                  "FRIEND TURN BEGIN",
                                                  "ENEMY TURN START",
                                                  "ENEMY LATE TURN START",
                                                  "REFRESH PATHFINDING",
                                                  "KILLED",
                                                  "BATTLE COMPLETE",
                                                  "RESET",
                                                  "STOP",
                                                  "ENTER CUTSCENE SEQUENCE"};
  return events;
}

const platform::BehaviourGraphRules& EnemyGraphRules() {
  static const platform::BehaviourGraphRules rules{MakeAction, EnemyGraphEvents()};
  return rules;
}

platform::BehaviourGraphLibrary& EnemyGraphs() {
  // Made on the first call and then shared by all callers, as the rules and events are.
  static platform::BehaviourGraphLibrary library("graphs", EnemyGraphRules());
  return library;
}

platform::BehaviourGraph* AddEnemyGraph(engine::GameObject& go, const std::string& name) {
  return AddEnemyGraph(go, EnemyGraphs().Get(name));
}

platform::BehaviourGraph* AddEnemyGraph(engine::GameObject& go,
                                        std::shared_ptr<const platform::BehaviourGraphAsset> asset) {
  // Checked before the component is added, so a missing asset does not leave an empty graph on the
  // object.
  if (!asset) return nullptr;
  auto* graph = go.AddComponent<platform::BehaviourGraph>();
  // The rules carry this same function, so a name is resolved alike in checking and in building.
  graph->Build(std::move(asset), MakeAction);
  return graph;
}

}  // namespace Quenzo
