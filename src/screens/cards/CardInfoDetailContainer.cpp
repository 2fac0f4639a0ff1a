/*
 * Handles an upgrade made from the card info panel: AfterUpgrade redraws the armory's cards, then
 * plays the panel's level effect, at once if a video paid for it and delayed otherwise, and
 * refreshes the panel.
 */
#include "screens/cards/CardInfoDetailContainer.h"

#include "screens/Screens.h"
#include "screens/cards/ArmoryViewModel.h"
#include "screens/cards/CardInfoViewModel.h"
#include "screens/cards/CardUI.h"

namespace Quenzo {

void CardInfoDetailContainer::OnUpgradePressed() {
  Init();
  if (_cardUI) _cardUI->RemoveCardFromNotSeenInArmory();
  Upgrade("Card Info");
}

void CardInfoDetailContainer::AfterUpgrade(bool paidWithVideo) {
  if (auto* armory = FindScreen<ArmoryViewModel>()) armory->RefreshActiveCardUI();
  auto* info = FindScreen<CardInfoViewModel>();
  if (!info) return;
  if (paidWithVideo)
    info->ShowUpgradeVFXInstant();
  else
    info->ShowUpgradeVFXWithDelay();
  info->Refresh();
}

}  // namespace Quenzo
