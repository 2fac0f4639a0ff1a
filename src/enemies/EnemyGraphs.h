#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace platform {
class BehaviourGraph;
class BehaviourGraphAsset;
class BehaviourGraphLibrary;
struct BehaviourGraphRules;
}  // namespace platform

namespace Quenzo {

// The events the game sends the enemies' graphs.
const std::vector<std::string>& EnemyGraphEvents();

// The rules an enemy graph file is checked against: the registered actions and the game's events.
const platform::BehaviourGraphRules& EnemyGraphRules();

// The enemies' graph files, content/graphs/<name>.json, each read once.
platform::BehaviourGraphLibrary& EnemyGraphs();

// Puts an instance of the graph file `name` on `go`, stopped; none (with the file's faults
// logged once) when the file is missing or broken.
platform::BehaviourGraph* AddEnemyGraph(engine::GameObject& go, const std::string& name);
// The same from an asset already read.
platform::BehaviourGraph* AddEnemyGraph(engine::GameObject& go,
                                        std::shared_ptr<const platform::BehaviourGraphAsset> asset);

}  // namespace Quenzo
