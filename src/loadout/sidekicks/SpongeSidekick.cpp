/*
 * Steers the sponge towards a bobbing point near the character, or by the aiming line while
 * WaitingAim supplies one, and has no attack.
 */
#include "loadout/sidekicks/SpongeSidekick.h"

#include "engine/core/Transform.h"

namespace Quenzo {

using engine::Vector3;

void SpongeSidekick::FollowPlayer() {
  // The bob shifts the point to follow, not the transform itself.
  FollowTo(FollowingAim() + Vector3::up * Bob(yOscillationFrequency, yOscillationHeight));
  RotateToFaceVelocity(0.1f);
}

void SpongeSidekick::FixedUpdate() {
  Sidekick::FixedUpdate();
  UpdateTargetOffsetBasedOnIndex();
  if (_sidekickState == SidekickState::FollowingPlayer) {
    FollowPlayer();
  } else if (_sidekickState == SidekickState::WaitingToAttack) {
    Vector3 aim;
    if (WaitingAim(aim)) {
      LeanAgainstSidewaysMotion();
      FollowTo(aim + Vector3::up * Bob(yOscillationFrequency, yOscillationHeight));
    } else {
      _sidekickState = SidekickState::FollowingPlayer;
    }
  }
}

}  // namespace Quenzo
