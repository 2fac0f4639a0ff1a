#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/Character.h"
#include "config/ItemTier.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class ItemConfig;

// The choice between two items that an item selection chest opens. The item selection
// screen registers as `Service<ItemSelectionScreen>`; without one a chest offers nothing.
class ItemSelectionScreen {
 public:
  using OnSelected = std::function<void(const std::shared_ptr<ItemConfig>&)>;
  virtual ~ItemSelectionScreen() = default;
  // Shows the first items of the list, one per option cell, coloured for `tier`; the chosen
  // one goes to `onSelected`, once.
  virtual void OfferTwoItems(const std::vector<std::shared_ptr<ItemConfig>>& items, ItemTier tier, bool offerRV,
                             OnSelected onSelected) = 0;
  // Fades the screen out, hands the character back (running) and forgets the callback.
  virtual void HideOffer() = 0;
};

// The award screen a gift box opens over the store items it awards. The award screen
// registers as `Service<AwardScreen>`; it grants the items when the player claims them.
class AwardScreen {
 public:
  virtual ~AwardScreen() = default;
  // The ids of the list that name store items, in order (the others are left out).
  virtual std::vector<std::string> FindStoreItems(const std::vector<std::string>& storeIds) const = 0;
  // Without `autoClaim` the player's claim calls `onClaimPressed`; `onSequenceFinished` runs
  // when the screen has gone (either may be empty).
  virtual void AwardItemsVisualWithViewModel(const std::vector<std::string>& storeIds, bool autoClaim,
                                             float quantityMultiplier, bool offerRV,
                                             std::function<void()> onClaimPressed,
                                             std::function<void()> onSequenceFinished) = 0;
};

// Walks a character up to a place with its movement overridden; the character's movement
// override routines answer it as a component on the character. The override stays on after
// arrival: whoever asked for the walk ends it.
class CharacterWalk {
 public:
  virtual ~CharacterWalk() = default;
  virtual void WalkCharacterTo(engine::Transform* target, CharacterMovementType type, engine::Vector3 destination,
                               std::function<void()> onArrived) = 0;
  // Ends a walk still under way where the character stands (the override stays on).
  virtual void StopWalk() = 0;
};

}  // namespace Quenzo
