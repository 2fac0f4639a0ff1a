/*
 * Moves one reusable slot along an arc between two places on a page. Callers set the origin and
 * destination first, then start the flight with a callback. The flight copies the origin's item
 * into the moving slot, tweens its position, then clears both ends, hides itself and calls back.
 * The controller holds a single origin and destination, so a caller that starts overlapping
 * flights must remember its own target.
 */
#include "screens/equipment/DummyEquipmentSlotController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "screens/equipment/CharacterItemSlotContainer.h"
#include "screens/equipment/EquippableDestinationContainer.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

DummyEquipmentSlotController* DummyEquipmentSlotController::Build(Transform& page, float size) {
  auto* holder = UiKit::Rect(page, "DummyEquipmentSlot", {0, 0}, {0, 0}, {size, size});
  auto* controller = holder->gameObject().AddComponent<DummyEquipmentSlotController>();
  auto* slot = CharacterItemSlotContainer::Build<CharacterItemSlotContainer>(holder->transform(), "FlyingSlot",
                                                                             {0.5f, 0.5f}, {0, 0}, size);
  // The moving slot is only a picture of the item, so its button is turned off.
  if (auto* button = slot->EquipmentSlotContainerButton()) button->interactable = false;
  controller->_equipmentSlotContainer = slot;
  holder->gameObject().SetActive(false);
  return controller;
}

void DummyEquipmentSlotController::TravelToDestination(Arrived onArrival) {
  CharacterItemSlotContainer* origin = EquipmentSlotContainerOrigin.Get();
  EquippableDestinationContainer* destination = EquipmentSlotContainerDestination.Get();
  auto* rt = GetComponent<RectTransform>();
  auto* page = rt ? rt->parentRect() : nullptr;
  // Both ends are read before they are cleared, so the callback still receives them. Clearing
  // comes before the call, so a callback may set up a new flight without having it wiped
  // afterwards.
  auto finish = [this, onArrival] {
    auto* from = EquipmentSlotContainerOrigin.Get();
    auto* to = EquipmentSlotContainerDestination.Get();
    _travelling = false;
    EquipmentSlotContainerOrigin = nullptr;
    EquipmentSlotContainerDestination = nullptr;
    gameObject().SetActive(false);
    if (onArrival) onArrival(from, to);
  };
  if (!origin || !destination || !rt || !page) {
    finish();
    return;
  }
  gameObject().SetActive(true);
  _travelling = true;
  if (auto* slot = _equipmentSlotContainer.Get()) {
    const auto& data = origin->GetCharacterItemsData();
    slot->InitCharacterItem(data ? &*data : nullptr, CharacterEquipmentMode::EquipmentScreen);
  }
  // Canvas units from the page's lower-left corner (the page fills the canvas).
  const Rect pageRect = page->canvasRect();
  const Vector2 base{pageRect.x, pageRect.y};
  // The holder is anchored at {0, 0}, so a centre measured from the page's corner can be used
  // directly as its anchored position.
  const Vector2 from = origin->RectTransform()->canvasRect().center() - base;
  const Vector2 to = destination->RectTransform()->canvasRect().center() - base;
  rt->anchoredPosition = from;
  Ref<RectTransform> moving(rt);
  Ref<DummyEquipmentSlotController> self(this);
  Tween::Float(0, 1, cFlightSeconds,
               [moving, from, to](float t) {
                 if (!moving) return;
                 // The parabola is 0 at both ends and peaks halfway: with a height of 400, t =
                 // 0.25 lifts the slot by 300 and t = 0.5 by 400.
                 const float arc = 4 * cJumpHeight * t * (1 - t);
                 moving->anchoredPosition = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + arc};
               })
      .SetTarget(rt)
      .OnComplete([self, finish] {
        if (self) finish();
      });
}

}  // namespace Quenzo
