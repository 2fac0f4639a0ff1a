#pragma once
#include "loadout/Sidekick.h"

namespace Quenzo {

// Only follows, bobbing, and lines up by the aiming line.
class SpongeSidekick : public Sidekick {
 public:
  float yOscillationFrequency = 8;
  float yOscillationHeight = 0.4f;

  void FollowPlayer() override;
  void CharacterEnterAimingMode() override { _sidekickState = SidekickState::WaitingToAttack; }
  void FixedUpdate() override;
};

}  // namespace Quenzo
