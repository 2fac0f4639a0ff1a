/*
 * Steers a bomb from contact to contact until it bursts, once. HandleCollision lets the hittable
 * choose between a new course and a blast, and ExplodeBomb takes the bomb from the player, does
 * the area damage, moves the battle on and destroys the object. _exploded is never reset, as the
 * object does not outlive its blast.
 */
#include "combat/balls/ProjectileMegaBomb.h"

#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/GameFlow.h"
#include "combat/Hittable.h"
#include "combat/balls/BallKindSupport.h"
#include "config/BrickConfig.h"
#include "config/ProjectileConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/CameraShake.h"
#include "foundation/Service.h"

namespace Quenzo {

// No damage, counters, sounds or contact hooks of an ordinary ball: the hittable it meets
// says where the bomb goes, and a zero answer sends it on along world forward.
engine::Vector3 ProjectileMegaBomb::HandleCollision(engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                                    engine::Vector3 direction) {
  if (_exploded) return engine::Vector3::zero;
  const int layer = hit.collider->gameObject().layer();
  // Whatever is on neither of these two layers, such as a wall, sets the bomb off without being
  // asked.
  if (layer != engine::LayerMask::NameToLayer("Brick") && layer != engine::LayerMask::NameToLayer("AI")) {
    ExplodeBomb();
    return engine::Vector3::zero;
  }
  Hittable* hittable = FindHittable(hit);
  if (!hittable) return engine::Vector3::zero;
  _lastDamageableHit = hittable;
  const MegaBombCourse course = hittable->SteerMegaBomb(*this, rayDirection, hit, direction);
  if (course.Explode) {
    ExplodeBomb();
    return engine::Vector3::zero;
  }
  // The ray start moves only when the hittable supplies one; otherwise the bomb goes on from where
  // it was.
  if (course.RayStart) _rayStart = *course.RayStart;
  return course.Direction;
}

void ProjectileMegaBomb::ExplodeBomb() {
  if (_exploded) return;
  // Set before the damage and the other effects, so a call coming back here during them returns at
  // once.
  _exploded = true;
  _isTraveling = false;
  auto* character = PlayerCharacter();
  if (auto* projectiles = character ? character->CharacterProjectiles() : nullptr)
    projectiles->RemoveProjectileFromPlayer(*this);
  const engine::Vector3 at = transform().position();
  if (_projectilesConfig) BallKindSupport::PlayPooledEffect(_projectilesConfig->OneTimeAreaDamageParticle.name, at);
  DoAreaDamage(at, true);
  engine::CameraShake::ShakeAllCameras();
  Battle::PlaySound("BrickSmash", static_cast<int>(BrickMaterialSFXType::Explosive));
  auto* board = Service<BattleBoard>::Get();
  // Asked after the blast, so hittables it has already killed no longer count. A finished battle
  // sends the character running; a section with nothing alive gets its next drop.
  if (board && board->IsBattleComplete()) {
    if (character) character->EnterRunningMode();
  } else if (auto* flow = Service<GameFlow>::Get(); board && flow && !flow->HasAliveDamageablesInsideSection(*board)) {
    flow->DropDamageablesToSection(*board);
  }
  engine::Destroy(&gameObject());
}

}  // namespace Quenzo
