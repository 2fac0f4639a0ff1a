#pragma once
// A stop on the road between battles: the character is walked up to it, its screen or
// sequence runs, and its end hands the character back. Sits on the encounter's object
// beside the level's record holder, which the level snapshot reads.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class Character;
class PlayerController;

// Shows or hides a part of an encounter's scene, if it is still there.
void SetPartActive(const engine::Ref<engine::GameObject>& part, bool on);

class Encounter : public engine::Component {
 public:
  engine::Ref<PlayerController> _playerController;

  void Start() override;

  virtual void BeginEncounter() {}
  // Hands the character back, running again.
  virtual void EndEncounter();

  // The player's character, or none.
  Character* PlayerCharacter() const;

 protected:
  // Walks the character to `spot` under a movement override; on arrival it faces `faceTarget`
  // and `onArrived` runs. Without a character or its walk routines nothing happens.
  void WalkCharacterTo(engine::Transform* spot, engine::Vector3 faceTarget, std::function<void()> onArrived);
  // Walks the character back out, away from the spot it was walked to.
  void WalkCharacterAway();
  // The save commit point, when the game has one.
  static void Commit();
  // The in-game HUD, through the screen the HUD registers.
  static void ShowInGameHud();
  static void HideInGameHud();
};

}  // namespace Quenzo
