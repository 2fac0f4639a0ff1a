#pragma once
#include <memory>

#include "foundation/KindRegistry.h"
#include "platform/behaviour/BehaviourAction.h"

namespace Quenzo {

// Behaviour-graph action names ("WaitForEnemyReady") to what makes one: the one table the
// graph files are checked against and their instances built from.
using GraphActionRegistry = KindRegistry<std::unique_ptr<platform::BehaviourAction>()>;

// The actions the enemies' graphs run, filled by RegisterGraphActions on first use.
GraphActionRegistry& GraphActions();

// One line per action of src/enemies/actions/.
void RegisterGraphActions(GraphActionRegistry& actions);

}  // namespace Quenzo
