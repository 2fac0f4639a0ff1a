#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// A killed enemy's last action: a frame later, so the kill finishes first, its body fades
// away (or, without an animated body, it is removed at once).
class PlayDeathAnimation : public EnemyGraphAction {
 public:
  engine::Routine Run(EnemyBehaviourGraph& graph) override;
};

}  // namespace Quenzo
