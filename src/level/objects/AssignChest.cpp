/*
 * Moves the player's character for the chest and refreshes path data around it: WalkCharacterTo
 * takes control, ReleaseCharacter gives it back, and PlayerSelectedItem rescans the section's
 * graph.
 */
#include "level/objects/AssignChest.h"

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/Service.h"
#include "level/objects/ChestScreens.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionPathfinding.h"

namespace Quenzo {

// Only the area of the model's bounds is scanned; without a model collider, section or pathfinding
// nothing happens.
void AssignChest::PlayerSelectedItem() {
  const engine::Collider* model = _modelCollider.Get();
  LevelSection* section = ChestSection();
  if (!model || !section) return;
  if (LevelSectionPathfinding* paths = section->Pathfinding()) paths->ScanGraphWithinBounds(model->bounds());
}

void AssignChest::WalkCharacterTo(engine::Transform* target, engine::Vector3 destination,
                                  std::function<void()> onArrived) {
  auto* players = Service<PlayerController>::Get();
  Character* hero = players ? players->Character() : nullptr;
  // Without a character onArrived is not called.
  if (!hero) return;
  if (auto* walk = hero->GetComponent<CharacterWalk>()) {
    walk->WalkCharacterTo(target, CharacterMovementType::Walk, destination, std::move(onArrived));
    return;
  }
  // A character without a CharacterWalk stays where it stands, but is put under the override and
  // reported as arrived at once, so the caller's sequence goes on.
  hero->SetCharacterMovementOverride(true, CharacterMovementType::Walk);
  if (onArrived) onArrived();
}

void AssignChest::ReleaseCharacter() {
  auto* players = Service<PlayerController>::Get();
  Character* hero = players ? players->Character() : nullptr;
  if (!hero) return;
  // The walk is stopped before the override is lifted.
  if (auto* walk = hero->GetComponent<CharacterWalk>()) walk->StopWalk();
  hero->SetCharacterMovementOverride(false, CharacterMovementType::Running);
}

}  // namespace Quenzo
