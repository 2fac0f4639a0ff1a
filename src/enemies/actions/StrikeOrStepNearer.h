#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// The plain enemy's turn, holding the turn while it acts: an enemy left hanging drops a
// level first; then from the attack zone it faces the character and strikes, elsewhere it
// walks one row nearer when that cell is free (`EnemyBehaviourGraph::CellAheadIsFree`).
class StrikeOrStepNearer : public EnemyGraphAction {
 public:
  static constexpr float cStepSeconds = 0.5f;
  static constexpr float cMaxFaceSeconds = 1.0f;

  engine::Routine Run(EnemyBehaviourGraph& graph) override;
};

}  // namespace Quenzo
