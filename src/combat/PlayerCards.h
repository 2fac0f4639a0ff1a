#pragma once
#include <memory>
#include <string>

#include "config/CardDifficulty.h"

namespace Quenzo {

class CardData;

// The player's cards as a battle reads them (new-meta mode). The economy's card service
// implements it and registers itself as `Service<PlayerCards>` while it lives.
class PlayerCards : public CardDifficulty {
 public:
  // The player's copy of that card, or none.
  virtual std::shared_ptr<CardData> GetDataForCard(const std::string& cardID) const = 0;
  // The equipped ball card, or none.
  virtual std::shared_ptr<CardData> EquippedBallCard() const = 0;
};

}  // namespace Quenzo
