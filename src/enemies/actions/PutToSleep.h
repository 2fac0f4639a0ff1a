#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Puts the enemy to sleep and stays: the graph leaves on another event.
class PutToSleep : public EnemyGraphAction {
 public:
  void OnEnter() override;
};

}  // namespace Quenzo
