#pragma once
#include "engine/core/Math.h"

namespace Quenzo {

class Character;

enum class TutorialType { None = 0, Aiming = 1, HeldAbility = 2 };

// The battle lessons as the character and the player controller meet them. The shell's
// tutorial service implements it and registers as `Service<BattleTutorials>`; without it
// (tests of combat alone, tools) no lesson runs.
class BattleTutorials {
 public:
  virtual ~BattleTutorials() = default;
  // The character reached a section's aim line and aims: the lessons that are due start.
  virtual void CharacterEnteredAimingAtTrigger(Character& character) = 0;
  virtual TutorialType ActiveTutorialType() const = 0;
  // Callers check that one is active first.
  virtual void EndActiveTutorial() = 0;
  // On the ground, from the character towards where the running lesson's hand points;
  // zero when none runs or the hand points at no ground.
  virtual engine::Vector3 ActiveAimDirection() const = 0;
};

}  // namespace Quenzo
