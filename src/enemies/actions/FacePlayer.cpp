#include "enemies/actions/FacePlayer.h"

#include "combat/Character.h"
#include "enemies/Enemy.h"
#include "engine/core/Transform.h"

namespace Quenzo {

void FacePlayer::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void FacePlayer::OnEnter() {
  if (EnemyAnimated* enemy = OwnAnimated()) enemy->StopAgent();
}

void FacePlayer::OnUpdate() {
  EnemyAnimated* enemy = OwnAnimated();
  if (!enemy) return;
  enemy->StopAgent();
  const Character* character = PlayerCharacter();
  engine::Vector3 d =
      character ? character->transform().position() - enemy->transform().position() : engine::Vector3::zero;
  d.y = 0;
  // Standing on the character there is no way to face: waiting would hold the graph for ever.
  if (d.SqrMagnitude() > 1e-10f && !FaceStep(*enemy, d.Normalized())) return;
  Finish();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
