#pragma once
#include "screens/cards/CardUI.h"

namespace Quenzo {

// A card shown outside the armory (popups, the loadout): no equipped border or new badge; a
// press takes the player to the card in the armory.
class CardUILoadout : public CardUI {
 public:
  void Init(const std::shared_ptr<CardData>& cardData, bool showDetails) override;
  void OnPressedCardUI() override;
};

}  // namespace Quenzo
