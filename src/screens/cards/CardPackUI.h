#pragma once
#include "economy/CardService.h"
#include "screens/cards/CardUI.h"

namespace Quenzo {

// A card of an opened pack: the copies received count up into its upgrade progress.
class CardPackUI : public CardUI {
 public:
  void Init(const std::shared_ptr<CardData>& cardData, bool showDetails, const CardQuantity& cardQuantity);
  void OnPressedCardUI() override {}
  const std::string& EarnedText() const { return _earnedText; }

 private:
  void InitAsCardPack(const CardQuantity& cardQuantity);
  std::string _earnedText;
};

}  // namespace Quenzo
