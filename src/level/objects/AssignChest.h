#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Quenzo {

class LevelSection;

// A chest the player opens by walking into its activation volume: gift boxes, item
// selection chests and the ability chest derive from it. The volume calls `OpenGiftBox`; the
// kind walks the character up, plays its opening and shows its screen; the player's choice
// ends it through `PlayerSelectedItem`.
class AssignChest : public engine::Component {
 public:
  // The chest's model, which blocks the way until the chest is used (optional).
  engine::Ref<engine::Collider> _modelCollider;
  // Where the character stands to open it.
  engine::Ref<engine::Transform> _activationAreaCircle;

  engine::Transform* ActivationAreaCircle() const { return _activationAreaCircle.Get(); }
  bool SelectionMade() const { return _selectionMade; }

  virtual void OpenGiftBox() {}
  // The clean-up every kind runs once the chest is used: its model no longer blocks the
  // section's paths, so they are scanned again under it.
  virtual void PlayerSelectedItem();

 protected:
  // Walks the player's character to `destination` (walking, override on) and calls
  // `onArrived` there; a character that cannot walk itself is put there at once.
  static void WalkCharacterTo(engine::Transform* target, engine::Vector3 destination, std::function<void()> onArrived);
  // A chest that cannot show its screen lets the character go on (running) rather than
  // hold it with no way on; the chest stays unused.
  static void ReleaseCharacter();
  // The section the chest stands in (the placed-object kinds keep it).
  virtual LevelSection* ChestSection() const = 0;
  bool _selectionMade = false;
};

}  // namespace Quenzo
