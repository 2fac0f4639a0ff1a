#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class CharacterItemSlotContainer;
class EquippableDestinationContainer;

// A slot that flies an item's icon over its page from the slot pressed to the slot it
// lands on, in an arc.
class DummyEquipmentSlotController : public engine::Component {
 public:
  using Arrived = std::function<void(CharacterItemSlotContainer* origin, EquippableDestinationContainer* destination)>;
  static constexpr float cFlightSeconds = 0.5f;
  static constexpr float cJumpHeight = 400;

  engine::Ref<CharacterItemSlotContainer> _equipmentSlotContainer;
  engine::Ref<CharacterItemSlotContainer> EquipmentSlotContainerOrigin;
  engine::Ref<EquippableDestinationContainer> EquipmentSlotContainerDestination;

  // The flying slot on `page` (a rectangle filling the screen).
  static DummyEquipmentSlotController* Build(engine::Transform& page, float size);

  void SetOrigin(CharacterItemSlotContainer* origin) { EquipmentSlotContainerOrigin = origin; }
  void SetDestination(EquippableDestinationContainer* destination) { EquipmentSlotContainerDestination = destination; }
  // Without an origin or a destination the callback runs at once.
  void TravelToDestination(Arrived onArrival);
  bool Travelling() const { return _travelling; }

 private:
  bool _travelling = false;
};

}  // namespace Quenzo
