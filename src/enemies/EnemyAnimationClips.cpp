/*
 * Makes sure a body has an animation player, then adds the clips it lacks from a fixed table of
 * name, length and looping. Clips already on the player are kept, so a body may bring its own
 * before this runs.
 */
#include "enemies/EnemyAnimationClips.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"

namespace Quenzo {

void AddBodyClips(engine::GameObject& go) {
  auto* player = go.GetComponent<engine::Animation>();
  if (!player) player = go.AddComponent<engine::Animation>();
  struct Slot {
    std::string_view name;
    float length;
    bool loop;
  };
  // The death clip is not in this table, so a body without one of its own still has none after
  // this call.
  for (const Slot& slot :
       {Slot{EnemyClips::cIdleClip, 1.0f, true}, Slot{EnemyClips::cIdleLookAroundClip, 1.6f, false},
        Slot{EnemyClips::cTurningLeftClip, 0.6f, true}, Slot{EnemyClips::cTurningRightClip, 0.6f, true},
        Slot{EnemyClips::cJumpClip, 0.5f, false}, Slot{EnemyClips::cGetUpClip, 0.6f, false},
        Slot{EnemyClips::cSleepingClip, 2.0f, true}, Slot{EnemyClips::cBattleCryClip, 0.8f, false},
        Slot{EnemyClips::cWalkingClip, 1.0f, true}, Slot{EnemyClips::cMovingClip, 0.6f, true},
        Slot{EnemyClips::cInitiateDropInSpellClip, 0.7f, false},
        Slot{EnemyClips::cInitiateSpellFromGroundClip, 0.7f, false}, Slot{EnemyClips::cGroundSlamClip, 0.9f, false},
        Slot{EnemyClips::cAttackClip, 0.6f, false}, Slot{EnemyClips::cHealSpellClip, 0.8f, false}})
    if (!player->GetClip(slot.name)) player->AddClip({std::string(slot.name), slot.length, slot.loop, {}});
}

}  // namespace Quenzo
