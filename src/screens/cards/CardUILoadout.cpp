/*
 * A card widget that works as a shortcut: it draws like an armory card without the markers, and a
 * press leads to the armory instead of the info screen.
 */
#include "screens/cards/CardUILoadout.h"

#include "combat/CardData.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/cards/ArmoryViewModel.h"
#include "screens/menu/MainTabMenuView.h"
#include "shell/presentation/SoundController.h"
#include "shell/presentation/VibrationController.h"

namespace Quenzo {

void CardUILoadout::Init(const std::shared_ptr<CardData>& cardData, bool showDetails) {
  CardUI::Init(cardData, showDetails);
  // Has to follow the base Init, whose refresh may have switched both on.
  _equippedBorder->SetActive(false);
  _newBadge->SetActive(false);
}

void CardUILoadout::OnPressedCardUI() {
  // The tab is opened before the scroll, so that the armory is on show when it moves to the card.
  if (auto* menu = Service<MainTabMenuView>::Get()) menu->GoToTab(MainTabMenuType::Armory);
  if (auto* armory = FindScreen<ArmoryViewModel>(); armory && _cardData) armory->GoToScrollPositionForData(*_cardData);
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("GenericClick");
  if (auto* vibration = Service<VibrationController>::Get()) vibration->ButtonVibration();
}

}  // namespace Quenzo
