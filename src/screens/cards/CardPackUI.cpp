/*
 * Shows a card inside an opened pack, counting up the copies gained while its progress bar fills.
 * Init lets the base class set up the card first, because InitAsCardPack works on the stored card
 * data and detail area.
 */
#include "screens/cards/CardPackUI.h"

#include <algorithm>
#include <cmath>

#include "combat/CardData.h"
#include "config/CardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "foundation/Service.h"
#include "screens/cards/CardUIDetailContainer.h"

namespace Quenzo {

using namespace engine;

void CardPackUI::Init(const std::shared_ptr<CardData>& cardData, bool showDetails, const CardQuantity& cardQuantity) {
  CardUI::Init(cardData, showDetails);
  InitAsCardPack(cardQuantity);
  _newBadge->SetActive(false);
  // A tap anywhere on the opened pack closes it, cards included.
  for (auto* graphic : gameObject().GetComponentsInChildren<Graphic>(true)) graphic->raycastTarget = false;
}

void CardPackUI::InitAsCardPack(const CardQuantity& cardQuantity) {
  _detail->InitAsPartOfPack();
  auto* cards = Service<CardService>::Get();
  if (!_cardData || !cards) return;
  auto card = _cardData->CardConfig();
  // The owned quantity already includes this pack's copies, so they are taken off to find the
  // start: 12 owned with 5 from the pack gives 7.
  const int before = _cardData->BoosterQuantityForLevelOwned - cardQuantity.Quantity;
  // At least 1, since the fill is divided by it.
  const int required = card ? std::max(1, card->GetBoosterCardsRequiredForLevel(_cardData->CardLevel)) : 1;
  _detail->SetProgressBarInstant(cards->GetPercentageBoosterProgressFromData(*_cardData));
  _earnedText = "+0";
  _detail->SetCountText(_earnedText);
  Ref<CardPackUI> self(this);
  Tween::Float(0, static_cast<float>(cardQuantity.Quantity), 0.5f, [self, before, required](float value) {
    if (!self) return;
    self->_earnedText = "+" + std::to_string(static_cast<int>(value));
    self->_detail->SetCountText(self->_earnedText);
    // Truncating moves the bar in whole cards: from 7, a value of 2.6 counts as 9, which fills
    // 0.45 of 20 required.
    const float fill = std::trunc(value + static_cast<float>(before)) / static_cast<float>(required);
    self->_detail->SetProgressBarInstant(std::clamp(fill, 0.0f, 1.0f));
  }).SetTarget(this);
}

}  // namespace Quenzo
