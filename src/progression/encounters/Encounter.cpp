/*
 * Gives the encounters their shared steps: finding the player's character, walking it to a spot
 * and back, releasing its control, switching the HUD and committing. Each step does nothing when
 * the service or object it needs is absent.
 */
#include "progression/encounters/Encounter.h"

#include <utility>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/ActionVolume.h"
#include "level/objects/Dropper.h"
#include "progression/CharacterMovementOverrideRoutines.h"

namespace Quenzo {

void SetPartActive(const engine::Ref<engine::GameObject>& part, bool on) {
  if (engine::GameObject* g = part.Get()) g->SetActive(on);
}

void Encounter::Start() {
  // A controller that was already assigned is kept.
  if (!_playerController) _playerController = Service<PlayerController>::Get();
}

// Falls back to the service when the stored reference is empty, so it also works before Start has
// run.
Character* Encounter::PlayerCharacter() const {
  PlayerController* players = _playerController ? _playerController.Get() : Service<PlayerController>::Get();
  return players ? players->Character() : nullptr;
}

void Encounter::EndEncounter() {
  if (Character* character = PlayerCharacter())
    character->SetCharacterMovementOverride(false, CharacterMovementType::Running);
}

// Without a character, its movement routines or a spot, no walk starts and onArrived is not
// called. Otherwise onArrived runs after the character has been turned to faceTarget.
void Encounter::WalkCharacterTo(engine::Transform* spot, engine::Vector3 faceTarget, std::function<void()> onArrived) {
  Character* character = PlayerCharacter();
  auto* routines = character ? character->GetComponent<CharacterMovementOverrideRoutines>() : nullptr;
  if (!character || !routines || !spot) return;
  engine::Ref<Encounter> self(this);
  routines->OverrideCharacterMovementTowardsDestination(
      spot, CharacterMovementType::Walk, spot->position(), [self, faceTarget, arrived = std::move(onArrived)] {
        if (!self) return;
        // The character is looked up again on arrival, since the walk takes time. FaceDirection
        // gets a direction, not a point: a target at x = 5 seen from x = 2 gives 3 along x.
        if (Character* hero = self->PlayerCharacter()) hero->FaceDirection(faceTarget - hero->transform().position());
        if (arrived) arrived();
      });
}

void Encounter::WalkCharacterAway() {
  Character* character = PlayerCharacter();
  if (auto* routines = character ? character->GetComponent<CharacterMovementOverrideRoutines>() : nullptr)
    routines->OverrideCharacterMovementAwayFromLastDestination();
}

void Encounter::Commit() {
  if (auto* commit = Service<SaveCheckpoints>::Get()) commit->CacheSaveCheckpoint();
}

void Encounter::ShowInGameHud() {
  if (auto* hud = Service<InGameScreen>::Get()) hud->ShowInGame();
}

void Encounter::HideInGameHud() {
  if (auto* hud = Service<InGameScreen>::Get()) hud->HideInGame();
}

}  // namespace Quenzo
