#pragma once
#include "engine/core/Routine.h"

namespace Quenzo {

class EnemyBehaviourGraph;

// What a state of an enemy's behaviour graph runs while it is active. The graph makes one
// instance per state that names it, keeps it as long as the graph lives and starts `Run` on
// entering the state, as a routine of the graph's own (stopped when the state is left). The
// action ends its state through `EnemyBehaviourGraph::Finish` (the state's finished
// transition); an action that never calls it holds its state until an event leads away.
class EnemyGraphAction {
 public:
  virtual ~EnemyGraphAction() = default;
  virtual engine::Routine Run(EnemyBehaviourGraph& graph) = 0;
};

}  // namespace Quenzo
