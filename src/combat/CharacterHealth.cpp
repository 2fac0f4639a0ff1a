// The player's rules on top of the health base: damage, healing, death and revival.
#include <algorithm>
#include <cmath>

#include "analytics/AnalyticsService.h"
#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/DamageableStates.h"
#include "combat/GameFlow.h"
#include "engine/render/CameraShake.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"

namespace Quenzo {

// Halves go to the even neighbour in the default rounding mode, so 2.5 reads as 2 and 3.5 as 4.
// The stored health keeps its fraction.
float Character::PlayerHealth() const { return std::nearbyint(std::clamp(_health, 0.0f, 999999.0f)); }

float Character::MaxHealth() const {
  auto* properties = _characterProperties.Get();
  const int max = properties ? properties->CharacterMaxHealth() : 0;
  // Without properties (a bare character) its starting health is its maximum.
  return static_cast<float>(max > 0 ? max : std::max(_startingHealth, 1));
}

void Character::AddDamageFromBrick(int damage) {
  if (!Alive()) return;
  AnalyticsService::TrackPlayerTookDamage(static_cast<int>(CharacterTakeDamageType::Brick), static_cast<float>(damage));
  // Takes no more than the health left, so a hit of 30 on 12 health ends at exactly 0, and a
  // negative hit takes nothing. Analytics has already been given the full 30.
  _health -= std::clamp(static_cast<float>(damage), 0.0f, _health);
  if (_health <= 0) Kill();
}

float Character::AddDamage(float damageAmount, DamageType /*damageType*/,
                           std::optional<DamageableStateParams> stateParams, bool /*isCriticalHit*/) {
  if (!Alive()) return damageAmount;
  float tracked = damageAmount;
  if (stateParams) {
    if (auto* states = DamagebleStates()) states->InflictState(*stateParams);
    // Analytics counts the state's whole expected damage up front: 3 seconds at 4 a second with a
    // hit of 10 is tracked as 22, yet only the 10 leaves the health here.
    tracked = stateParams->Duration * stateParams->DPS + damageAmount;
  }
  AnalyticsService::TrackPlayerTookDamage(static_cast<int>(CharacterTakeDamageType::Enemy), tracked);
  _health -= std::clamp(damageAmount, 0.0f, _health);
  if (_health <= 0) Kill();
  // The full amount goes back to the caller, even when less health was left to take.
  return damageAmount;
}

void Character::GiveAmountOfHealthToPlayer(int amount) {
  _health = std::clamp(_health + static_cast<float>(amount), 0.0f, MaxHealth());
}

void Character::SetHealthPercentage(float share) {
  const float max = MaxHealth();
  _health = std::clamp(max * share, 0.0f, max);
}

void Character::Kill() {
  AnalyticsService::TrackPlayerDied();
  // The drop runs as a delayed routine of the projectiles component, so the rest of the death goes
  // on at once.
  if (auto* projectiles = _characterProjectiles.Get()) projectiles->DropProjectilesOnDeath(0.18f);
  StopCharacterGameFlowLogic();
  engine::CameraShake::ShakeAllCameras();
  engine::Tween::KillById("MoveToPositionOnLine");
  // The tween is stopped from outside, so the flag that goes with it is cleared by hand.
  _movingOnLine = false;
  // The health base tells the game of the death (a character's ends no battle).
  Damageable::Kill();
  _hasFiredBalls = _isFiringBalls = false;
  _characterMode = CharacterMode::Dead;
  if (auto* flow = Flow()) flow->ShowQuestFailedScreen();
}

void Character::Revive(float share, bool isSuperRevive) {
  (void)isSuperRevive;  // the super revival's strike belongs to the abilities
  SetHealthPercentage(share);
  StopCharacterGameFlowLogic();
  if (auto* projectiles = _characterProjectiles.Get()) projectiles->ReturnProjectilesToPlayer();
  // These are set after the balls are called back, because that call can run VolleyReturned on
  // this character. Aiming comes last, once the mode is Running again.
  _waitingForPlayerTurn = false;
  _hasFiredBalls = false;
  _characterMode = CharacterMode::Running;
  EnterAimingMode(engine::Vector3::forward);
}

}  // namespace Quenzo
