#pragma once
#include <memory>

#include "enemies/actions/EnemyGraphAction.h"
#include "foundation/KindRegistry.h"

namespace Quenzo {

// Behaviour-graph action names ("WaitForEnemyReady") to what makes one.
using GraphActionRegistry = KindRegistry<std::unique_ptr<EnemyGraphAction>()>;

// The actions the enemies' graphs run, filled by RegisterGraphActions on first use.
GraphActionRegistry& GraphActions();

// One line per action of src/enemies/actions/.
void RegisterGraphActions(GraphActionRegistry& actions);

}  // namespace Quenzo
